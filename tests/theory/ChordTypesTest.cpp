/*
 * Pins down the chord type catalogue: 35 entries whose codes equal their positions, unique names
 * and formulas, exact lookups by name, formula and code, and the colour given to each family of
 * codes.
 */
#include "theory/ChordTypes.h"

#include "common/Text.h"
#include "theory/Notes.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace fretlore {
namespace {

TEST(ChordTypeCatalogue, CodesAreDenseAndNamesAndFormulasUnique) {
    ASSERT_EQ(ChordTypes().size(), 35u);
    std::set<std::string_view> names;
    std::set<std::string_view> formulas;
    // Each formula must start at the root 1, every token must give a semitone count of 0 or more,
    // and both the formula and the name lookup must lead back to the same code.
    for (std::size_t i = 0; i < ChordTypes().size(); ++i) {
        const ChordType& type = ChordTypes()[i];
        EXPECT_EQ(type.code, static_cast<int>(i));
        EXPECT_TRUE(names.insert(type.name).second) << type.name;
        EXPECT_TRUE(formulas.insert(type.formula).second) << type.formula;
        EXPECT_TRUE(type.formula.starts_with("1")) << type.formula;
        for (const std::string& token : SplitText(type.formula, "-")) {
            EXPECT_GE(SemitonesOfToken(token), 0) << type.formula;
        }
        EXPECT_EQ(ChordTypeCodeByFormula(type.formula), type.code);
        EXPECT_EQ(ChordTypeCodeByName(type.name), type.code);
    }
}

TEST(ChordTypeCatalogue, RowsAsCatalogued) {
    EXPECT_EQ(ChordTypeByCode(0)->name, "Major");
    EXPECT_EQ(ChordTypeByCode(2)->name, "7");
    EXPECT_EQ(ChordTypeByCode(10)->formula, "1-b3-5-b7");
    EXPECT_EQ(ChordTypeByCode(10)->description, "Minor Seven, min7, m7");
    EXPECT_EQ(ChordTypeByCode(13)->description, "Minor Seven Flat Five,1/2dim7, min7b5, m7-5");
    EXPECT_EQ(ChordTypeByCode(30)->formula, "1-5-b7-9-11");
    EXPECT_EQ(ChordTypeByCode(34)->name, "+");
    // Codes outside 0 to 34 give a null pointer, not a row.
    EXPECT_EQ(ChordTypeByCode(-1), nullptr);
    EXPECT_EQ(ChordTypeByCode(35), nullptr);
}

TEST(ChordTypeCatalogue, FormulaLookupIsExact) {
    EXPECT_EQ(ChordTypeCodeByFormula("1-3-5-13"), kNoChordType);
    EXPECT_EQ(ChordTypeCodeByFormula("1-3-5-6"), 12);
    // Lookup compares the text exactly: case matters, so B3 is not b3, and an extra degree or an
    // empty formula gives kNoChordType.
    EXPECT_EQ(ChordTypeCodeByFormula("1-B3-5"), kNoChordType);
    EXPECT_EQ(ChordTypeCodeByFormula(""), kNoChordType);
}

TEST(ChordTypeCatalogue, OnlyDim7HasDoubleFlatSeventhAndSharpsAreRare) {
    for (const ChordType& type : ChordTypes()) {
        const auto tokens = SplitText(type.formula, "-");
        auto has = [&](const char* token) {
            return std::find(tokens.begin(), tokens.end(), token) != tokens.end();
        };
        EXPECT_EQ(has("bb7"), type.code == 8) << type.name;
        EXPECT_EQ(has("#9"), type.code == 17) << type.name;
        EXPECT_EQ(has("#11"), type.code == 29) << type.name;
    }
}

TEST(ChordTypeCatalogue, ColoursGroupTheFamilies) {
    // Codes that are multiples of 3 up to 24 are cyan, and the code after each of them is blue;
    // code 28, say, is in neither set and is not 34, so it must be light red.
    const std::set<int> cyan = {0, 3, 6, 9, 12, 15, 18, 21, 24};
    const std::set<int> blue = {1, 4, 7, 10, 13, 16, 19, 22, 25};
    for (const ChordType& type : ChordTypes()) {
        ChordColour expected = ChordColour::LightRed;
        if (cyan.count(type.code) != 0) {
            expected = ChordColour::LightCyan;
        } else if (blue.count(type.code) != 0) {
            expected = ChordColour::LightBlue;
        } else if (type.code == 34) {
            expected = ChordColour::Default;
        }
        EXPECT_EQ(type.colour, expected) << type.name;
    }
    // The packed value is checked exactly, so a change in the byte layout of ChordColourBgr cannot
    // go unnoticed.
    EXPECT_EQ(ChordColourBgr(ChordColour::LightCyan), 0x00FFFFC0u);
}

} // namespace
} // namespace fretlore
