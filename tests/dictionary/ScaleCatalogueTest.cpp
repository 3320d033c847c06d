/*
 * Checks the scale catalogue's fixed data: category names in selector order, scale names per
 * category in button order, exact-name lookup of a row, note counts and spellings taken from each
 * formula, and agreement between each construction text and its formula. A formula lists positions
 * in half steps counted from 1 at the root, separated by '-'.
 */
#include "dictionary/ScaleCatalogue.h"

#include "common/Text.h"
#include "theory/Notes.h"

#include <gtest/gtest.h>
#include <numeric>

namespace fretlore {
namespace {

TEST(ScaleCatalogue, CategoriesInSelectorOrder) {
    const std::vector<std::string_view> expected = {
        "Major Scales",   "Minor Scales",  "Pentatonic Scales", "Blues Scales",
        "Altered Scales", "Exotic Scales", "Japanese Scales"};
    // Codes outside 0 to 6 name nothing.
    for (int code = 0; code < kScaleCategoryCount; ++code) {
        EXPECT_EQ(ScaleCategoryName(code), expected[static_cast<std::size_t>(code)]);
    }
    EXPECT_EQ(ScaleCategoryName(-1), "");
    EXPECT_EQ(ScaleCategoryName(7), "");
}

TEST(ScaleCatalogue, NamesOfACategoryInButtonOrder) {
    EXPECT_EQ(ScaleNamesOf(0),
              (std::vector<std::string_view>{"Major", "Harmonic Major", "Hungarian Major",
                                             "Neopolitan Major"}));
    EXPECT_EQ(ScaleNamesOf(4), std::vector<std::string_view>{"Leading Whole Tone"});
    const std::vector<std::string_view> exotic = ScaleNamesOf(5);
    ASSERT_EQ(exotic.size(), 9u);
    EXPECT_EQ(exotic.front(), "Arabian");
    EXPECT_EQ(exotic.back(), "Overtone");
    EXPECT_EQ(ScaleNamesOf(6),
              (std::vector<std::string_view>{"Gagaku (Ryo)", "Zokugaku", "In Sen Pou", "Okinawa"}));
    EXPECT_TRUE(ScaleNamesOf(7).empty());
    // The categories together list as many names as the catalogue holds.
    std::size_t all = 0;
    for (int code = 0; code < kScaleCategoryCount; ++code) {
        all += ScaleNamesOf(code).size();
    }
    EXPECT_EQ(all, static_cast<std::size_t>(kScaleCount));
}

TEST(ScaleCatalogue, RowByNameIsExactAndCaseSensitive) {
    ASSERT_NE(ScaleRowByName("Major"), nullptr);
    EXPECT_EQ(ScaleRowByName("Major")->formula, "1-3-5-6-8-10-12");
    EXPECT_EQ(ScaleRowByName("Gagaku (Ryo)")->category, 6);
    // Lookup matches the whole name, case and spaces included, and a category name is not a scale
    // name.
    for (const char* notAName : {"major", "Major ", " Major", "Gagaku", "", "Major Scales"}) {
        EXPECT_EQ(ScaleRowByName(notAName), nullptr) << '"' << notAName << '"';
    }
}

TEST(ScaleCatalogue, NoteCountsComeFromTheFormula) {
    EXPECT_EQ(ScaleNoteCount("Neopolitan Minor"), 7);
    EXPECT_EQ(ScaleNoteCount("Blues"), 6);
    EXPECT_EQ(ScaleNoteCount("Major Blues"), 6);
    EXPECT_EQ(ScaleNoteCount("Okinawa"), 5);
    // An unknown name counts 0 notes.
    EXPECT_EQ(ScaleNoteCount("major"), 0);
    int seven = 0;
    // Twenty catalogue scales have seven notes.
    for (const ScaleRow& row : ScaleRows()) {
        seven += ScaleNoteCount(row.name) == 7 ? 1 : 0;
    }
    EXPECT_EQ(seven, 20);
}

struct NotesCase {
    const char* scale;
    const char* key;
    const char* notes;
};

TEST(ScaleCatalogue, NotesInAKeyFollowTheKeysNameList) {
    const NotesCase cases[] = {
        {"Major", "C", "C-D-E-F-G-A-B"},
        {"Blues", "A", "A-C-D-D#-E-G"},
        {"Hungarian Major", "C", "C-D#-E-F#-G-A-A#"},
        {"Natural Minor", "Eb", "Eb-F-Gb-Ab-Bb-B-Db"},
        {"In Sen Pou", "E", "E-F-A-B-C"},
    };
    for (const NotesCase& c : cases) {
        const ScaleRow* row = ScaleRowByName(c.scale);
        ASSERT_NE(row, nullptr) << c.scale;
        // The notes are spelled from the chromatic scale ParseKeyNotes gives for the key name, as
        // the Eb row shows.
        EXPECT_EQ(NotesOfFormula(row->formula, ParseKeyNotes(c.key).chromaticScale, true), c.notes)
            << c.scale << " in " << c.key;
    }
}

// Maps a construction step to half steps; an unknown step gives -100, which pulls the total far
// from 12 so the check fails.
int HalfStepsOf(std::string_view step) {
    if (step == "1/2") {
        return 1;
    }
    if (step == "1") {
        return 2;
    }
    if (step == "1-1/2") {
        return 3;
    }
    return step == "2" ? 4 : -100;
}

// The construction is display text, but its steps must walk the same notes as the formula.
TEST(ScaleCatalogue, EveryConstructionWalksItsFormula) {
    for (const ScaleRow& row : ScaleRows()) {
        std::vector<int> halfSteps;
        // Blank items, such as the empty one in Lydian Minor's construction, are skipped.
        for (const std::string& item : SplitText(row.construction, ",")) {
            if (!Trimmed(item).empty()) {
                halfSteps.push_back(HalfStepsOf(Trimmed(item)));
            }
        }
        const std::vector<std::string> positions = SplitText(row.formula, "-");
        ASSERT_EQ(halfSteps.size(), positions.size()) << row.name;
        EXPECT_EQ(std::accumulate(halfSteps.begin(), halfSteps.end(), 0), 12) << row.name;
        // Each formula position must be 1 plus the steps before it, and the steps must return to
        // the octave: Major steps 2,2,1,2,2,2,1 walk 1,3,5,6,8,10,12 and total 12.
        int position = 1;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            EXPECT_EQ(ValOf(positions[i]), position) << row.name << " note " << i + 1;
            position += halfSteps[i];
        }
    }
}

TEST(ScaleCatalogue, DisplayTextsKeepTheirBlanksAndPunctuation) {
    // Display texts are compared verbatim, odd spacing and trailing blanks included.
    EXPECT_EQ(ScaleRowByName("Lydian Minor")->construction, "1, 1, 1, ,1/2, 1/2, 1, 1");
    EXPECT_EQ(ScaleRowByName("Lydian Minor")->tip,
              "The Lydian Minor scale can be used with 7b5 or 7#5 chords");
    EXPECT_EQ(ScaleRowByName("Natural Minor")->tip,
              "The Natural Minor scale can be used with all minor type chords (min, m7, m9 "
              "etc.). ");
    EXPECT_EQ(ScaleRowByName("Pentatonic Minor")->tip,
              "The Pentatonic Minor scale can be used with all chord types.  Also known as the "
              "Lead scale it is also one of the first scales learned because of it's ease of use.");
    // Every tip mentions its own scale name.
    for (const ScaleRow& row : ScaleRows()) {
        EXPECT_NE(row.tip.find(row.name), std::string_view::npos) << row.name;
    }
}

} // namespace
} // namespace fretlore
