/*
 * Checks note maps and chords built from clicked frets on a Fretboard drawn into the recording
 * surface set up by BoardTest. Map tests call MapNotes, then count the text operations on the
 * surface, pick single marks by their twip position with MarkAt, and compare the stored map code
 * with the events logged. Click tests start with InitDraw, feed strings and frets through
 * DrawChord or ReleaseOver, and read back the chord code, the MIDI code and the events. A
 * parameterised suite checks how PlaceOfRelease turns a twip point into a string and fret, an open
 * string, nothing, or the second-octave case.
 */
#include "BoardFixture.h"
#include "neck/NeckGeometry.h"
#include "support/ScriptedPrompter.h"

namespace fretlore::test {
namespace {

// Counts every place on the neck where a note name was printed, so the map tests can compare
// totals per note.
std::size_t CountReading(const RecordingSurface& surface, const std::string& text) {
    return surface.TextsReading(text).size();
}

TEST_F(BoardTest, NoteMapByNameMarksEveryPlaceOfEachNote) {
    key.key = "C";
    Board().MapNotes("C-E-G", true);
    // The counts differ because each pitch falls on a different number of string and fret cells in
    // the drawn range.
    EXPECT_EQ(CountReading(surface, "C"), 12u);
    EXPECT_EQ(CountReading(surface, "E"), 14u);
    EXPECT_EQ(CountReading(surface, "G"), 13u);
    // C at fret 8 of string 6, printed a little right of and below the cell top, in red.
    const DrawOp c = MarkAt(260, 1610);
    EXPECT_EQ(c.text, "C");
    EXPECT_EQ(c.colour, kRed);
    EXPECT_FALSE(c.font.bold);
    EXPECT_EQ(MarkAt(1510, 0).colour, kBlack); // open E on string 1
    EXPECT_EQ(MarkAt(520, 5000).text, "Note Map");
    EXPECT_EQ(MarkAt(520, 5000).colour, (Rgb{128, 128, 128}));
    EXPECT_EQ(Board().MapCode(), "C-E-G~True");
    EXPECT_TRUE(Board().IsMap());
    EXPECT_FALSE(Board().StarMarks());
    // A map raises only OnMap, with no chord event.
    EXPECT_EQ(log.events, std::vector<std::string>{"OnMap"});
}

TEST_F(BoardTest, NoteMapByStarsAndUnknownNamesSkipped) {
    Board().MapNotes("C-E-G", false);
    const std::vector<DrawOp> stars = surface.TextsReading("*");
    // 39 is 12 + 14 + 13, so stars mark exactly the places the named map marks.
    EXPECT_EQ(stars.size(), 39u);
    EXPECT_TRUE(stars.front().font.bold);
    EXPECT_EQ(stars.front().font.points, 12);
    EXPECT_EQ(MarkAt(240, 1600).text, "*"); // C at fret 8 of string 6
    EXPECT_EQ(Board().MapCode(), "C-E-G~False");
    EXPECT_FALSE(Board().StarMarks()) << "stars last for one map only";

    Board().MapNotes("C-H-E", true);
    // The unknown H is skipped while C and E are still drawn: 12 + 14 = 26.
    EXPECT_EQ(CountReading(surface, "C") + CountReading(surface, "E"), 26u);
    EXPECT_EQ(CountReading(surface, "H"), 0u);
}

TEST_F(BoardTest, NoteMapPlacesSpelledNamesByTheirPitch) {
    // C dim7 as a chord book spells it: Bbb sits where every A does, and is named Bbb.
    key.key = "C";
    Board().MapNotes("C-Eb-Gb-Bbb", true);
    // Bbb is placed by its pitch, so it gets the 13 places that the later test counts for A.
    EXPECT_EQ(CountReading(surface, "Bbb"), 13u);
    EXPECT_EQ(CountReading(surface, "Eb"), 12u);
    EXPECT_EQ(MarkAt(510, 0).text, "Bbb"); // open A string
    EXPECT_EQ(Board().MapCode(), "C-Eb-Gb-Bbb~True");
}

TEST_F(BoardTest, ViewedMapColoursItsFirstNoteWhateverTheKey) {
    key.key = "G";
    Board().WriteChord("0,6,0,0,2,2,2,3,1,1,0,0$Am");
    ASSERT_EQ(Board().CurrentRoot(), "Am");
    // The third argument colours the map's first note, A, red although the key is G, and the Am
    // root survives.
    Board().MapNotes("A-C-E", false, true);
    std::size_t red = 0;
    for (const DrawOp& star : surface.TextsReading("*")) {
        red += star.colour == kRed ? 1 : 0;
    }
    EXPECT_EQ(red, 13u);                      // every A
    EXPECT_EQ(MarkAt(490, -10).colour, kRed); // open A string
    EXPECT_EQ(Board().CurrentRoot(), "Am");
    EXPECT_FALSE(Board().StarMarks());
}

TEST_F(BoardTest, MapLeavesTheChordsNotesAndTablature) {
    Board().WriteChord("0,6,3,3,2,2,0,0,1,1,0,0");
    const std::string tab = Board().ChordTab();
    Board().MapNotes("C-E-G", true);
    EXPECT_EQ(Board().MIDICode(), "48~52~55~60~64");
    EXPECT_EQ(Board().ChordTab(), tab);
    EXPECT_EQ(Board().CurrentRoot(), "") << "a map by the side button leaves no root";

    // An empty note list changes nothing at all.
    surface.ForgetHistory();
    log.events.clear();
    // An empty list returns before anything is drawn, logged or stored, so the previous map code
    // stays.
    Board().MapNotes("", false);
    EXPECT_TRUE(surface.History().empty());
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(Board().MapCode(), "C-E-G~True");

    Board().WriteScale("6,5,1");
    // Writing a scale ends map mode and clears the map code.
    EXPECT_FALSE(Board().IsMap());
    EXPECT_EQ(Board().MapCode(), "");
}

TEST_F(BoardTest, ClickedFretsBuildAChordForTheGenerator) {
    Board().InitDraw();
    Board().DrawChord(5, 3);
    Board().DrawChord(4, 2);
    Board().DrawChord(2, 1);
    // Six pairs run from string 6 to string 1; 25 stands for a muted string, as ClickedFret shows
    // below, and each clicked note carries finger 0.
    EXPECT_EQ(Board().ChordCode(), "25,6,3,0,2,0,25,6,1,0,25,6");
    EXPECT_EQ(Board().MIDICode(), "48~52~60");
    EXPECT_EQ(MarkAt(470, 590).text, " 0") << "clicked notes carry no finger";
    // InitDraw raises one OnChord; each click then raises OnChord followed by GenerateChord with
    // the MIDI notes collected so far.
    EXPECT_EQ((log.events), (std::vector<std::string>{"OnChord", "OnChord", "GenerateChord 48",
                                                      "OnChord", "GenerateChord 48~52", "OnChord",
                                                      "GenerateChord 48~52~60"}));

    // A fretted string takes a new fret; a muted one opens from above the nut; an open one mutes
    // wherever it is clicked.
    Board().DrawChord(5, 5);
    EXPECT_EQ(Board().ClickedFret(5), 5);
    Board().DrawChord(6, 0);
    EXPECT_EQ(Board().ClickedFret(6), 0);
    // Open string 6 adds E at 40, and string 5 moved to fret 5 sounds 50.
    EXPECT_EQ(Board().MIDICode(), "40~50~52~60");
    Board().DrawChord(6, 7);
    EXPECT_EQ(Board().ClickedFret(6), 25);
    // A string number outside 1 to 6 leaves the chord code unchanged.
    Board().DrawChord(7, 1);
    EXPECT_EQ(Board().ChordCode(), "25,6,5,0,2,0,25,6,1,0,25,6");
}

TEST_F(BoardTest, ReleasesBelowTheFirstOctaveAreRefusedWithAMessage) {
    ScriptedPrompter prompter;
    Board().InitDraw();
    log.events.clear();
    Board().ReleaseOver(300, 2600);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, "You can not use the 2nd ocatve.");
    EXPECT_EQ(prompter.shown[0].title, "Fretlore Pro");
    EXPECT_EQ(prompter.shown[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(log.events.empty());

    // These releases land left of string 6 and on the edge between strings 6 and 5, and each is
    // ignored.
    Board().ReleaseOver(100, 300);
    Board().ReleaseOver(450, 300);
    EXPECT_TRUE(log.events.empty());
    // A release exactly on the fret line at 200 opens the string.
    Board().ReleaseOver(300, 200);
    EXPECT_EQ(Board().ClickedFret(6), 0);
    EXPECT_EQ(prompter.shown.size(), 1u);
}

struct Release {
    const char* name;
    float x;
    float y;
    ReleasePlace place;
};

class ReleasePlaceTest : public ::testing::TestWithParam<Release> {};

TEST_P(ReleasePlaceTest, MapsToStringAndFret) {
    EXPECT_EQ(PlaceOfRelease(GetParam().x, GetParam().y), GetParam().place);
}

constexpr auto kFret = ReleasePlace::Kind::Fret;
// Frets are bands 200 twips deep: y 300 lies in 200 to 400, fret 1, and y 2300 in 2200 to 2400,
// fret 11, while the lines at 200 and 2400 count as open and anything past 2400 is the second
// octave.
INSTANTIATE_TEST_SUITE_P(
    Releases, ReleasePlaceTest,
    ::testing::Values(
        Release{"string6_fret1", 300, 300, {kFret, 6, 1}},
        Release{"string1_fret11", 1500, 2300, {kFret, 1, 11}},
        Release{"string3_narrow_band", 1100, 500, {kFret, 3, 2}},
        Release{"above_the_nut_is_open", 800, 100, {kFret, 4, 0}},
        Release{"fret_boundary_is_open", 300, 200, {kFret, 6, 0}},
        Release{"last_boundary_is_open", 1000, 2400, {kFret, 3, 0}},
        Release{"above_the_board_is_open", 550, -40, {kFret, 5, 0}},
        Release{"left_of_string6", 100, 300, {}}, Release{"string_boundary", 450, 300, {}},
        Release{"right_of_string1", 1600, 300, {}},
        Release{"second_octave", 1000, 2401, {ReleasePlace::Kind::SecondOctave, 0, 0}},
        Release{
            "second_octave_off_the_strings", 100, 2600, {ReleasePlace::Kind::SecondOctave, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace fretlore::test
