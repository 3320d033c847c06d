#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The 35 chord types ("extensions") the program knows, by code 0..34.
namespace fretlore {

inline constexpr int kChordTypeCount = 35;
// The code identification reports when no chord type has the formula it built.
inline constexpr int kNoChordType = 99;

// The button colour that groups types in the chord type selector.
enum class ChordColour { LightCyan, LightBlue, LightRed, Default };

struct ChordType {
    int code;
    std::string_view name;        // button caption and title word: "Major", "m7", "7", "+"
    std::string_view formula;     // degree formula, for example "1-b3-5-b7"
    std::string_view description; // the button's tooltip
    ChordColour colour;
};

std::span<const ChordType> ChordTypes();

// Which accidental a chord on a black key is written with.
enum class ChordFamily { MajorOrDominant, Minor, Diminished };

// A type with a minor 3rd and a flat 5th but no perfect 5th is diminished, one with a minor 3rd
// minor; every other (major, dominant, suspended, augmented, power chord) is major or dominant.
ChordFamily FamilyOf(const ChordType& type);

// The root of a chord of the family as guitarists write it: C#, Eb, F#, Ab, Bb for major and
// dominant chords, G# for minor ones, D# and A# for diminished ones as well.
std::string_view ChordRootSpelling(int pitchClass, ChordFamily family);

// The row of a code 0..34, or nullptr for any other code.
const ChordType* ChordTypeByCode(int code);

// Exact, case-sensitive match of a formula; kNoChordType when none is equal.
int ChordTypeCodeByFormula(std::string_view formula);

// Exact match of a type name as catalogued; kNoChordType when none is equal.
int ChordTypeCodeByName(std::string_view name);

// The selector button's colour as one number, blue, green and red from the high byte to the low
// one; 0 for the selector's default button colour.
std::uint32_t ChordColourBgr(ChordColour colour);

} // namespace fretlore
