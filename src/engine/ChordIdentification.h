#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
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

struct ChordType;

// One chord a set of notes forms: a root, a type of the naming vocabulary and the type's tones
// the notes leave out (a C 7 played as x3231x leaves out its 5th).
// Left uninitialised by default: a list of them is filled on every click of a fret.
struct ChordMatch {
    int root;  // pitch class
    int order; // position of the type in the vocabulary
    const ChordType* type;
    IntervalSet omitted;
};

// Every chord a set of notes forms, best first: a root on the lowest sounding note, then the
// chords with every tone sounding, then those leaving fewer tones out, then vocabulary order,
// then the root that sounds lower.
// Chords with tones left out are only read from notes that form no whole chord on any root.
struct ChordMatches {
    // More than a six-string guitar can sound: six roots with a handful of readings each.
    static constexpr std::size_t kCapacity = 64;
    std::array<ChordMatch, kCapacity> items; // the first count are filled
    std::size_t count = 0;
    int bass = -1;                // pitch class of the lowest sounding note; -1 when none sounds
    bool twoPitchClasses = false; // at least two different notes sound, so a chord was sought
};

// Names the chords of fretboard notes (40..88; notes off the neck are left out). It allocates
// nothing, so the fretboard can ask on every click.
ChordMatches IdentifyChords(std::span<const int> midiNotes);

// The types identification names chords with, in ranking order: the catalogue's 35, then the
// names guitarists use that the catalogue lacks.
std::span<const ChordType* const> IdentificationVocabulary();

// The name of an identified chord's root, a black key spelled as guitarists write that type.
std::string_view ChordRootName(int pitchClass, const ChordType& type);

// The same for a match, from a table made once.
std::string_view ChordRootName(const ChordMatch& match);

// The match as the matches list shows it after the root: the type name and its formula,
// "Major (1-3-5)".
const std::string& MatchExtension(const ChordMatch& match);

// The tones of a match's type as a set of intervals above its root.
IntervalSet TonesOf(const ChordType& type);

// The degree token of a type that lies the given semitones above its root; empty when none.
std::string_view DegreeAt(const ChordType& type, int semitones);

// The lowest note of a match, `bass` a pitch class, spelled as the degree of the match's type it
// is: "E" under C Major, "Bb" under C 7.
std::string BassName(const ChordMatch& match, int bass);

// Writes the match's name into `name` (reusing its room): "C Major", or "C Major/E" when the
// lowest note is not the root.
void WriteChordName(std::string& name, const ChordMatch& match, int bass);

} // namespace fretlore
