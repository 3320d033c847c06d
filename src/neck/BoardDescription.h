#pragma once

#include <string>

// What the fretboard shows, told in words for a screen reader and the command line: the chord
// or scale, where it stands, and what each string plays.
namespace fretlore {

struct ShownChord {
    std::string name;  // as the read-out's first line says it: "C Major"
    int family = 0;    // position family 0..3
    int variation = 0; // 1..count; 0 when the family has no voicing
    int variationCount = 0;
    std::string code;  // the fingering code drawn
    std::string notes; // the chord's notes as spelled, root first: "C-E-G"
};

struct ShownScale {
    std::string name; // "C Major"
    int position = 0; // 1..count
    int positionCount = 0;
    std::string code;  // the pattern code drawn
    std::string notes; // the scale's notes as spelled, root first
};

// "C Major, open, variation 1 of 3: string 6 muted, string 5 fret 3 finger 3 C (root), ...";
// a family without a voicing says so.
std::string DescribeChord(const ShownChord& chord);

// "C Major scale, position 1 of 7: string 6 fret 8 finger 2 C (root), fret 10 finger 4 D;
// string 5 ...".
std::string DescribeScale(const ShownScale& scale);

} // namespace fretlore
