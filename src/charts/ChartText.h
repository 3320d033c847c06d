#pragma once

#include <string>
#include <string_view>
#include <vector>

// The text of chart files. Charts are written as UTF-8 with CR LF line ends; charts written on
// Windows in its Western code page are read too, so an accented chart name or description
// comes through whichever way the file was saved.
namespace fretlore::charts {

bool IsValidUtf8(std::string_view bytes);

// Windows-1252 bytes as UTF-8.
std::string Windows1252ToUtf8(std::string_view bytes);

// The file's bytes as UTF-8, line by line: a line that is valid UTF-8 is kept as it is, any
// other line is read as Windows-1252. A chart saved in UTF-8 that gained one stray Western
// byte keeps the accents of all its other lines.
std::string DecodeChartBytes(std::string_view bytes);

// The lines of a text, each without its line end. Lines end in CR LF or LF; a last line
// without an end is a line too, and a final line end does not start another.
std::vector<std::string> SplitChartLines(std::string_view text);

inline constexpr std::string_view kLineEnd = "\r\n";

} // namespace fretlore::charts
