/*
 * Drives a Fretboard built by BoardTest on a recording surface and checks the drawing steps it
 * leaves: where marks stand, their texts, colours and fonts, along with the MIDI code, chord code,
 * root and listener events each call yields. Chord codes give a fret and finger pair per string
 * from string 6 to string 1, with barres after semicolons as fret, first string and last string. A
 * $ suffix names the root and a second one spells the notes. Malformed codes are expected to draw
 * what can be read and still announce OnChord.
 */
#include "BoardFixture.h"

namespace fretlore::test {
namespace {

// Open C as x32010: string 6 muted, then fret and finger 3,3 2,2 0,0 1,1 0,0 for strings 5 to 1.
const std::string kOpenC = "0,6,3,3,2,2,0,0,1,1,0,0";

using Kind = DrawOp::Kind;

TEST_F(BoardTest, ClearDrawsTheEmptyGridWithBothLabelRows) {
    Board().Clear();
    const std::vector<DrawOp>& ops = surface.Image().ops;
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.front().kind, Kind::Fill);
    // The first step is a fill spanning the whole board, 1840 by 5460.
    EXPECT_EQ(ops.front().x2, 1840);
    EXPECT_EQ(ops.front().y2, 5460);

    const std::vector<DrawOp> lines = surface.Shown(Kind::Line);
    EXPECT_EQ(lines.size(), 33u); // six strings, three nut lines, 24 frets
    EXPECT_EQ(LinesFrom(300, 180, 1550, 180).size(), 1u);
    EXPECT_EQ(LinesFrom(320, 190, 1550, 190).size(), 1u);
    EXPECT_EQ(LinesFrom(300, 5000, 1550, 5000).size(), 1u);
    EXPECT_EQ(LinesFrom(1550, 200, 1550, 5000).size(), 1u);

    const std::vector<DrawOp> circles = surface.Shown(Kind::Circle);
    ASSERT_EQ(circles.size(), 24u);
    for (std::size_t i = 0; i < circles.size(); ++i) {
        EXPECT_EQ(circles[i].x2, i < 12 ? 32 : 16) << "outer circles come first";
        EXPECT_EQ(circles[i].colour, (Rgb{200, 200, 200}));
    }

    // There are seventeen label texts with both rows shown; the next test subtracts this count to
    // find the chord's own texts.
    EXPECT_EQ(surface.Texts().size(), 17u);
    const DrawOp twelve = MarkAt(20, 2500);
    EXPECT_EQ(twelve.text, "12");
    EXPECT_FALSE(twelve.font.bold);
    EXPECT_EQ(twelve.colour, kBlack);
    const DrawOp six = MarkAt(270, 5170);
    EXPECT_EQ(six.text, "6");
    EXPECT_TRUE(six.font.bold);
    EXPECT_EQ(six.colour, kBlue);
    EXPECT_EQ(log.events, std::vector<std::string>{"Cleared"});
}

// The board shows the labels it is handed; the settings, which say otherwise here, are neither
// read nor written: the window remembers the switches.
TEST_F(BoardTest, LabelSwitchesAreTheOnesHandedInAndToggleAtOnce) {
    // This is set before the first Board() call, because Board() builds the board on first use
    // from these labels.
    labels.fretNumbers = false;
    settings.SetBool("StringNumbers", false);
    Board().WriteChord(kOpenC);
    EXPECT_FALSE(Board().FretNumbers());
    EXPECT_TRUE(Board().StringNumbers());
    EXPECT_EQ(surface.TextAt(20, 2500), nullptr);

    // Showing the labels adds them to the chord already drawn.
    Board().SetFretNumbers(true);
    EXPECT_EQ(MarkAt(20, 2500).text, "12");
    EXPECT_EQ(MarkAt(470, 590).text, " 3");

    // Hiding takes the labels out of the picture; the chord stays, drawn again whole.
    const std::size_t chordTexts = surface.Texts().size() - 17;
    Board().SetFretNumbers(false);
    Board().SetStringNumbers(false);
    EXPECT_EQ(surface.TextAt(20, 2500), nullptr);
    EXPECT_EQ(surface.TextAt(60, 300), nullptr);
    EXPECT_EQ(surface.TextAt(270, 5170), nullptr);
    EXPECT_EQ(surface.Texts().size(), chordTexts);
    EXPECT_EQ(MarkAt(470, 590).text, " 3");
    // Showing and hiding again leaves no second copy behind.
    Board().SetFretNumbers(true);
    Board().SetFretNumbers(true);
    Board().SetFretNumbers(false);
    EXPECT_EQ(surface.TextAt(20, 2500), nullptr);
    // Only the value the test wrote is stored, as "False", so the board wrote nothing to the
    // settings.
    EXPECT_EQ(settings.Values(), (std::map<std::string, std::string>{{"StringNumbers", "False"}}));

    // With both label rows hidden, a cleared board has no text at all.
    Board().Clear();
    EXPECT_EQ(surface.Texts().size(), 0u);
}

TEST_F(BoardTest, OpenCChordMarksNotesAndRootInRed) {
    key.key = "C";
    Board().WriteChord(kOpenC);

    struct Mark {
        int left, top;
        const char* text;
        Rgb colour;
    };
    // Marks sit 250 apart, from string 6 at left 220. Open and muted strings are drawn at top -10
    // above the nut, and fretted ones lower for higher frets: fret 1 at 200, fret 2 at 400, fret 3
    // at 590.
    const Mark marks[] = {
        {220, -10, " x", kBlack}, // string 6 muted
        {470, 590, " 3", kRed},   // C on string 5, fret 3's higher cell
        {720, 400, " 2", kBlack}, {970, -10, " 0", kBlack},
        {1220, 200, " 1", kRed},  {1470, -10, " 0", kBlack},
    };
    for (const Mark& mark : marks) {
        const DrawOp op = MarkAt(mark.left, mark.top);
        EXPECT_EQ(op.text, mark.text) << mark.left;
        EXPECT_EQ(op.colour, mark.colour) << mark.left;
        EXPECT_TRUE(op.font.bold);
    }
    // The string is cut inside the fret so the finger number stands in a gap.
    EXPECT_EQ(LinesFrom(550, 610, 550, 780).front().colour, kWhite);

    // The name row runs at top 5010; the two C names are red like the root marks above them.
    const Mark names[] = {{510, 5010, "C", kRed},
                          {750, 5010, "E", kBlack},
                          {990, 5010, "G", kBlack},
                          {1260, 5010, "C", kRed},
                          {1500, 5010, "E", kBlack}};
    for (const Mark& name : names) {
        const DrawOp op = MarkAt(name.left, name.top);
        EXPECT_EQ(op.text, name.text);
        EXPECT_EQ(op.colour, name.colour);
        EXPECT_FALSE(op.font.bold);
    }
    // A muted string has no name in the row.
    EXPECT_EQ(surface.TextAt(270, 5010), nullptr);

    // Each sounding string gives its open note plus its fret, low to high, joined by ~: string 5
    // is 45 + 3 = 48, string 4 is 50 + 2 = 52, then 55, 59 + 1 = 60 and 64.
    EXPECT_EQ(Board().MIDICode(), "48~52~55~60~64");
    EXPECT_EQ(Board().ChordCode(), kOpenC);
    EXPECT_EQ(Board().CurrentRoot(), "C");
    EXPECT_EQ(log.events, std::vector<std::string>{"OnChord"});
}

TEST_F(BoardTest, RootSuffixChoosesFlatOrSharpNamesAndTheRedRoot) {
    key.key = "G"; // the suffix wins over the current key
    const std::string dFlat = "0,6,4,4,3,3,1,1,2,2,1,1";
    Board().WriteChord(dFlat + "$Db");
    EXPECT_EQ(Board().ChordCode(), dFlat);
    // (470, 800) is string 5 at fret 4, the Db root drawn red; the Db suffix spells the names with
    // flats even though the key is G.
    EXPECT_EQ(MarkAt(470, 800).colour, kRed);
    // Two-letter names start further left than one-letter ones: 450 here against the 510 used for
    // C on string 5.
    EXPECT_EQ(MarkAt(450, 5010).text, "Db");
    EXPECT_EQ(MarkAt(450, 5010).colour, kRed);
    EXPECT_EQ(MarkAt(940, 5010).text, "Ab");
    EXPECT_EQ(MarkAt(940, 5010).colour, kBlack);
    EXPECT_EQ(MarkAt(750, 5010).text, "F");

    Board().WriteChord(dFlat + "$C#");
    EXPECT_EQ(MarkAt(450, 5010).text, "C#");
    EXPECT_EQ(MarkAt(450, 5010).colour, kRed);
    EXPECT_EQ(MarkAt(940, 5010).text, "G#");
    EXPECT_EQ(MarkAt(470, 800).colour, kRed);
}

TEST_F(BoardTest, SpelledNotesAfterTheRootNameTheNotesUnderTheStrings) {
    // C# major spelled by its degrees: its third is E#, never F.
    const std::string cSharp = "0,6,4,4,3,3,1,1,2,2,1,1";
    // The second suffix lists the spelled notes. String 4 fret 3 (53) and string 1 fret 1 (65)
    // both read E#, and string 3 fret 1 (56) reads G#, so no F appears.
    Board().WriteChord(cSharp + "$C#$C#-E#-G#");
    EXPECT_EQ(Board().ChordCode(), cSharp);
    EXPECT_EQ(Board().CurrentRoot(), "C#");
    EXPECT_EQ(MarkAt(750, 5010).text, "E#");
    EXPECT_EQ(surface.TextsReading("E#").size(), 2u);
    EXPECT_EQ(surface.TextsReading("G#").size(), 1u);
    EXPECT_TRUE(surface.TextsReading("F").empty());
    EXPECT_EQ(MarkAt(470, 800).colour, kRed);
}

TEST_F(BoardTest, BarresAreThreeLinesThickExceptInTheTighterFrets) {
    Board().WriteChord("1,1,3,3,3,4,2,2,1,1,1,1;1,6,1");
    for (const int y : {280, 290, 300}) {
        EXPECT_EQ(LinesFrom(390, y, 1460, y).size(), 1u) << y;
    }
    // At fret 3 from string 5 the barre starts at x 630 and has only two lines, at 690 and 700.
    Board().WriteChord("3,1,3,1,5,3,5,3,5,3,3,1;3,5,1");
    EXPECT_TRUE(LinesFrom(630, 680, 1460, 680).empty());
    EXPECT_EQ(LinesFrom(630, 690, 1460, 690).size(), 1u);
    EXPECT_EQ(LinesFrom(630, 700, 1460, 700).size(), 1u);
}

TEST_F(BoardTest, AllMutedChordHasNoNotesButIsStillAnnounced) {
    Board().WriteChord("0,6,0,6,0,6,0,6,0,6,0,6");
    EXPECT_EQ(Board().MIDICode(), "");
    EXPECT_EQ(surface.TextsReading(" x").size(), 6u);
    // With every string muted, no name row is drawn at all.
    for (const DrawOp& text : surface.Texts()) {
        EXPECT_NE(text.y1, 5010) << "no name row: " << text.text;
    }
    EXPECT_EQ(log.events, std::vector<std::string>{"OnChord"});
}

TEST_F(BoardTest, FingerSevenCutsTheStringAndSoundsWithoutADigit) {
    Board().WriteChord("0,6,3,7,2,2,0,0,1,1,0,0");
    // Finger 7 shows no digit but still cuts the string, and string 5 still sounds 48.
    EXPECT_EQ(surface.TextAt(470, 590), nullptr);
    EXPECT_EQ(LinesFrom(550, 610, 550, 780).size(), 1u);
    EXPECT_EQ(Board().MIDICode(), "48~52~55~60~64");
}

struct MalformedChord {
    const char* name;
    const char* code;
    const char* midiCode;
};

class MalformedChordTest : public BoardTest,
                           public ::testing::WithParamInterface<MalformedChord> {};

TEST_P(MalformedChordTest, DrawsWhatCanBeReadAndIsAnnounced) {
    Board().WriteChord(GetParam().code);
    EXPECT_EQ(Board().MIDICode(), GetParam().midiCode);
    EXPECT_EQ(log.events, std::vector<std::string>{"OnChord"});
    EXPECT_EQ(Board().ChordCode(), GetParam().code);
}

// Worked cases: "0,6,3,3" gives only string 5 at fret 3, which is 48. An unreadable or
// off-the-neck fret on string 5 drops just that string. A barre of two numbers is ignored and
// every string still sounds.
INSTANTIATE_TEST_SUITE_P(
    Codes, MalformedChordTest,
    ::testing::Values(
        MalformedChord{"empty_code", "", ""},
        MalformedChord{"fewer_than_twelve_fields", "0,6,3,3", "48"},
        MalformedChord{"text_where_a_fret_belongs", "0,6,x,3,2,2,0,0,1,1,0,0", "52~55~60~64"},
        MalformedChord{"barre_of_two_numbers", "0,6,3,3,2,2,0,0,1,1,0,0;1,6", "48~52~55~60~64"},
        MalformedChord{"fret_off_the_neck", "0,6,30,3,2,2,0,0,1,1,0,0", "52~55~60~64"},
        MalformedChord{"string_of_commas", ",,,,,,,,,,,;;;", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardTest, MalformedBarreDrawsNothingElseDoes) {
    // Both broken barres draw nothing, not even at fret 1 (y 280), though their first two numbers
    // are readable. The last barre, fret 2 from string 4 to string 2, is still drawn at y 490 from
    // 870 to 1230.
    Board().WriteChord("1,1,3,3,3,4,2,2,1,1,1,1;1,6;x,y,z;2,4,2");
    EXPECT_TRUE(LinesFrom(390, 280, 1460, 280).empty());
    EXPECT_EQ(LinesFrom(870, 490, 1230, 490).size(), 1u);
}

TEST_F(BoardTest, BarreBeyondTheNeckDrawsNothingElseDoes) {
    // A damaged chart's barre far past fret 24 once overflowed the board's arithmetic.
    Board().WriteChord("1,1,3,3,3,4,2,2,1,1,1,1;371111173,6,1;-3,6,1;2,4,2");
    // No barre-width line from 390 to 1460 may appear at any height, so neither the huge fret nor
    // the negative one is drawn.
    for (const DrawOp& line : surface.Shown(DrawOp::Kind::Line)) {
        EXPECT_FALSE(line.x1 == 390 && line.x2 == 1460 && line.y1 == line.y2) << line.y1;
    }
    EXPECT_EQ(LinesFrom(870, 490, 1230, 490).size(), 1u);
    // Barres do not change the notes: each string sounds its own fret, from 40 + 1 = 41 on string
    // 6 up to 64 + 1 = 65.
    EXPECT_EQ(Board().MIDICode(), "41~48~53~57~60~65");
}

struct SecondLine {
    std::size_t length;
    int x;
    std::size_t printed;
};

TEST_F(BoardTest, PrintNoChordPlacesTheSecondLineByItsLength) {
    // Each case gives the length of a line of o's, the x where it starts and how many are printed.
    // A 22-character line is cut to 15 at x 270, while exactly 15 start at 250 and an empty line
    // is placed at 300.
    const SecondLine cases[] = {{11, 430, 11}, {20, 40, 20},  {22, 270, 15},
                                {15, 250, 15}, {14, 300, 14}, {0, 300, 0}};
    for (const SecondLine& line : cases) {
        Board().PrintNoChord("Not Available", std::string(line.length, 'o'));
        const DrawOp second = MarkAt(line.x, 2200);
        EXPECT_EQ(second.text, std::string(line.printed, 'o')) << line.length;
        EXPECT_EQ(second.colour, kRed);
    }
    // The title line sits at (400, 2000) in bold.
    EXPECT_EQ(MarkAt(400, 2000).text, "Not Available");
    EXPECT_TRUE(MarkAt(400, 2000).font.bold);
}

TEST_F(BoardTest, PrintNoChordForgetsTheChordButKeepsScaleAndMap) {
    key.key = "C";
    Board().WriteScale("6,8,1$C");
    Board().MapNotes("C-E-G", true);
    Board().WriteChord(kOpenC);
    Board().SetScaleCode("6,8,1");
    log.events.clear();
    // With no arguments, the second line reads "In This Position" at x 300.
    Board().PrintNoChord();
    EXPECT_EQ(MarkAt(300, 2200).text, "In This Position");
    // The chord code becomes the "Not Available" text and the notes and root are emptied, while
    // the scale code survives.
    EXPECT_EQ(Board().ChordCode(), "Not Available");
    EXPECT_EQ(Board().MIDICode(), "");
    EXPECT_EQ(Board().CurrentRoot(), "");
    EXPECT_EQ(Board().ScaleCode(), "6,8,1");
    EXPECT_FALSE(Board().IsMap());
    EXPECT_EQ(LinesFrom(300, 2200, 1550, 2200).back().colour, kWhite);
    // NoChord is raised before the board clears itself.
    EXPECT_EQ((log.events), (std::vector<std::string>{"NoChord", "Cleared"}));
}

TEST_F(BoardTest, WriteScaleWithARootSuffix) {
    key.key = "C";
    // String 6 fret 5 is 40 + 5 = 45, the root A, so it is red even with the key C; fret 7 is 47
    // and black. The $A suffix is stripped from the stored scale code.
    Board().WriteScale("6,5,1|6,7,3$A");
    EXPECT_EQ(MarkAt(220, 1000).text, " 1");
    EXPECT_EQ(MarkAt(220, 1000).colour, kRed);
    EXPECT_EQ(MarkAt(220, 1400).text, " 3");
    EXPECT_EQ(MarkAt(220, 1400).colour, kBlack);
    EXPECT_EQ(Board().MIDICode(), "45~47");
    EXPECT_EQ(Board().ScaleCode(), "6,5,1|6,7,3");
    EXPECT_EQ(Board().CurrentRoot(), "A");
    EXPECT_EQ(log.events, std::vector<std::string>{"OnScale"});
}

TEST_F(BoardTest, WriteScaleStopsAtTheFirstUnreadableEntryWithoutAnnouncing) {
    // Reading stops at 6,x,3, so the 5,7,1 after it is never drawn. Neither this scale nor the
    // empty one raises OnScale.
    Board().WriteScale("6,5,1|6,x,3|5,7,1");
    EXPECT_EQ(MarkAt(220, 1000).text, " 1");
    EXPECT_EQ(surface.TextAt(470, 1400), nullptr);
    EXPECT_EQ(Board().MIDICode(), "45");
    Board().WriteScale("");
    EXPECT_EQ(Board().MIDICode(), "");
    EXPECT_TRUE(log.events.empty());
}

TEST_F(BoardTest, ClearForgetsCodesButKeepsTheMap) {
    Board().MapNotes("C-E-G", true);
    Board().Clear();
    EXPECT_TRUE(Board().IsMap());
    // The map code joins the notes and the flag with ~, with the flag written as "True".
    EXPECT_EQ(Board().MapCode(), "C-E-G~True");
    EXPECT_EQ(Board().ChordCode(), "");
    EXPECT_EQ(Board().ChordTab(), "");
}

TEST_F(BoardTest, InitDrawMutesEveryString) {
    Board().InitDraw();
    const std::vector<DrawOp> muted = surface.TextsReading(" x");
    ASSERT_EQ(muted.size(), 6u);
    for (const DrawOp& mark : muted) {
        EXPECT_EQ(mark.y1, -10);
    }
    EXPECT_EQ(Board().ChordCode(), "0,6,0,6,0,6,0,6,0,6,0,6");
    EXPECT_EQ(Board().MIDICode(), "");
    for (int string = 1; string <= 6; ++string) {
        // Every string reports fret 25 as clicked, one more than the 24 frets drawn.
        EXPECT_EQ(Board().ClickedFret(string), 25);
    }
    EXPECT_EQ(log.events, std::vector<std::string>{"OnChord"});
}

} // namespace
} // namespace fretlore::test
