#pragma once

#include <optional>

// Where things are on the upright neck: string 6 (low E) on the left, the nut at the top and
// frets 1 to 24 running down, all in twips of the fretboard's drawing surface.
namespace fretlore {

inline constexpr int kNeckWidth = 1840;
inline constexpr int kNeckHeight = 5460;
inline constexpr int kHighestFret = 24;
// Frets the player can click; the second octave is out of reach of the chord generator.
inline constexpr int kHighestClickableFret = 11;

// The x of a string's line, 1 to 6; 0 for any other number.
int StringX(int stringNumber);

// A left-handed neck is the right-handed one mirrored about its middle: each string takes the
// line of its partner (6 and 1, 5 and 2, 4 and 3), and every line and dot moves with them.
inline constexpr int kMirrorSum = 1850; // string 6's x plus string 1's x
constexpr int MirroredX(int x) {
    return kMirrorSum - x;
}
// The string drawn where `stringNumber` stands on a right-handed neck.
constexpr int StringInPlaceOf(int stringNumber, bool leftHanded) {
    return leftHanded && stringNumber >= 1 && stringNumber <= 6 ? 7 - stringNumber : stringNumber;
}

// The y from which a mark in fret 0 to 24 is placed: fret 0 stands above the nut, and fret 3's
// cell starts ten twips higher than the others. Nothing for frets off the neck.
std::optional<int> CellTop(int fret);

// The open-string note of a string 1 to 6 in standard tuning; nothing for any other number.
std::optional<int> OpenStringNote(int stringNumber);

// What a mouse release at (x, y) means to the chord generator.
struct ReleasePlace {
    enum class Kind {
        Nothing,      // between or beside the strings
        SecondOctave, // below fret 11: refused with a message
        Fret,         // `string` and `fret` say where
    };
    Kind kind = Kind::Nothing;
    int string = 0;
    int fret = 0;

    friend bool operator==(const ReleasePlace&, const ReleasePlace&) = default;
};

// On a left-handed neck the release finds the string under it there: the rightmost string is 6.
ReleasePlace PlaceOfRelease(float x, float y, bool leftHanded = false);

} // namespace fretlore
