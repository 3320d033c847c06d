/*
 * Maps between string and fret numbers and their places, in twips, on the upright neck, and back
 * from a mouse release to a string and fret. StringX and OpenStringNote read tables indexed from
 * string 1. CellTop gives the y of a fret's cell. PlaceOfRelease matches x against the string
 * bands and y against fret rows 200 twips tall.
 */
#include "neck/NeckGeometry.h"

#include <array>

namespace fretlore {

namespace {
// The lines stand 250 twips apart. String 6's 300 plus string 1's 1550 gives the header's
// kMirrorSum of 1850.
constexpr std::array<int, 6> kStringX = {1550, 1300, 1050, 800, 550, 300}; // strings 1..6
// Adjacent open strings lie five semitones apart, except strings 3 and 2, which lie four apart.
constexpr std::array<int, 6> kOpenNotes = {64, 59, 55, 50, 45, 40};

// The click bands of the strings, string 6 first: a release strictly inside a band picks it.
struct Band {
    float from;
    float to;
    int string;
};
// Edges are shared, so an x exactly on 450, 700 and so on falls in no band. Band 3 is 200 twips
// wide and the others 250.
constexpr std::array<Band, 6> kStringBands = {{{200, 450, 6},
                                               {450, 700, 5},
                                               {700, 950, 4},
                                               {950, 1150, 3},
                                               {1150, 1350, 2},
                                               {1350, 1600, 1}}};
} // namespace

int StringX(int stringNumber) {
    if (stringNumber < 1 || stringNumber > 6) {
        return 0;
    }
    return kStringX[static_cast<std::size_t>(stringNumber - 1)];
}

// Frets step down 200 twips each, so fret 5 starts at 1000. Fret 3 starts at 590 instead of 600,
// and the open fret sits just above the top at -10.
std::optional<int> CellTop(int fret) {
    if (fret < 0 || fret > kHighestFret) {
        return std::nullopt;
    }
    if (fret == 0) {
        return -10;
    }
    if (fret == 3) {
        return 590;
    }
    return 200 * fret;
}

std::optional<int> OpenStringNote(int stringNumber) {
    if (stringNumber < 1 || stringNumber > 6) {
        return std::nullopt;
    }
    return kOpenNotes[static_cast<std::size_t>(stringNumber - 1)];
}

ReleasePlace PlaceOfRelease(float x, float y, bool leftHanded) {
    // The bands are a right-handed neck's: a left-handed release is looked up at its mirror.
    const float across = leftHanded ? static_cast<float>(kMirrorSum) - x : x;
    int string = 0;
    // For example, a left-handed release at x 300 is looked up at 1550, inside string 1's band.
    for (const Band& band : kStringBands) {
        if (across > band.from && across < band.to) {
            string = band.string;
        }
    }
    // 200 × 12 = 2400. Any y past it is refused as the second octave before the string is checked,
    // so it counts even beside the strings.
    const float lastBand = 200.0F * (kHighestClickableFret + 1);
    if (y > lastBand) {
        return {ReleasePlace::Kind::SecondOctave, 0, 0};
    }
    // Row f spans 200f to 200(f + 1), so y 450 is fret 2. A y above 200, or one exactly on a
    // multiple of 200, stays fret 0.
    int fret = 0;
    for (int f = 1; f <= kHighestClickableFret; ++f) {
        if (y > 200.0F * f && y < 200.0F * (f + 1)) {
            fret = f;
        }
    }
    // An x outside every band gives the default, whose kind is Nothing.
    if (string == 0) {
        return {};
    }
    return {ReleasePlace::Kind::Fret, string, fret};
}

} // namespace fretlore
