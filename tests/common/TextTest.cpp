/*
 * Checks the shared text helpers: SplitText keeps every empty field, ValOf reads a leading number
 * leniently, and ParseInt accepts only a whole, in-range integer.
 */
#include "common/Text.h"

#include <gtest/gtest.h>

namespace fretlore {
namespace {

TEST(Text, SplitKeepsEmptyFields) {
    EXPECT_EQ(SplitText("", "|"), std::vector<std::string>{""});
    EXPECT_EQ(SplitText("||a||b", "||"), (std::vector<std::string>{"", "a", "b"}));
    EXPECT_EQ(SplitText("1;;", ";"), (std::vector<std::string>{"1", "", ""}));
}

TEST(Text, ValReadsLeadingNumberLikeATypedFret) {
    EXPECT_EQ(ValOf(" 12abc"), 12);
    EXPECT_EQ(ValOf("-3"), -3);
    EXPECT_EQ(ValOf("x"), 0);
    EXPECT_EQ(ValOf(""), 0);
    // Fourteen nines overflow an int, so ValOf clamps to the largest int rather than failing or
    // wrapping.
    EXPECT_EQ(ValOf("99999999999999"), 2147483647);
}

TEST(Text, ParseIntIsStrict) {
    int value = 0;
    EXPECT_TRUE(ParseInt("25", value));
    EXPECT_EQ(value, 25);
    EXPECT_TRUE(ParseInt("-1", value));
    EXPECT_FALSE(ParseInt("2x", value));
    EXPECT_FALSE(ParseInt("", value));
    EXPECT_FALSE(ParseInt(" 2", value));
    EXPECT_FALSE(ParseInt("99999999999", value));
}

} // namespace
} // namespace fretlore
