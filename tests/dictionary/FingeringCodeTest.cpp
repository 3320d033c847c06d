/*
 * Tests the readers of two code formats: fingering codes of twelve fret and finger numbers with up
 * to three ';' barre groups, and pattern codes of '|'-separated string, fret and finger entries,
 * both with an optional '$' root name. Bad parts are dropped while the rest is kept, and
 * wellFormed turns false when a string is missing, a field is not a number or there is nothing to
 * read.
 */
#include "dictionary/FingeringCode.h"

#include "dictionary/PatternCode.h"

#include <gtest/gtest.h>

namespace fretlore {
namespace {

TEST(FingeringCode, ReadsOpenCWithItsNotes) {
    const FingeringCode code = ReadFingeringCode("0,6,3,3,2,2,0,0,1,1,0,0");
    EXPECT_TRUE(code.wellFormed);
    EXPECT_FALSE(code.String(6).Sounds());
    EXPECT_EQ(code.String(5).fret, 3);
    EXPECT_EQ(code.String(5).finger, 3);
    // String 6 is muted, so five notes sound, lowest string first, joined by '~'.
    EXPECT_EQ(MidiCodeOf(code), "48~52~55~60~64");
    EXPECT_TRUE(code.barres.empty());
}

TEST(FingeringCode, ReadsBarresUpToThreeAndSkipsEmptyGroups) {
    const FingeringCode full = ReadFingeringCode("8,1,10,3,10,4,9,2,8,7,8,1;8,6,1");
    ASSERT_EQ(full.barres.size(), 1u);
    EXPECT_EQ(full.barres[0].fret, 8);
    EXPECT_EQ(full.barres[0].fromString, 6);
    EXPECT_EQ(full.barres[0].toString, 1);

    // The trailing ';' leaves an empty group that is skipped without clearing wellFormed.
    const FingeringCode trailing = ReadFingeringCode("5,2,0,6,5,3,5,3,5,3,0,6;5,4,3;5,3,2;");
    EXPECT_TRUE(trailing.wellFormed);
    EXPECT_EQ(trailing.barres.size(), 2u);

    // Only the first three barre groups are kept; the fourth is dropped.
    const FingeringCode four = ReadFingeringCode("0,6,0,6,0,6,0,6,0,6,0,6;1,6,1;2,6,1;3,6,1;4,6,1");
    EXPECT_EQ(four.barres.size(), 3u);
}

TEST(FingeringCode, MutedStringsSoundNothingWhateverTheirFret) {
    EXPECT_EQ(MidiCodeOf(ReadFingeringCode("0,6,0,6,0,6,0,6,0,6,0,6")), "");
    // A muted string stays silent even at fret 25, while string 5 with finger 0 at fret 3 still
    // sounds its fret, giving 48.
    EXPECT_EQ(MidiCodeOf(ReadFingeringCode("25,6,3,0,2,0,25,6,1,0,25,6")), "48~52~60");
}

TEST(FingeringCode, RootSuffixNamesTheKey) {
    const FingeringCode code = ReadFingeringCode("0,6,0,0,1,1,2,3,2,7,2,3;2,3,1$Bb");
    EXPECT_TRUE(code.hasRoot);
    EXPECT_EQ(code.rootName, "Bb");
    ASSERT_EQ(code.barres.size(), 1u);
    EXPECT_EQ(code.barres[0].toString, 1);
}

TEST(FingeringCode, MalformedPartsAreSkippedAndTheRestKept) {
    // Strings 6 and 5 are read, the lone fret 2 leaves string 4 unread, and only string 5 sounds.
    const FingeringCode shortCode = ReadFingeringCode("0,6,3,3,2");
    EXPECT_FALSE(shortCode.wellFormed);
    EXPECT_TRUE(shortCode.String(5).read);
    EXPECT_FALSE(shortCode.String(4).read);
    EXPECT_EQ(MidiCodeOf(shortCode), "48");

    // A letter fret leaves string 5 unread while the other strings still sound; both barre groups
    // are rejected, one for a letter and one for having two fields.
    const FingeringCode textFret = ReadFingeringCode("0,6,a,3,2,2,0,0,1,1,0,0;3,x,1;2,2");
    EXPECT_FALSE(textFret.wellFormed);
    EXPECT_FALSE(textFret.String(5).read);
    EXPECT_EQ(MidiCodeOf(textFret), "52~55~60~64");
    EXPECT_TRUE(textFret.barres.empty());

    EXPECT_FALSE(ReadFingeringCode("").wellFormed);
    EXPECT_FALSE(ReadFingeringCode("$").wellFormed);
}

TEST(PatternCode, ReadsEntriesAndRoot) {
    // Entries are string, fret, finger; the root follows '$', and WritePatternCode writes the
    // entries back without it.
    const PatternCode code = ReadPatternCode("6,8,1|6,10,2|5,8,1$C");
    EXPECT_TRUE(code.wellFormed);
    ASSERT_EQ(code.notes.size(), 3u);
    EXPECT_EQ(code.notes[1].fret, 10);
    EXPECT_EQ(code.rootName, "C");
    EXPECT_EQ(SoundingNotes(code), (std::vector<int>{48, 50, 53}));
    EXPECT_EQ(WritePatternCode(code.notes), "6,8,1|6,10,2|5,8,1");

    // The entry with two fields and the one with a letter are dropped; the other two are kept.
    const PatternCode bad = ReadPatternCode("6,8,1|6,10|x,1,1|5,8,1");
    EXPECT_FALSE(bad.wellFormed);
    EXPECT_EQ(bad.notes.size(), 2u);
}

} // namespace
} // namespace fretlore
