/*
 * Checks the sentences DescribeChord and DescribeScale build from a shown chord or scale position,
 * for several chord shapes and for a chord with no voicing and a scale with no position. Each
 * ChordCase carries a label that names the generated test and is all that PrintTo prints when a
 * comparison fails, so a failure points at the shape rather than the whole struct.
 */
#include "neck/BoardDescription.h"

#include <gtest/gtest.h>

// The words a screen reader and `chord --describe` give for what the board shows, checked
// against the shapes as chord books draw them.
namespace fretlore {
namespace {

struct ChordCase {
    const char* label;
    ShownChord chord;
    const char* words;
};

void PrintTo(const ChordCase& c, std::ostream* out) {
    *out << c.label;
}

class ChordWords : public testing::TestWithParam<ChordCase> {};

TEST_P(ChordWords, TellEveryStringFromTheLowE) {
    EXPECT_EQ(DescribeChord(GetParam().chord), GetParam().words);
}

// In these codes each string from 6 to 1 takes a fret and finger pair. In the expected words, 0,6
// reads as muted, 0,0 as open and finger 7 as barre, and a trailing ;1,6,1 becomes a barre at fret
// 1 from string 6 to string 1.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ChordWords,
    testing::Values(
        // x32010
        ChordCase{"open_C",
                  {"C Major", 0, 1, 3, "0,6,3,3,2,2,0,0,1,1,0,0", "C-E-G"},
                  "C Major, open, variation 1 of 3: string 6 muted, string 5 fret 3 finger 3 C "
                  "(root), string 4 fret 2 finger 2 E, string 3 open G, string 2 fret 1 finger 1 "
                  "C (root), string 1 open E"},
        // 133211 under a first-finger barre
        ChordCase{"F_barre",
                  {"F Major", 2, 1, 2, "1,7,3,3,3,4,2,2,1,7,1,7;1,6,1", "F-A-C"},
                  "F Major, root 6 bar, variation 1 of 2: string 6 fret 1 barre F (root), string "
                  "5 fret 3 finger 3 C, string 4 fret 3 finger 4 F (root), string 3 fret 2 "
                  "finger 2 A, string 2 fret 1 barre C, string 1 fret 1 barre F (root); barre at "
                  "fret 1 from string 6 to string 1"},
        // x35343: the flats are named as the chord spells them
        ChordCase{"C_minor_seven",
                  {"C m7", 1, 2, 2, "0,6,3,1,5,3,3,1,4,2,3,1", "C-Eb-G-Bb"},
                  "C m7, moveable, variation 2 of 2: string 6 muted, string 5 fret 3 finger 1 C "
                  "(root), string 4 fret 5 finger 3 G, string 3 fret 3 finger 1 Bb, string 2 "
                  "fret 4 finger 2 Eb, string 1 fret 3 finger 1 G"},
        ChordCase{"not_available",
                  {"C m7", 3, 0, 0, "", "C-Eb-G-Bb"},
                  "C m7, root 5 bar: no voicing in this position"}),
    [](const auto& info) { return std::string(info.param.label); });

// Scale entries are string,fret,finger split by |. Entries on the same string share one "string
// N", and strings are separated by semicolons. An empty code gives the no-position sentence.
TEST(ScaleWords, TellEachStringsFretsInPlayingOrder) {
    EXPECT_EQ(
        DescribeScale({"C Major", 1, 7, "6,8,2|6,10,4|5,7,1|5,8,2|5,10,4|4,0,0", "C-D-E-F-G-A-B"}),
        "C Major scale, position 1 of 7: string 6 fret 8 finger 2 C (root), fret 10 "
        "finger 4 D; string 5 fret 7 finger 1 E, fret 8 finger 2 F, fret 10 finger 4 G; "
        "string 4 open D");
    EXPECT_EQ(DescribeScale({"C Lydian Dominant Bebop", 0, 0, "", ""}),
              "C Lydian Dominant Bebop scale: no position to show");
}

} // namespace
} // namespace fretlore
