/*
 * Lists nine extra chord names in a static table shaped like the chord type catalogue, with codes
 * 35 to 43 and the Default colour, for which ChordColourBgr gives 0.
 */
#include "theory/ExtraChordNames.h"

#include <array>

namespace fretlore {

namespace {

// clang-format off
constexpr std::array<ChordType, 9> kExtraChordNames = {{
    {35, "5", "1-5", "Power Chord, 5", ChordColour::Default},
    {36, "sus2", "1-2-5", "Suspended Second, sus2", ChordColour::Default},
    {37, "dim", "1-b3-b5", "Diminished Triad, dim, o", ChordColour::Default},
    {38, "m(add9)", "1-b3-5-9", "Minor Add Nine, m(add9), madd9", ChordColour::Default},
    {39, "add11", "1-3-5-11", "Major Add Eleven, add11", ChordColour::Default},
    {40, "maj7#11", "1-3-5-7-#11", "Major Seven Sharp Eleven, M7#11", ChordColour::Default},
    {41, "7#5#9", "1-3-#5-b7-#9", "Seven Sharp Five Sharp Nine, 7+5+9", ChordColour::Default},
    {42, "13sus4", "1-4-5-b7-9-13", "Thirteen Suspended Four, 13sus", ChordColour::Default},
    {43, "maj13", "1-3-5-7-9-13", "Major Thirteen, M13", ChordColour::Default},
}};
// clang-format on

} // namespace

// ChordTypeByCode rejects all of these codes, because none is below kChordTypeCount.
std::span<const ChordType> ExtraChordNames() {
    return kExtraChordNames;
}

} // namespace fretlore
