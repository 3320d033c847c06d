/*
 * Tests how VariationList reads its two text layouts and writes them back. Voicings are a leading
 * count followed by "|"-separated codes, while patterns are codes each preceded by "||". A table
 * of cases checks Count, Codes, HasCode and 1-based Code lookup, and a second test checks both
 * writers and a round trip through each reader.
 */
#include "dictionary/VariationList.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fretlore {
namespace {

enum class Spelling { Voicings, Patterns };

// codes is the list the reader must produce. hasCode is the expected HasCode result, which is
// false in every case whose codes are all empty or absent.
struct ListCase {
    const char* what;
    Spelling spelling;
    const char* text;
    std::vector<std::string> codes; // variation 1 first
    bool hasCode;
};

VariationList Read(Spelling spelling, std::string_view text) {
    return spelling == Spelling::Voicings ? VariationList::Voicings(text)
                                          : VariationList::Patterns(text);
}

// The cases show that Count follows the codes actually read, not the leading number. Text before
// the first "||" is dropped, and in "|||a" the third bar belongs to the code.
TEST(VariationList, CountsAndServesEachSpelling) {
    const std::vector<ListCase> cases = {
        {"one open C voicing",
         Spelling::Voicings,
         "1|0,6,0,0,1,1,2,3,1,2,2,4",
         {"0,6,0,0,1,1,2,3,1,2,2,4"},
         true},
        {"two voicings", Spelling::Voicings, "2|a|b", {"a", "b"}, true},
        {"no voicing", Spelling::Voicings, "", {}, false},
        {"a count without codes", Spelling::Voicings, "3", {}, false},
        {"a count and one separator", Spelling::Voicings, "3|", {""}, false},
        // The codes are counted, whatever count the list starts with.
        {"a count that disagrees", Spelling::Voicings, "5|a|b", {"a", "b"}, true},
        {"a trailing separator", Spelling::Voicings, "2|a|b|", {"a", "b", ""}, true},
        {"an empty voicing between two", Spelling::Voicings, "3|a||b", {"a", "", "b"}, true},
        {"two positions",
         Spelling::Patterns,
         "||6,8,1|6,10,2||5,8,1",
         {"6,8,1|6,10,2", "5,8,1"},
         true},
        {"no position", Spelling::Patterns, "", {}, false},
        {"a scale without fingerings", Spelling::Patterns, "||||", {"", ""}, false},
        {"a trailing separator", Spelling::Patterns, "||a||b||", {"a", "b", ""}, true},
        {"text before the first position", Spelling::Patterns, "x||a", {"a"}, true},
        {"no separator at all", Spelling::Patterns, "6,8,1|6,10,2", {}, false},
        {"a third bar joins the next position", Spelling::Patterns, "|||a", {"|a"}, true},
    };
    for (const ListCase& row : cases) {
        SCOPED_TRACE(row.what);
        const VariationList list = Read(row.spelling, row.text);
        const int count = static_cast<int>(row.codes.size());
        EXPECT_EQ(list.Count(), count);
        EXPECT_EQ(list.Codes(), row.codes);
        EXPECT_EQ(list.HasCode(), row.hasCode);
        // Code numbers variations from 1, so variation n is codes[n - 1].
        for (int n = 1; n <= count; ++n) {
            EXPECT_EQ(list.Code(n), row.codes[static_cast<std::size_t>(n - 1)]) << n;
        }
        // Index 0, negative indices and indices past the end all yield an empty code.
        EXPECT_EQ(list.Code(0), "");
        EXPECT_EQ(list.Code(-1), "");
        EXPECT_EQ(list.Code(count + 1), "");
    }
}

TEST(VariationList, WritesWhatItReadsBack) {
    EXPECT_EQ(VariationList::WriteVoicings({"a", "b"}), "2|a|b");
    EXPECT_EQ(VariationList::WriteVoicings({}), "");
    EXPECT_EQ(VariationList::WritePatterns({"a", "b"}), "||a||b");
    EXPECT_EQ(VariationList::WritePatterns({}), "");

    const std::vector<std::string> codes = {"0,6,3,3,2,2,0,0,1,1,0,0", "", "x"};
    // The round trip must preserve an empty code in the middle of the list.
    EXPECT_EQ(VariationList::Voicings(VariationList::WriteVoicings(codes)).Codes(), codes);
    EXPECT_EQ(VariationList::Patterns(VariationList::WritePatterns(codes)).Codes(), codes);
}

} // namespace
} // namespace fretlore
