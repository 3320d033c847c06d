#pragma once

#include <string>
#include <string_view>

// Text tablature of a chord voicing or a scale position, as the tab window shows it in a
// fixed-pitch font: string 1 (high e) on the first line, lines ended by CR LF.
namespace fretlore {

inline constexpr std::string_view kNotAvailable = "Not Available";

// The tablature of a fingering code (barre groups are not shown). An empty code gives an empty
// text; "Not Available" gives that text a few lines down, as the board shows it.
std::string ChordTab(std::string_view chordCode);

// The tablature of a pattern code: each string's frets in pattern order, at most four to a
// string. An empty or blank code gives an empty text.
std::string ScaleTab(std::string_view scaleCode);

} // namespace fretlore
