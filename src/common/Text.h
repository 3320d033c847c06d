#pragma once

#include <string>
#include <string_view>
#include <vector>

// Musical data travels as short texts with fixed separators ("|", "||", "~", ",", "-", ";",
// "$"); these are the few string helpers every reader of those texts shares.
namespace fretlore {

// Splits on every occurrence of `separator`; an empty text gives one empty field, so a reader
// always has a first field to look at.
std::vector<std::string> SplitText(std::string_view text, std::string_view separator);

std::string JoinText(const std::vector<std::string>& parts, std::string_view separator);

std::string_view TrimmedView(std::string_view text);
std::string Trimmed(std::string_view text);

// Reads a leading decimal integer the way a guitarist's typed fret is read: blanks are skipped,
// an optional sign and digits are taken, anything after them is ignored, and text with no
// digits reads as 0. Values beyond the int range saturate.
int ValOf(std::string_view text);

// Strict reading for data that must be a whole number: optional sign and digits only.
bool ParseInt(std::string_view text, int& value);

std::string ToLower(std::string_view text);

} // namespace fretlore
