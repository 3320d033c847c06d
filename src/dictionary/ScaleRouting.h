#pragma once

#include <string_view>

// Which of a scale's seven position shapes each position uses, and at which base fret, so that
// the positions of every key climb the neck in order.
namespace fretlore {

enum class ScaleRouting {
    SevenNote,       // all twenty seven-note scales
    PentatonicMinor, // Pentatonic Minor and Zokugaku
    PentatonicMajor, // Pentatonic Major, Gagaku (Ryo) and Major Blues
    Blues,
    InSenPou,
    Okinawa,
};

struct ShapePlacement {
    int shape = 0;    // 1..7; 0 when the position does not exist
    int baseFret = 0; // the template's frets are this plus their offsets
};

inline constexpr int kRootFretCount = 12;

// Fret of a root name on string 6: "E" 0 up to "D#"/"Eb" 11; -1 for any other name.
int RootFretOf(std::string_view rootName);

int PositionCountOf(ScaleRouting routing);

// The shape and base fret of position 1..PositionCountOf for a root fret 0..11; shape 0 outside.
ShapePlacement PlaceShape(ScaleRouting routing, int rootFret, int position);

} // namespace fretlore
