#include "dictionary/ScaleRouting.h"

#include "theory/Notes.h"

#include <array>

namespace fretlore {

namespace {

using SevenRow = std::array<ShapePlacement, 7>;
using FiveRow = std::array<ShapePlacement, 5>;

// Rows by root fret on string 6: E, F, F#, G, G#, A, A#, B, C, C#, D, D#.
constexpr std::array<SevenRow, kRootFretCount> kSevenNote = {{
    {{{1, 0}, {2, 2}, {3, 4}, {4, 5}, {5, 7}, {6, 9}, {7, 11}}},   // E
    {{{1, 1}, {2, 3}, {3, 5}, {4, 6}, {5, 8}, {6, 10}, {7, 12}}},  // F
    {{{7, 1}, {1, 2}, {2, 4}, {3, 6}, {4, 7}, {5, 9}, {6, 11}}},   // F#
    {{{7, 2}, {1, 3}, {2, 5}, {3, 7}, {4, 8}, {5, 10}, {6, 12}}},  // G
    {{{6, 1}, {7, 3}, {1, 4}, {2, 6}, {3, 8}, {4, 9}, {5, 11}}},   // G#
    {{{6, 2}, {7, 4}, {1, 5}, {2, 7}, {3, 9}, {4, 10}, {5, 12}}},  // A
    {{{5, 1}, {6, 3}, {7, 5}, {1, 6}, {2, 8}, {3, 10}, {4, 11}}},  // A#
    {{{5, 2}, {6, 4}, {7, 6}, {1, 7}, {2, 9}, {3, 11}, {4, 12}}},  // B
    {{{4, 1}, {5, 3}, {6, 5}, {7, 7}, {1, 8}, {2, 10}, {3, 12}}},  // C
    {{{4, 2}, {5, 4}, {6, 6}, {7, 8}, {1, 9}, {2, 11}, {3, 13}}},  // C#
    {{{3, 2}, {4, 3}, {5, 5}, {6, 7}, {7, 9}, {1, 10}, {2, 12}}},  // D
    {{{3, 3}, {4, 4}, {5, 6}, {6, 8}, {7, 10}, {1, 11}, {2, 13}}}, // D#
}};

constexpr std::array<FiveRow, kRootFretCount> kPentatonicMinor = {{
    {{{1, 0}, {2, 2}, {3, 4}, {4, 7}, {5, 9}}},   // E
    {{{1, 1}, {2, 3}, {3, 5}, {4, 8}, {5, 10}}},  // F
    {{{1, 2}, {2, 4}, {3, 6}, {4, 9}, {5, 11}}},  // F#
    {{{5, 0}, {1, 3}, {2, 5}, {3, 7}, {4, 10}}},  // G
    {{{5, 1}, {1, 4}, {2, 6}, {3, 8}, {4, 11}}},  // G#
    {{{5, 2}, {1, 5}, {2, 7}, {3, 9}, {4, 12}}},  // A
    {{{4, 1}, {5, 3}, {1, 6}, {2, 8}, {3, 10}}},  // A#
    {{{4, 2}, {5, 4}, {1, 7}, {2, 9}, {3, 11}}},  // B
    {{{3, 0}, {4, 3}, {5, 5}, {1, 8}, {2, 10}}},  // C
    {{{3, 1}, {4, 4}, {5, 6}, {1, 9}, {2, 11}}},  // C#
    {{{3, 2}, {4, 5}, {5, 7}, {1, 10}, {2, 12}}}, // D
    {{{2, 1}, {3, 3}, {4, 6}, {5, 8}, {1, 11}}},  // D#
}};

// The major pentatonic shape 1 reaches a fret below its base, so in E it is played at fret 12
// rather than at the nut.
constexpr FiveRow kPentatonicMajorE = {{{2, 2}, {3, 4}, {4, 7}, {5, 9}, {1, 12}}};

// In A and D the blues positions begin with an open shape at the nut.
constexpr FiveRow kBluesA = {{{4, 0}, {1, 5}, {2, 7}, {3, 9}, {4, 12}}};
constexpr FiveRow kBluesD = {{{2, 0}, {3, 2}, {4, 5}, {5, 7}, {1, 10}}};

constexpr std::array<FiveRow, kRootFretCount> kInSenPou = {{
    {{{1, 0}, {2, 2}, {3, 4}, {4, 5}, {5, 7}}},   // E
    {{{1, 1}, {2, 3}, {3, 5}, {4, 6}, {5, 8}}},   // F
    {{{1, 2}, {2, 4}, {3, 6}, {4, 7}, {5, 9}}},   // F#
    {{{1, 3}, {2, 5}, {3, 7}, {4, 8}, {5, 10}}},  // G
    {{{1, 4}, {2, 6}, {3, 8}, {4, 9}, {5, 11}}},  // G#
    {{{5, 0}, {1, 5}, {2, 7}, {3, 9}, {4, 10}}},  // A
    {{{5, 1}, {1, 6}, {2, 8}, {3, 10}, {4, 11}}}, // A#
    {{{4, 0}, {5, 2}, {1, 7}, {2, 9}, {3, 11}}},  // B
    {{{4, 1}, {5, 3}, {1, 8}, {2, 10}, {3, 12}}}, // C
    {{{3, 1}, {4, 2}, {5, 4}, {1, 9}, {2, 11}}},  // C#
    {{{3, 2}, {4, 3}, {5, 5}, {1, 10}, {2, 12}}}, // D
    {{{2, 1}, {3, 3}, {4, 4}, {5, 6}, {1, 11}}},  // D#
}};

// Okinawa follows In Sen Pou except in C and D, where it begins with an open shape at the nut.
constexpr FiveRow kOkinawaC = {{{3, 0}, {4, 1}, {5, 3}, {1, 8}, {2, 10}}};
constexpr FiveRow kOkinawaD = {{{2, 0}, {3, 2}, {4, 3}, {5, 5}, {1, 10}}};

constexpr int kRootFretE = 0;
constexpr int kRootFretA = 5;
constexpr int kRootFretC = 8;
constexpr int kRootFretD = 10;

const FiveRow& FiveNoteRow(ScaleRouting routing, int rootFret) {
    const auto row = static_cast<std::size_t>(rootFret);
    switch (routing) {
    case ScaleRouting::PentatonicMajor:
        return rootFret == kRootFretE ? kPentatonicMajorE : kPentatonicMinor[row];
    case ScaleRouting::Blues:
        if (rootFret == kRootFretA) {
            return kBluesA;
        }
        return rootFret == kRootFretD ? kBluesD : kPentatonicMinor[row];
    case ScaleRouting::InSenPou:
        return kInSenPou[row];
    case ScaleRouting::Okinawa:
        if (rootFret == kRootFretC) {
            return kOkinawaC;
        }
        return rootFret == kRootFretD ? kOkinawaD : kInSenPou[row];
    default:
        return kPentatonicMinor[row];
    }
}

} // namespace

int RootFretOf(std::string_view rootName) {
    // The open sixth string is E, four semitones above C.
    return IsKeyName(rootName) ? (KeyCodeOf(rootName) + 8) % 12 : -1;
}

int PositionCountOf(ScaleRouting routing) {
    return routing == ScaleRouting::SevenNote ? 7 : 5;
}

ShapePlacement PlaceShape(ScaleRouting routing, int rootFret, int position) {
    if (rootFret < 0 || rootFret >= kRootFretCount || position < 1 ||
        position > PositionCountOf(routing)) {
        return {};
    }
    const auto index = static_cast<std::size_t>(position - 1);
    if (routing == ScaleRouting::SevenNote) {
        return kSevenNote[static_cast<std::size_t>(rootFret)][index];
    }
    return FiveNoteRow(routing, rootFret)[index];
}

} // namespace fretlore
