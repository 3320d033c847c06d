#include "BoardFixture.h"
#include "neck/NeckGeometry.h"
#include "support/ScriptedPrompter.h"

#include <algorithm>
#include <functional>

namespace fretlore::test {
namespace {

using Kind = DrawOp::Kind;

// Open C, x32010, with C as its root.
const std::string kOpenC = "0,6,3,3,2,2,0,0,1,1,0,0$C";
// F as a full barre at the first fret.
const std::string kBarreF = "1,1,3,3,3,4,2,2,1,1,1,1;1,6,1$F";

// The lines, circles and fills of a right-handed picture as a left-handed neck shows them: each
// x turned about the neck's middle (300 + 1550), lines across still running left to right.
std::vector<DrawOp> MirroredShapes(const std::vector<DrawOp>& ops) {
    std::vector<DrawOp> mirrored;
    for (DrawOp op : ops) {
        switch (op.kind) {
        case Kind::Text:
            continue;
        case Kind::Fill:
            break;
        case Kind::Circle:
            op.x1 = 1850 - op.x1;
            break;
        case Kind::Line:
            if (op.y1 == op.y2) {
                op = {Kind::Line, 1850 - op.x2, op.y1, 1850 - op.x1, op.y2, op.colour, {}, {}};
            } else {
                op.x1 = 1850 - op.x1;
                op.x2 = 1850 - op.x2;
            }
            break;
        }
        mirrored.push_back(op);
    }
    return mirrored;
}

std::vector<DrawOp> Shapes(const std::vector<DrawOp>& ops) {
    std::vector<DrawOp> shapes;
    for (const DrawOp& op : ops) {
        if (op.kind != Kind::Text) {
            shapes.push_back(op);
        }
    }
    return shapes;
}

// Two pictures step by step; a failure names the first step that differs.
void ExpectSamePicture(const std::vector<DrawOp>& shown, const std::vector<DrawOp>& expected) {
    const std::size_t common = std::min(shown.size(), expected.size());
    for (std::size_t i = 0; i < common; ++i) {
        ASSERT_EQ(shown[i], expected[i]) << "step " << i;
    }
    EXPECT_EQ(shown.size(), expected.size());
}

class LeftHandedTest : public BoardTest {
protected:
    LeftHandedTest() { labels.leftHanded = true; }

    // What a right-handed board draws for the same steps.
    std::vector<DrawOp> RightHanded(const std::function<void(Fretboard&)>& draw) {
        RecordingSurface right;
        Fretboard board(right);
        board.SetKeySource(&key);
        draw(board);
        return right.Image().ops;
    }
};

TEST_F(LeftHandedTest, StringsLinesAndBarresAreTheRightHandedNeckMirrored) {
    for (const std::string& chord : {kOpenC, kBarreF}) {
        SCOPED_TRACE(chord);
        Board().WriteChord(chord);
        ExpectSamePicture(Shapes(surface.Image().ops),
                          MirroredShapes(RightHanded([&](Fretboard& b) { b.WriteChord(chord); })));
    }
    // String 6 runs down the right edge of the neck, string 1 down the left.
    EXPECT_EQ(LinesFrom(1550, 200, 1550, 5000).size(), 1u);
    EXPECT_EQ(LinesFrom(300, 200, 300, 5000).size(), 1u);
    // The barre from string 6 to string 1 lies across all six, drawn left to right.
    EXPECT_EQ(LinesFrom(390, 280, 1460, 280).size(), 1u);
}

TEST_F(LeftHandedTest, FingerNumbersStandOnTheirMirroredStringsUnchanged) {
    key.key = "G"; // the chord's own root colours it, whatever the key
    Board().WriteChord(kOpenC);
    // Each mark starts 80 twips left of its string, as on a right-handed neck; string 6 stands at
    // 1550, string 5 at 1300 … string 1 at 300.
    struct Mark {
        int string;
        int left;
        int top;
        const char* text;
        Rgb colour;
    };
    const Mark marks[] = {{6, 1470, -10, " x", kBlack}, {5, 1220, 590, " 3", kRed},
                          {4, 970, 400, " 2", kBlack},  {3, 720, -10, " 0", kBlack},
                          {2, 470, 200, " 1", kRed},    {1, 220, -10, " 0", kBlack}};
    for (const Mark& mark : marks) {
        SCOPED_TRACE(mark.string);
        const DrawOp drawn = MarkAt(mark.left, mark.top);
        EXPECT_EQ(drawn.text, mark.text);
        EXPECT_EQ(drawn.colour, mark.colour);
    }
    // Nothing is left where a right-handed neck has string 6's and string 5's marks.
    EXPECT_EQ(surface.TextAt(220, 590), nullptr);
    EXPECT_EQ(surface.TextAt(470, 590), nullptr);
    // The sounding notes are the chord's, low to high, as for a right-handed player.
    EXPECT_EQ(Board().MIDICode(), "48~52~55~60~64");
}

TEST_F(LeftHandedTest, LabelsAndNoteNamesReadLeftToRightUnderTheirStrings) {
    Board().WriteChord(kOpenC);
    // Under the neck the string numbers read 1 to 6 and each note name stands under its string:
    // E of string 1 at the left, C of string 5 next to the muted string 6 at the right.
    const int rowX[] = {270, 520, 760, 1010, 1260, 1500};
    for (int place = 0; place < 6; ++place) {
        EXPECT_EQ(MarkAt(rowX[place], 5170).text, std::to_string(place + 1));
    }
    EXPECT_EQ(MarkAt(270, 5010).text, "E");
    EXPECT_EQ(MarkAt(510, 5010).text, "C");
    EXPECT_EQ(MarkAt(750, 5010).text, "G");
    EXPECT_EQ(MarkAt(990, 5010).text, "E");
    EXPECT_EQ(MarkAt(1260, 5010).text, "C");
    EXPECT_EQ(surface.TextAt(1500, 5010), nullptr);

    // The fret numbers, not mirrored themselves, stand right of string 6 and inside the board.
    int fretLabels = 0;
    for (const DrawOp& text : surface.Texts()) {
        if (text.y1 >= 300 && text.y1 <= 4700 && !text.font.bold) {
            ++fretLabels;
            EXPECT_GT(text.x1, 1550) << text.text;
            EXPECT_LE(text.x1 + 95 * static_cast<int>(text.text.size()), 1840) << text.text;
        }
    }
    EXPECT_EQ(fretLabels, 11);
    EXPECT_EQ(MarkAt(1695, 300).text, "1");

    // Hiding takes them out of the picture on the right, and leaves the chord's marks.
    Board().SetFretNumbers(false);
    for (const DrawOp& text : surface.Texts()) {
        EXPECT_FALSE(text.y1 >= 300 && text.y1 <= 4700 && !text.font.bold && text.x1 > 1550)
            << text.text;
    }
    EXPECT_EQ(surface.TextAt(1695, 300), nullptr);
    EXPECT_EQ(MarkAt(1260, 5010).text, "C");
}

TEST_F(LeftHandedTest, AReleaseFindsTheStringDrawnUnderIt) {
    // A release over the line of a right-handed neck's string n is over string 7 - n here.
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(PlaceOfRelease(static_cast<float>(StringX(n)), 700, true),
                  (ReleasePlace{ReleasePlace::Kind::Fret, 7 - n, 3}));
        EXPECT_EQ(PlaceOfRelease(static_cast<float>(StringX(n)), 700, false),
                  (ReleasePlace{ReleasePlace::Kind::Fret, n, 3}));
    }
    // The bands' edges and the margins are mirrored too: nothing at 1400 (string 6 meets 5),
    // nothing right of 1650 or left of 250, and still the second-octave message far down.
    EXPECT_EQ(PlaceOfRelease(1400, 700, true), ReleasePlace{});
    EXPECT_EQ(PlaceOfRelease(1700, 700, true), ReleasePlace{});
    EXPECT_EQ(PlaceOfRelease(200, 700, true), ReleasePlace{});
    EXPECT_EQ(PlaceOfRelease(1500, 2600, true).kind, ReleasePlace::Kind::SecondOctave);

    // The board clicks the string drawn where the mouse is: the rightmost column is string 6.
    ScriptedPrompter prompter;
    Board().InitDraw();
    Board().ReleaseOver(1550, 700);
    Board().ReleaseOver(1300, 500);
    EXPECT_EQ(Board().ClickedFret(6), 3);
    EXPECT_EQ(Board().ClickedFret(5), 2);
    EXPECT_EQ(Board().MIDICode(), "43~47");
    EXPECT_EQ(MarkAt(1470, 590).text, " 0"); // its mark on the right, where it was clicked
    EXPECT_TRUE(prompter.shown.empty());
}

struct Drawing {
    const char* name;
    std::function<void(Fretboard&)> draw;
};

class TurnedBoardTest : public BoardTest, public ::testing::WithParamInterface<Drawing> {};

// A board turned while it shows something shows exactly what a board made for that hand
// draws, tells nobody, and keeps its codes; turned back it is as it was.
TEST_P(TurnedBoardTest, DrawsWhatItShowsAgainSilently) {
    key.key = "A";
    GetParam().draw(Board());
    const std::vector<DrawOp> rightHanded = surface.Image().ops;
    const std::vector<std::string> events = log.events;
    const std::string midi = Board().MIDICode();
    const std::string chord = Board().ChordCode();
    const std::string map = Board().MapCode();
    const std::string root = Board().CurrentRoot();
    const bool isMap = Board().IsMap();

    Board().SetLeftHanded(true);
    RecordingSurface left;
    Fretboard leftHanded(left, NeckLabels{true, true, true});
    leftHanded.SetKeySource(&key);
    GetParam().draw(leftHanded);
    EXPECT_TRUE(Board().LeftHanded());
    ExpectSamePicture(surface.Image().ops, left.Image().ops);
    EXPECT_EQ(log.events, events);
    EXPECT_EQ(Board().MIDICode(), midi);
    EXPECT_EQ(Board().ChordCode(), chord);
    EXPECT_EQ(Board().MapCode(), map);
    EXPECT_EQ(Board().CurrentRoot(), root);
    EXPECT_EQ(Board().IsMap(), isMap);

    Board().SetLeftHanded(false);
    ExpectSamePicture(surface.Image().ops, rightHanded);
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, TurnedBoardTest,
    ::testing::Values(
        Drawing{"chord_in_the_key", [](Fretboard& b) { b.WriteChord("0,6,0,0,2,2,2,3,2,4,0,0"); }},
        Drawing{"barre_chord", [](Fretboard& b) { b.WriteChord(kBarreF); }},
        Drawing{"scale", [](Fretboard& b) { b.WriteScale("6,5,1|6,7,3|5,5,1$A"); }},
        // A map coloured by the root of the chord before it, which the map forgets.
        Drawing{"map_after_a_chord",
                [](Fretboard& b) {
                    b.WriteChord(kOpenC);
                    b.MapNotes("C-E-G", true);
                }},
        Drawing{"chart_map_of_stars", [](Fretboard& b) { b.MapNotes("A-C-E", false, true); }},
        Drawing{"no_chord",
                [](Fretboard& b) { b.PrintNoChord("Not Available", "In Open Chords"); }},
        Drawing{"clicked_frets",
                [](Fretboard& b) {
                    b.InitDraw();
                    b.DrawChord(5, 3);
                    b.DrawChord(2, 1);
                }},
        Drawing{"labels_hidden_then_cleared",
                [](Fretboard& b) {
                    b.SetStringNumbers(false);
                    b.Clear();
                }}),
    [](const ::testing::TestParamInfo<Drawing>& info) { return std::string(info.param.name); });

TEST_F(BoardTest, TurningABoardThatDrewNothingDrawsNothing) {
    Board().SetLeftHanded(true);
    EXPECT_TRUE(surface.History().empty());
    Board().Clear();
    EXPECT_EQ(LinesFrom(1550, 200, 1550, 5000).size(), 1u);
    // What the host stored without drawing survives a turn.
    Board().SetScaleCode("6,5,1");
    Board().SetLeftHanded(false);
    EXPECT_EQ(Board().ScaleCode(), "6,5,1");
    EXPECT_TRUE(Board().ClickedFret(1) == kNoClickedFret);
}

} // namespace
} // namespace fretlore::test
