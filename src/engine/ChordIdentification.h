#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The pieces chord identification is made of: the intervals a set of notes forms above a
// candidate root, the formula written from them, and the chord type those intervals spell.
namespace fretlore {

// A set of intervals above a root as twelve bits: bit n set when a note lies n semitones up.
using IntervalSet = std::uint16_t;

// Sorts a comma-joined list of intervals ascending by value and drops repeats. A list that
// holds a single distinct value (every note on the root) gives the empty text.
std::string SortIntervals(std::string_view intervalList);

// Writes the degree formula of a sorted interval list that starts with "0": thirds, fifths and
// sevenths first, then the ninths, elevenths and thirteenths ("0,4,7,10" gives "1-3-5-b7").
// The formula it writes is not always the catalogue's spelling of the same notes; a major sixth
// comes out as "1-3-5-13".
std::string IntervalsToFormula(std::string_view sortedIntervals);

// The intervals a degree formula spells ("1-3-5-6" gives 0, 4, 7, 9); unknown tokens add none.
IntervalSet IntervalSetOfFormula(std::string_view formula);

// The chord type whose notes are exactly these intervals above its root, or kNoChordType.
// No two catalogue types share a set, so the answer is unique.
int ChordTypeCodeByIntervals(IntervalSet intervals);

} // namespace fretlore
