/*
 * Tests how the notes a player holds on a MIDI keyboard or guitar become a chord shape on the neck
 * and a chord name. VoicingOfHeldNotes gives a fingering code as text, ReadFingeringCode parses
 * it, and FirstName passes the sounding notes through IdentifyChords and WriteChordName to get the
 * name shown first. Each parameterized case checks that name, that no string is drawn above fret
 * 11 and, where given, the notes the drawn shape sounds. HeldNotes is checked on its own: a note
 * stays held while any channel still presses it.
 */
#include "dictionary/FingeringCode.h"
#include "engine/ChordIdentification.h"
#include "midi/HeldNotes.h"
#include "neck/HeldVoicing.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fretlore::test {
namespace {

// The name the chord generator gives first to the notes drawn for a held chord.
std::string FirstName(const std::string& voicing) {
    const std::vector<int> sounding = SoundingNotes(ReadFingeringCode(voicing));
    const ChordMatches found = IdentifyChords(sounding);
    // No match gives an empty name, which matches no case's name, so the test fails instead of
    // reading items[0] of an empty result.
    if (found.count == 0) {
        return {};
    }
    std::string name;
    // The bass is passed along so an inversion can be named with its lowest note, as in "C
    // Major/E".
    WriteChordName(name, found.items[0], found.bass);
    return name;
}

// One row: the test's name, the notes pressed in any order, the expected first name and the
// expected sounding notes.
struct HeldChordCase {
    const char* what;
    std::vector<int> held;
    const char* name;     // as chord books name it
    const char* midiCode; // what the neck sounds; empty when the chord had to be voiced anew
};

class HeldChordNames : public ::testing::TestWithParam<HeldChordCase> {};

TEST_P(HeldChordNames, NamesTheChordAndDrawsItWithinClickableFrets) {
    const HeldChordCase& held = GetParam();
    const std::string voicing = VoicingOfHeldNotes(held.held);
    const FingeringCode code = ReadFingeringCode(voicing);
    ASSERT_TRUE(code.wellFormed) << voicing;
    for (const StringFingering& string : code.strings) {
        EXPECT_LE(string.fret, 11) << voicing;
    }
    EXPECT_EQ(FirstName(voicing), held.name) << voicing;
    // An empty midiCode skips this check, because those chords are voiced anew and only their name
    // is fixed.
    if (*held.midiCode != '\0') {
        EXPECT_EQ(MidiCodeOf(code), held.midiCode) << voicing;
    }
}

// In keyboard_bass_below_the_neck, 36~40~43 is drawn an octave up as 48~52~55. Both
// high_c7_on_a_keyboard and g7_too_close_for_the_strings check only the name.
INSTANTIATE_TEST_SUITE_P(
    HeldNotes, HeldChordNames,
    ::testing::Values(
        HeldChordCase{"c_major_triad", {48, 52, 55}, "C Major", "48~52~55"},
        HeldChordCase{"a_minor_triad", {45, 48, 52}, "A Minor", "45~48~52"},
        HeldChordCase{"order_of_pressing_does_not_matter", {55, 48, 52}, "C Major", "48~52~55"},
        HeldChordCase{"g7_too_close_for_the_strings", {43, 47, 50, 53}, "G 7", ""},
        HeldChordCase{"c_major_first_inversion", {52, 55, 60}, "C Major/E", "52~55~60"},
        HeldChordCase{"keyboard_bass_below_the_neck", {36, 40, 43}, "C Major", "48~52~55"},
        HeldChordCase{"high_c7_on_a_keyboard", {72, 76, 79, 82}, "C 7", ""},
        HeldChordCase{"d_major_doubled_root", {50, 57, 62, 66}, "D Major", "50~57~62~66"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(HeldChordNames, NothingHeldDrawsNothing) {
    EXPECT_EQ(VoicingOfHeldNotes({}), "");
}

TEST(HeldNotes, SameNoteOnTwoStringsIsHeldUntilBothAreReleased) {
    HeldNotes held;
    held.Press(0, 52); // a MIDI guitar: one channel a string
    held.Press(1, 52);
    held.Press(2, 48);
    EXPECT_EQ(held.Notes(), (std::vector<int>{48, 52}));
    held.Release(0, 52);
    EXPECT_EQ(held.Notes(), (std::vector<int>{48, 52}));
    held.Release(1, 52);
    // Note 48 was pressed on channel 2, so releasing it on channel 5 leaves it held.
    held.Release(5, 48); // a release on another channel leaves the note held
    EXPECT_EQ(held.Notes(), (std::vector<int>{48}));
    held.Release(2, 48);
    EXPECT_TRUE(held.Empty());
}

} // namespace
} // namespace fretlore::test
