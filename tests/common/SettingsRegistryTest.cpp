/*
 * Checks the settings registry against a table of expected keys, and the Int, Bool, Text and Write
 * functions that work on them. The fixture installs a MemorySettingsStore for each test and
 * removes it afterwards. Tests put raw text straight into the store to see how the readers parse
 * it and fall back to defaults. kKeyRows lists each key's name, type, default and range in the
 * same order as kAllKeys.
 */
#include "common/SettingsRegistry.h"

#include "common/SettingsStore.h"

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace fretlore::settings {
namespace {

// Every setting the program keeps, as a fresh computer reads it.
struct KeyRow {
    const char* name;
    Type type;
    const char* fallback;
    // By default the range is all of int, meaning no bound; Bool and Text rows keep this default.
    int low = INT_MIN;
    int high = INT_MAX;
};

// The rows must stay in kAllKeys order, because the first test pairs them index by index.
const KeyRow kKeyRows[] = {
    {"First", Type::Int, "0", 0, 2},
    {"Tune", Type::Int, "3", 1, 5},
    {"LastSound", Type::Int, "25", 0, 127},
    {"Dev", Type::Int, "0", 0, INT_MAX},
    {"Strum", Type::Int, "3", 0, 6},
    {"Tempo", Type::Int, "5", 1, 9},
    {"FretNumbers", Type::Bool, "True"},
    {"StringNumbers", Type::Bool, "True"},
    {"TabWindow", Type::Bool, "True"},
    {"TabWinDock", Type::Int, "0", 0, 5},
    {"TOD", Type::Int, "1", 0, 1},
    {"ChartFile", Type::Text, ""},
    {"ChartName", Type::Text, ""},
    {"SoundFont", Type::Text, ""},
    {"HideDeviceError", Type::Bool, "False"},
    {"LeftHanded", Type::Bool, "False"},
    {"Zoom", Type::Int, "100", 100, 300},
    {"AudioDriver", Type::Text, "Automatic"},
    {"AudioDevice", Type::Text, "Automatic"},
    {"AudioBufferSize", Type::Text, "Automatic"},
};

class SettingsRegistryTest : public ::testing::Test {
protected:
    // Installing in the constructor and passing nullptr in the destructor ties the store to one
    // test, so stored values do not reach the next test.
    SettingsRegistryTest() { InstallSettings(&store); }
    ~SettingsRegistryTest() override { InstallSettings(nullptr); }

    MemorySettingsStore store;
};

TEST_F(SettingsRegistryTest, EveryKeyWithItsTypeDefaultAndRange) {
    // The sizes are compared first so the paired indexing below stays in range.
    ASSERT_EQ(kAllKeys.size(), std::size(kKeyRows));
    for (std::size_t i = 0; i < kAllKeys.size(); ++i) {
        const Key& key = kAllKeys[i];
        const KeyRow& row = kKeyRows[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(std::string(key.name), row.name);
        EXPECT_EQ(key.type, row.type);
        EXPECT_EQ(std::string(key.fallback), row.fallback);
        EXPECT_EQ(key.low, row.low);
        EXPECT_EQ(key.high, row.high);
        // With nothing stored, each read gives the default text.
        EXPECT_EQ(Text(key), row.fallback); // nothing stored yet
    }
}

// A number outside the range, or no number at all, reads as the default.
TEST_F(SettingsRegistryTest, NumbersOutsideTheRangeOrNotNumbersReadAsTheDefault) {
    for (const KeyRow& row : kKeyRows) {
        if (row.type != Type::Int) {
            continue;
        }
        SCOPED_TRACE(row.name);
        // Finds the registry key whose name matches the row.
        const Key& key = *std::find_if(kAllKeys.begin(), kAllKeys.end(), [&](const Key& k) {
            return std::string(k.name) == row.name;
        });
        const int fallback = std::stoi(row.fallback);
        EXPECT_EQ(Int(key), fallback);
        store.SetText(row.name, std::to_string(row.low));
        EXPECT_EQ(Int(key), row.low);
        // A value padded with spaces still reads as the number.
        store.SetText(row.name, " " + std::to_string(row.high) + " ");
        EXPECT_EQ(Int(key), row.high);
        // One step past each bound reads as the default. The step is skipped at INT_MIN and
        // INT_MAX, where going one beyond would overflow int.
        if (row.low > INT_MIN) {
            store.SetText(row.name, std::to_string(row.low - 1));
            EXPECT_EQ(Int(key), fallback);
        }
        if (row.high < INT_MAX) {
            store.SetText(row.name, std::to_string(row.high + 1));
            EXPECT_EQ(Int(key), fallback);
        }
        // Letters, an empty string, a fraction and 99999999999 (larger than INT_MAX) all read as
        // the default.
        for (const char* garbage : {"x", "", "4.5", "99999999999"}) {
            store.SetText(row.name, garbage);
            EXPECT_EQ(Int(key), fallback) << '"' << garbage << '"';
        }
    }
}

TEST_F(SettingsRegistryTest, BooleansAreStoredAsTrueOrFalseAndRubbishReadsAsTheDefault) {
    // All three keys default to True, so reading rubbish as true shows the fallback to the
    // default.
    for (const Key* key : {&kFretNumbers, &kStringNumbers, &kTabWindow}) {
        SCOPED_TRACE(key->name);
        EXPECT_TRUE(Bool(*key));
        WriteBool(*key, false);
        // Booleans are stored as the words True and False.
        EXPECT_EQ(store.GetText(key->name, ""), "False");
        EXPECT_FALSE(Bool(*key));
        WriteBool(*key, true);
        EXPECT_EQ(store.GetText(key->name, ""), "True");
        EXPECT_TRUE(Bool(*key));
        for (const char* garbage : {"maybe", "", "7"}) {
            store.SetText(key->name, garbage);
            EXPECT_TRUE(Bool(*key)) << '"' << garbage << '"';
        }
    }
}

TEST_F(SettingsRegistryTest, NumbersAndTextsAreWrittenAsGiven) {
    WriteInt(kTempo, 7);
    EXPECT_EQ(store.GetText("Tempo", ""), "7");
    WriteInt(kDev, -1); // written as given; read back, it is out of range
    EXPECT_EQ(store.GetText("Dev", ""), "-1");
    // Dev's default is 0, and that is what the out-of-range -1 reads as.
    EXPECT_EQ(Int(kDev), 0);
    WriteText(kChartName, "Prog Hotel");
    EXPECT_EQ(Text(kChartName), "Prog Hotel");
}

} // namespace
} // namespace fretlore::settings
