#include "engine/ChordIdentification.h"

#include "RecordingListener.h"
#include "dictionary/FingeringCode.h"
#include "engine/TabEntry.h"
#include "engine/clsCalculator.h"
#include "theory/ChordTypes.h"
#include "theory/Notes.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace fretlore {
namespace {

using testing::RecordingListener;

// The chord generator as the main window drives it: mode 3, then one MIDI code.
struct Identified {
    std::vector<std::string> matches; // "C Major (1-3-5)", as the matches list shows them
    std::vector<std::string> events;
};

Identified Identify(const std::string& midiCode) {
    clsCalculator calculator{CalculatorDictionaries{}};
    RecordingListener listener;
    calculator.SetListener(&listener);
    calculator.SetMode(kChordGeneratorMode);
    listener.Take();
    calculator.ChordGenerator(midiCode);
    Identified result;
    result.events = listener.Take();
    for (const std::string& event : result.events) {
        const std::string prefix = "AddMatch(";
        if (event.rfind(prefix, 0) == 0) {
            std::string inner = event.substr(prefix.size(), event.size() - prefix.size() - 1);
            inner.replace(inner.find('|'), 1, " ");
            result.matches.push_back(inner);
        }
    }
    return result;
}

std::string MidiCodeOfTab(const TabEntryBoxes& boxes) {
    return MidiCodeOf(ReadFingeringCode(ChordCodeOfTabEntry(boxes)));
}

struct IdentifyCase {
    const char* name;
    std::string midiCode;
    std::vector<std::string> matches;
    std::string lastDisplay; // the final OnDisplay, or empty when none is raised
};

class IdentifyTable : public ::testing::TestWithParam<IdentifyCase> {};

TEST_P(IdentifyTable, NamesTheChordsInOrderOfTheirRoots) {
    const IdentifyCase& row = GetParam();
    const Identified result = Identify(row.midiCode);
    ASSERT_FALSE(result.events.empty());
    EXPECT_EQ(result.events.front(), "ClearMatches()");
    EXPECT_EQ(result.matches, row.matches);
    std::string lastDisplay;
    for (const std::string& event : result.events) {
        if (event.rfind("OnDisplay(", 0) == 0) {
            lastDisplay = event;
        }
    }
    EXPECT_EQ(lastDisplay, row.lastDisplay);
}

const IdentifyCase kIdentifyCases[] = {
    {"open_C_from_its_frets",
     MidiCodeOfTab({"0", "1", "0", "2", "3", "x"}),
     {"C Major (1-3-5)"},
     "OnDisplay(C Major|1-3-5|1)"},
    {"open_C_as_midi_code", "48~52~55~60~64", {"C Major (1-3-5)"}, "OnDisplay(C Major|1-3-5|1)"},
    {"major_sixth_names_itself_and_the_relative_minor_seventh",
     "48~52~55~57",
     {"C 6 (1-3-5-6)", "A m7 (1-b3-5-b7)"},
     "OnDisplay(A m7|1-b3-5-b7|2)"},
    {"minor_sixth_names_itself_and_the_half_diminished",
     "48~51~55~57",
     {"C m6 (1-b3-5-6)", "A m7b5 (1-b3-b5-b7)"},
     "OnDisplay(A m7b5|1-b3-b5-b7|2)"},
    {"diminished_seventh_on_each_of_its_notes",
     "48~51~54~57",
     {"C dim7 (1-b3-b5-bb7)", "Eb dim7 (1-b3-b5-bb7)", "Gb dim7 (1-b3-b5-bb7)",
      "A dim7 (1-b3-b5-bb7)"},
     "OnDisplay(A dim7|1-b3-b5-bb7|4)"},
    {"six_nine_names_itself_and_the_eleventh",
     "48~52~55~57~62",
     {"C 6/9 (1-3-5-6-9)", "D 11 (1-5-b7-9-11)"},
     "OnDisplay(D 11|1-5-b7-9-11|2)"},
    {"seven_sharp_nine",
     "48~52~55~58~63",
     {"C 7#9 (1-3-5-b7-#9)"},
     "OnDisplay(C 7#9|1-3-5-b7-#9|1)"},
    {"augmented_triad_on_three_roots_black_key_by_flat_name",
     "48~52~56",
     {"C + (1-3-#5)", "E + (1-3-#5)", "Ab + (1-3-#5)"},
     "OnDisplay(Ab +|1-3-#5|3)"},
    {"seven_flat_five_on_root_and_tritone",
     "48~52~54~58",
     {"C 7b5 (1-3-b5-b7)", "Gb 7b5 (1-3-b5-b7)"},
     "OnDisplay(Gb 7b5|1-3-b5-b7|2)"},
    {"nine_sharp_five_is_also_nine_flat_five",
     "48~52~56~58~62",
     {"C 9#5 (1-3-#5-b7-9)", "Bb 9b5 (1-3-b5-b7-9)"},
     "OnDisplay(Bb 9b5|1-3-b5-b7-9|2)"},
    {"doubled_notes_do_not_change_the_chord",
     "40~47~52~56~59~64",
     {"E Major (1-3-5)"},
     "OnDisplay(E Major|1-3-5|1)"},
    {"no_chord_leaves_the_prompt", "40~41~42", {}, "OnDisplay(||Click frets or enter tab...)"},
    {"two_notes_end_after_clear", "48~52", {}, ""},
    {"one_pitch_class_raises_no_display", "48~60~72", {}, ""},
    {"all_muted_tab_entry_sounds_nothing",
     MidiCodeOfTab({"--", "--", "--", "--", "--", "--"}),
     {},
     ""},
    {"text_where_a_note_belongs_counts_as_an_unnamed_C",
     "x~52~55~59",
     {"E Minor (1-b3-5)"},
     "OnDisplay(E Minor|1-b3-5|1)"},
    {"notes_off_the_neck_name_no_root",
     "30~52~55~59~100",
     {"E Minor (1-b3-5)"},
     "OnDisplay(E Minor|1-b3-5|1)"},
    {"note_off_the_neck_does_not_hide_a_real_C",
     "30~48~52~55",
     {"C Major (1-3-5)"},
     "OnDisplay(C Major|1-3-5|1)"},
    {"empty_parts_and_separators_only", "~~~", {}, ""},
};

INSTANTIATE_TEST_SUITE_P(Chords, IdentifyTable, ::testing::ValuesIn(kIdentifyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Identify, OpenCRaisesExactlyClearMatchThenDisplayPerRoot) {
    const Identified result = Identify("48~52~55~60~64");
    // Roots C, E and G are tried; C and E repeat later in the code and are skipped.
    const std::vector<std::string> expected = {
        "ClearMatches()",
        "AddMatch(C|Major (1-3-5))",
        "OnDisplay(C Major|1-3-5|1)",
        "OnDisplay(C Major|1-3-5|1)",
        "OnDisplay(C Major|1-3-5|1)",
    };
    EXPECT_EQ(result.events, expected);
}

// Every type of the catalogue, spelled on every key, is named on its own root with its own
// name and formula.
TEST(Identify, EveryTypeIsNamedOnItsOwnRootInEveryKey) {
    for (int key = 0; key < 12; ++key) {
        for (const ChordType& type : ChordTypes()) {
            std::string midiCode;
            for (int semitones = 0; semitones < 12; ++semitones) {
                if (IntervalSetOfFormula(type.formula) & (1u << semitones)) {
                    midiCode += midiCode.empty() ? "" : "~";
                    midiCode += std::to_string(48 + key + semitones);
                }
            }
            const Identified result = Identify(midiCode);
            const std::string expected = std::string(NoteName(key, true)) + " " +
                                         std::string(type.name) + " (" + std::string(type.formula) +
                                         ")";
            ASSERT_FALSE(result.matches.empty()) << expected;
            EXPECT_EQ(result.matches.front(), expected);
        }
    }
}

TEST(Identify, EveryTypeSpellsItsOwnSetOfIntervals) {
    std::set<IntervalSet> sets;
    for (const ChordType& type : ChordTypes()) {
        EXPECT_TRUE(sets.insert(IntervalSetOfFormula(type.formula)).second) << type.name;
        EXPECT_EQ(ChordTypeCodeByIntervals(IntervalSetOfFormula(type.formula)), type.code);
    }
    EXPECT_EQ(ChordTypeCodeByIntervals(0b1), kNoChordType);
}

TEST(Identify, ListenerMayStartAnotherIdentificationWhileMatchesArrive) {
    clsCalculator calculator{CalculatorDictionaries{}};
    RecordingListener listener;
    calculator.SetListener(&listener);
    calculator.SetMode(kChordGeneratorMode);
    bool again = true;
    listener.onEvent = [&](const std::string& event) {
        if (again && event.rfind("AddMatch", 0) == 0) {
            again = false;
            calculator.ChordGenerator("40~47~52~56~59~64");
        }
    };
    listener.Take();
    calculator.ChordGenerator("48~52~56");
    // The outer run still finishes with its own three matches.
    EXPECT_EQ(listener.events.back(), "OnDisplay(Ab +|1-3-#5|3)");
}

struct SortCase {
    const char* list;
    const char* sorted;
};

TEST(SortIntervals, SortsByValueDropsRepeatsAndEmptiesASingleValue) {
    const SortCase cases[] = {
        {"0,4,7,0,4", "0,4,7"},
        {"10,0,7,4", "0,4,7,10"},
        {"11,2,0,9", "0,2,9,11"},
        {"0,0,0", ""},
        {"0", ""},
    };
    for (const SortCase& row : cases) {
        EXPECT_EQ(SortIntervals(row.list), row.sorted) << row.list;
    }
}

TEST(IntervalsToFormula, WritesThirdsFifthsSeventhsThenExtensions) {
    const SortCase cases[] = {
        {"0,4,7,10", "1-3-5-b7"},
        {"0,2,5,7,10", "1-5-b7-9-11"},
        {"0,2,3,7,9,10", "1-b3-5-b7-9-13"},
        {"0,4,7,9", "1-3-5-13"},
        {"0,3,7,9", "1-b3-5-13"},
        {"0,3,6,9", "1-b3-b5-13"},
        {"0,3,4,7,10", "1-b3-3-5-b7"},
        {"0,2,4,6,7,10", "1-3-b5-5-b7-9"},
        {"0,4,7", "1-3-5"},
        {"0,1,4,7,9,10", "1-3-5-b7-b9-13"},
    };
    for (const SortCase& row : cases) {
        EXPECT_EQ(IntervalsToFormula(row.list), row.sorted) << row.list;
        // Where the written formula is the catalogue's, it names the same type as the intervals.
        const int byFormula = ChordTypeCodeByFormula(row.sorted);
        if (byFormula != kNoChordType) {
            EXPECT_EQ(byFormula, ChordTypeCodeByIntervals(IntervalSetOfFormula(row.sorted)));
        }
    }
}

TEST(TabEntry, TypedFretsBecomeAFingeringCodeFromStringSixUp) {
    struct TabCase {
        TabEntryBoxes boxes; // string 1 first, as the dialog's rows run
        const char* code;
    };
    const TabCase cases[] = {
        {{"0", "1", "0", "2", "3", "x"}, "0,6,3,0,2,0,0,0,1,0,0,0"},
        {{"--", "--", "--", "--", "--", "--"}, "0,6,0,6,0,6,0,6,0,6,0,6"},
        {{"", " ", "X", "-3", "12", "-"}, "0,6,12,0,3,0,0,6,0,6,0,6"},
        {{"3-", " 5 ", "x", "x", "7", "5"}, "5,0,7,0,0,6,0,6,5,0,3,0"},
        // Code punctuation typed into a box adds no string, barre or root: the string is muted.
        {{"3;", "1,2", "$C", "|", "~4", "a"}, "0,6,0,6,0,6,0,6,0,6,0,6"},
        {{"0", "1", "0", "2", "3;9", "x"}, "0,6,0,6,2,0,0,0,1,0,0,0"},
    };
    for (const TabCase& row : cases) {
        EXPECT_EQ(ChordCodeOfTabEntry(row.boxes), row.code);
    }
}

} // namespace
} // namespace fretlore
