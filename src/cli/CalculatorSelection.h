#pragma once

#include "cli/CalculatorDisplay.h"

#include <ostream>
#include <string_view>

// A chord or a scale chosen the way the main window chooses it, and printed as the window shows
// it beside the fretboard.
namespace fretlore::cli {

// The calculator's answer to key, chord type, position family and variation (1-based).
CalculatorDisplay SelectChord(std::string_view key, int typeCode, int family, int variation);

// The calculator's answer to key, scale name and position (1-based).
CalculatorDisplay SelectScale(std::string_view key, std::string_view scale, int position);

// "Chord:", "Formula:" and "Notes:" lines, then "Variation N of M" and the fingering code, or
// the not-available notice when the family has no voicing for the chord.
void PrintChordSelection(std::ostream& out, const CalculatorDisplay& display);

// "Scale:", "Construction:" and "Notes:" lines, then "Position N of M", the pattern code and
// the scale's usage tip.
void PrintScaleSelection(std::ostream& out, const CalculatorDisplay& display);

} // namespace fretlore::cli
