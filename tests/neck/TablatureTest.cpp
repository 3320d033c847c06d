/*
 * Checks the text tab made from chord and scale codes: one line per string from 1(e) down to 6(E),
 * each with a 3-space indent and a 5-character label, and ending in \r\n.
 */
#include "neck/Tablature.h"

#include <gtest/gtest.h>

namespace fretlore {
namespace {

std::string Dashes(std::size_t count) {
    return std::string(count, '-');
}

// The code holds one pair per string, from string 6 down to string 1, while the lines run from
// string 1 down; the pair 0,6 on string 6 comes out as x.
TEST(ChordTab, OpenCReadsFromTheHighString) {
    const std::string d12 = Dashes(12);
    const std::string expected = "   1(e) " + d12 + "0" + d12 + "\r\n" + //
                                 "   2(B) " + d12 + "1" + d12 + "\r\n" + //
                                 "   3(G) " + d12 + "0" + d12 + "\r\n" + //
                                 "   4(D) " + d12 + "2" + d12 + "\r\n" + //
                                 "   5(A) " + d12 + "3" + d12 + "\r\n" + //
                                 "   6(E) " + d12 + "x" + d12 + "\r\n";
    EXPECT_EQ(ChordTab("0,6,3,3,2,2,0,0,1,1,0,0;1,6,1"), expected);
}

TEST(ChordTab, TwoDigitFretsKeepTheLinesEven) {
    const std::string tab = ChordTab("0,6,0,6,0,6,0,6,0,6,12,1");
    EXPECT_EQ(tab.substr(0, tab.find("\r\n")), "   1(e) " + Dashes(11) + "12" + Dashes(12));
    // Worked length: 3 indent + 5 label + 11 dashes + 2 digits + 12 dashes puts the first break at
    // 33, so a two-digit fret takes its extra character from the left run.
    EXPECT_EQ(tab.find("\r\n"), 3u + 5 + 11 + 2 + 12);
}

TEST(ChordTab, SpecialCodes) {
    EXPECT_EQ(ChordTab(""), "");
    EXPECT_EQ(ChordTab("Not Available"), "\r\n\r\n\r\n            Not Available");
    const std::string muted = ChordTab("0,6,0,6,0,6,0,6,0,6,0,6");
    EXPECT_EQ(std::count(muted.begin(), muted.end(), 'x'), 6);
    // Pairs that cannot be read are not drawn, so they read as muted strings.
    const std::string short_ = ChordTab("0,6,3,3");
    // Only strings 6 and 5 have pairs here: string 5 still shows its fret 3, and string 1 shows x.
    EXPECT_NE(short_.find("   5(A) " + Dashes(12) + "3"), std::string::npos);
    EXPECT_NE(short_.find("   1(e) " + Dashes(12) + "x"), std::string::npos);
}

TEST(ScaleTab, EachStringShowsItsFretsInPatternOrder) {
    const std::string empty = "   " + std::string("1(e) ") + Dashes(23);
    const std::string tab = ScaleTab("6,5,1|6,7,3|6,8,4");
    EXPECT_EQ(tab, "   1(e) " + Dashes(23) + "\r\n" + "   2(B) " + Dashes(23) + "\r\n" +
                       "   3(G) " + Dashes(23) + "\r\n" + "   4(D) " + Dashes(23) + "\r\n" +
                       "   5(A) " + Dashes(23) + "\r\n" + "   6(E) -------5----7----8--------");
    EXPECT_EQ(tab.substr(0, tab.find("\r\n")), empty);
}

// On a line with notes, 7 dashes lead to the first fret, each later fret is right-aligned in 5
// characters, and dashes fill the line to 26 characters past the label.
TEST(ScaleTab, FifthNoteOfAStringIsCutAndEmptyCodesGiveNothing) {
    const std::string tab = ScaleTab("1,5,1|1,7,3|1,10,4|1,12,4|1,13,4$A");
    EXPECT_EQ(tab.substr(0, tab.find("\r\n")), "   1(e) -------5----7---10---12---");
    EXPECT_EQ(ScaleTab(""), "");
    // The 5 * 33 offset below skips the five bare 33-character lines to reach the string 6 line.
    EXPECT_EQ(ScaleTab("   "), "");
    // Reading stops at an entry that is not three numbers, as the drawing does.
    EXPECT_EQ(ScaleTab("6,5,1|6,x,3|6,8,4").substr(0 + 5 * 33), "   6(E) -------5" + Dashes(18));
}

} // namespace
} // namespace fretlore
