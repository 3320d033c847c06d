#include "engine/ChordIdentification.h"

#include "RecordingListener.h"
#include "common/Text.h"
#include "dictionary/FingeringCode.h"
#include "engine/TabEntry.h"
#include "engine/clsCalculator.h"
#include "theory/ChordTypes.h"
#include "theory/Notes.h"

#include <array>
#include <cstdlib>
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

TEST_P(IdentifyTable, NamesTheChordsBestFirst) {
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
     "OnDisplay(C 6|1-3-5-6|2)"},
    {"minor_sixth_names_itself_and_the_half_diminished",
     "48~51~55~57",
     {"C m6 (1-b3-5-6)", "A m7b5 (1-b3-b5-b7)"},
     "OnDisplay(C m6|1-b3-5-6|2)"},
    {"diminished_seventh_on_each_of_its_notes",
     "48~51~54~57",
     {"C dim7 (1-b3-b5-bb7)", "D# dim7 (1-b3-b5-bb7)", "F# dim7 (1-b3-b5-bb7)",
      "A dim7 (1-b3-b5-bb7)"},
     "OnDisplay(C dim7|1-b3-b5-bb7|4)"},
    {"six_nine_names_itself_and_the_eleventh",
     "48~52~55~57~62",
     {"C 6/9 (1-3-5-6-9)", "D 11 (1-5-b7-9-11)"},
     "OnDisplay(C 6/9|1-3-5-6-9|2)"},
    {"seven_sharp_nine",
     "48~52~55~58~63",
     {"C 7#9 (1-3-5-b7-#9)"},
     "OnDisplay(C 7#9|1-3-5-b7-#9|1)"},
    {"augmented_triad_on_three_roots_black_key_as_a_major_chord_writes_it",
     "48~52~56",
     {"C + (1-3-#5)", "E + (1-3-#5)", "Ab + (1-3-#5)"},
     "OnDisplay(C +|1-3-#5|3)"},
    {"seven_flat_five_on_root_and_tritone",
     "48~52~54~58",
     {"C 7b5 (1-3-b5-b7)", "F# 7b5 (1-3-b5-b7)"},
     "OnDisplay(C 7b5|1-3-b5-b7|2)"},
    {"nine_sharp_five_is_also_nine_flat_five",
     "48~52~56~58~62",
     {"C 9#5 (1-3-#5-b7-9)", "Bb 9b5 (1-3-b5-b7-9)"},
     "OnDisplay(C 9#5|1-3-#5-b7-9|2)"},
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

TEST(Identify, OpenCRaisesClearMatchesItsMatchAndOneDisplay) {
    const Identified result = Identify("48~52~55~60~64");
    const std::vector<std::string> expected = {
        "ClearMatches()",
        "AddMatch(C|Major (1-3-5))",
        "OnDisplay(C Major|1-3-5|1)",
    };
    EXPECT_EQ(result.events, expected);
}

// The frets of strings 6 to 1 ("x32010") as the fretboard reports them, in standard tuning.
std::string MidiCodeOfFrets(std::string_view frets) {
    static constexpr std::array<int, 6> kOpenStrings = {40, 45, 50, 55, 59, 64};
    std::string code;
    for (std::size_t i = 0; i < frets.size() && i < kOpenStrings.size(); ++i) {
        if (frets[i] == 'x') {
            continue;
        }
        const int fret = frets[i] >= 'a' ? frets[i] - 'a' + 10 : frets[i] - '0';
        code += code.empty() ? "" : "~";
        code += std::to_string(kOpenStrings[i] + fret);
    }
    return code;
}

// The chord the display names: its first line.
std::string DisplayedChord(const Identified& result) {
    std::string shown;
    for (const std::string& event : result.events) {
        if (event.rfind("OnDisplay(", 0) == 0) {
            shown = event.substr(10, event.find('|') - 10);
        }
    }
    return shown;
}

struct Voicing {
    const char* frets; // strings 6 to 1; frets 10 and up as a, b, c...
    const char* name;  // as a chord book names the shape
};

// Shapes guitarists play, each with the name chord books give it.
const Voicing kVoicings[] = {
    // Open and barre triads.
    {"x32010", "C Major"},
    {"320003", "G Major"},
    {"320033", "G Major"},
    {"022100", "E Major"},
    {"x02220", "A Major"},
    {"xx0232", "D Major"},
    {"133211", "F Major"},
    {"244322", "F# Major"},
    {"x24442", "B Major"},
    {"x46664", "C# Major"},
    {"x13331", "Bb Major"},
    {"x68886", "Eb Major"},
    {"466544", "Ab Major"},
    {"x02210", "A Minor"},
    {"022000", "E Minor"},
    {"xx0231", "D Minor"},
    {"x24432", "B Minor"},
    {"244222", "F# Minor"},
    {"x46654", "C# Minor"},
    {"466444", "G# Minor"},
    {"x13321", "Bb Minor"},
    {"x68876", "Eb Minor"},
    {"x32110", "C +"},
    // Open and barre sevenths.
    {"x32310", "C 7"},
    {"320001", "G 7"},
    {"020100", "E 7"},
    {"x02020", "A 7"},
    {"xx0212", "D 7"},
    {"x21202", "B 7"},
    {"464544", "Ab 7"},
    {"x13131", "Bb 7"},
    {"020000", "E m7"},
    {"x02010", "A m7"},
    {"xx0211", "D m7"},
    {"x46454", "C# m7"},
    {"242222", "F# m7"},
    {"464444", "G# m7"},
    {"x32000", "C maj7"},
    {"xx0222", "D maj7"},
    {"x02120", "A maj7"},
    {"1x221x", "F maj7"},
    {"x65333", "Eb maj7"},
    // Inversions and other basses.
    {"032010", "C Major/E"},
    {"x20003", "G Major/B"},
    {"2x0232", "D Major/F#"},
    {"x00232", "D Major/A"},
    {"002210", "A Minor/E"},
    {"3x2010", "C Major/G"},
    {"3x2210", "A m7/G"},
    {"x30232", "D 7/C"},
    // Suspended, added-tone and power chords.
    {"xx0230", "D sus2"},
    {"x02200", "A sus2"},
    {"xx0233", "D sus4"},
    {"x02230", "A sus4"},
    {"x32030", "C add9"},
    {"024000", "E m(add9)"},
    {"022xxx", "E 5"},
    {"x022xx", "A 5"},
    {"355xxx", "G 5"},
    {"x355xx", "C 5"},
    // Half-diminished and diminished.
    {"x2323x", "B m7b5"},
    {"x3434x", "C m7b5"},
    {"xx0111", "D m7b5"},
    {"xx0101", "D dim7"},
    {"xx1212", "D# dim7"},
    {"2x121x", "F# dim7"},
    {"x2343x", "B dim"},
    // Sixths and six-nines.
    {"320000", "G 6"},
    {"022120", "E 6"},
    {"xx0202", "D 6"},
    {"x02212", "A m6"},
    {"022020", "E m6"},
    {"x32233", "C 6/9"},
    // Ninths, elevenths and thirteenths, some with tones left out.
    {"x32333", "C 9"},
    {"x3233x", "C 9"},
    {"020102", "E 9"},
    {"x05557", "A m9"},
    {"x00000", "A 11"},
    {"x3x355", "C 13"},
    {"3x345x", "G 13"},
    {"5x567x", "A 13"},
    {"x7678x", "E 7#9"},
    {"1x2200", "F maj7#11"},
    // Jazz shells: root, 3rd and 7th.
    {"x3x35x", "C 7"},
    {"x3231x", "C 7"},
    {"x3x45x", "C maj7"},
    {"3x34xx", "G 7"},
    {"3x33xx", "G m7"},
    {"3x44xx", "G maj7"},
    {"x3x34x", "C m7"},
    // Triads on the top three strings.
    {"xxx010", "C Major/G"},
    {"xxx555", "A Minor/C"},
    {"xxx232", "D Major/A"},
    {"xxx988", "C Major/E"},
    {"xxx787", "G Major/D"},
};

// One test over the whole table, so that a run lists every shape named wrongly at once.
TEST(Identify, NamesEveryShapeAsAChordBookDoes) {
    std::vector<std::string> wrong;
    for (const Voicing& voicing : kVoicings) {
        const std::string shown = DisplayedChord(Identify(MidiCodeOfFrets(voicing.frets)));
        if (shown != voicing.name) {
            wrong.push_back(std::string(voicing.frets) + " shows \"" + shown + "\", not \"" +
                            voicing.name + "\"");
        }
    }
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " of " << std::size(kVoicings)
                               << " shapes named wrongly:\n"
                               << JoinText(wrong, "\n");
}

// Roots on black keys as guitarists write them, by chord family, from C up.
constexpr std::array<std::array<const char*, 12>, 3> kRootNames = {{
    {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"}, // major, dominant
    {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "G#", "A", "Bb", "B"}, // minor
    {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"}, // diminished
}};

const char* RootName(const ChordType& type, int pitchClass) {
    static const std::set<std::string_view> kMinor = {"Minor", "m6",  "m6/9",   "m7", "m9",
                                                      "m(M7)", "m11", "m9(M7)", "m13"};
    static const std::set<std::string_view> kDiminished = {"dim7", "m7b5"};
    const std::size_t family = kDiminished.count(type.name) ? 2 : kMinor.count(type.name) ? 1 : 0;
    return kRootNames[family][static_cast<std::size_t>(pitchClass)];
}

// The notes of a type built up from its root in one octave, as semitones above the root.
std::vector<int> CloseVoicing(const ChordType& type) {
    std::vector<int> semitones;
    for (int s = 0; s < 12; ++s) {
        if (IntervalSetOfFormula(type.formula) & (1u << s)) {
            semitones.push_back(s);
        }
    }
    return semitones;
}

std::string MidiCodeOf(int lowest, const std::vector<int>& semitones) {
    std::string code;
    for (const int s : semitones) {
        code += code.empty() ? "" : "~";
        code += std::to_string(lowest + s);
    }
    return code;
}

// Every type of the catalogue on every root, close and with the root in the bass, shows its own
// name and lists it first.
TEST(Identify, EveryTypeOnEveryRootShowsItsOwnName) {
    std::vector<std::string> wrong;
    for (int root = 0; root < 12; ++root) {
        for (const ChordType& type : ChordTypes()) {
            const Identified result = Identify(MidiCodeOf(48 + root, CloseVoicing(type)));
            const std::string name =
                std::string(RootName(type, root)) + " " + std::string(type.name);
            const std::string shown = DisplayedChord(result);
            if (shown != name || result.matches.empty() ||
                result.matches.front() != name + " (" + std::string(type.formula) + ")") {
                wrong.push_back(name + " shows \"" + shown + "\"");
            }
        }
    }
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " of 420 named wrongly:\n"
                               << JoinText(wrong, "\n");
}

// A note spelled by its degree above a root: degree n takes the letter n - 1 steps above the
// root's letter, and its sharps or flats make up the semitones.
std::string SpelledAbove(const std::string& root, int degree, int semitones) {
    static const std::string kLetters = "CDEFGAB";
    static constexpr std::array<int, 7> kNatural = {0, 2, 4, 5, 7, 9, 11};
    const std::size_t rootLetter = kLetters.find(root[0]);
    const int rootPitch = kNatural[rootLetter] + (root.size() > 1 ? (root[1] == '#' ? 1 : -1) : 0);
    const std::size_t letter = (rootLetter + static_cast<std::size_t>(degree - 1)) % 7;
    int shift = ((rootPitch + semitones - kNatural[letter]) % 12 + 24) % 12;
    shift = shift > 6 ? shift - 12 : shift;
    return kLetters[letter] +
           std::string(static_cast<std::size_t>(std::abs(shift)), shift < 0 ? 'b' : '#');
}

// Some first inversions are, note for note, another whole chord on the bass or one listed
// earlier in the catalogue, and that name is shown: C m7 over its Eb is Eb 6.
struct OtherName {
    std::string_view type;
    std::string_view shownType;
    int shownRoot; // semitones above the inverted chord's root
};
const OtherName kOtherNames[] = {
    {"sus4", "sus2", 5}, // C-F-G over F is F-G-C
    {"m7", "6", 3},      // C-Eb-G-Bb over Eb is Eb-G-Bb-C
    {"m7b5", "m6", 3},   // C-Eb-Gb-Bb over Eb is Eb-Gb-Bb-C
    {"dim7", "dim7", 3}, // every note of a diminished seventh is its root
    {"+", "+", 4},       // and of an augmented triad
    {"6", "m7", 9},      // C-E-G-A is also A m7, listed before the 6
    {"7b5", "7b5", 6},   // C-E-Gb-Bb over E: the Gb root sounds below the C
    {"m11", "maj13", 3}, // C-Eb-G-Bb-D-F over Eb is Eb-G-Bb-D-F-C
    {"9b5", "9#5", 2},   // C-E-Gb-Bb-D is also D 9#5, listed before the 9b5
    {"11", "6/9", 10},   // C-G-Bb-D-F is also Bb 6/9, listed before the 11
};

// The same types with the chord's second tone in the bass and the root an octave up show the
// name with the bass after a slash.
TEST(Identify, EveryTypeInFirstInversionNamesItsBass) {
    std::vector<std::string> wrong;
    for (int root = 0; root < 12; ++root) {
        for (const ChordType& type : ChordTypes()) {
            const std::vector<std::string> tokens = SplitText(type.formula, "-");
            const int bass = SemitonesOfToken(tokens[1]);
            std::vector<int> semitones = {0};
            for (const int s : CloseVoicing(type)) {
                if (s != bass) {
                    semitones.push_back((s - bass + 12) % 12);
                }
            }
            const int bassPitch = (root + bass) % 12;
            const Identified result = Identify(MidiCodeOf(48 + bassPitch, semitones));
            const std::string rootName = RootName(type, root);
            const std::string degree = tokens[1].substr(tokens[1].find_first_of("0123456789"));
            std::string name = rootName + " " + std::string(type.name) + "/" +
                               SpelledAbove(rootName, std::stoi(degree), bass);
            for (const OtherName& other : kOtherNames) {
                if (other.type == type.name) {
                    const int shownRoot = (root + other.shownRoot) % 12;
                    ChordType shown = type;
                    shown.name = other.shownType;
                    const std::string shownRootName = RootName(shown, shownRoot);
                    name = shownRootName + " " + std::string(other.shownType);
                    if (shownRoot != bassPitch) {
                        const int above = (bassPitch - shownRoot + 12) % 12;
                        const ChordType* shownType =
                            ChordTypeByCode(ChordTypeCodeByName(other.shownType));
                        for (const std::string& token : SplitText(shownType->formula, "-")) {
                            if (SemitonesOfToken(token) == above) {
                                name += "/" + SpelledAbove(shownRootName,
                                                           std::stoi(token.substr(
                                                               token.find_first_of("0123456789"))),
                                                           above);
                            }
                        }
                    }
                }
            }
            const std::string shown = DisplayedChord(result);
            if (shown != name) {
                wrong.push_back(rootName + " " + std::string(type.name) + " over its " + tokens[1] +
                                " shows \"" + shown + "\", not \"" + name + "\"");
            }
        }
    }
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " of 420 named wrongly:\n"
                               << JoinText(wrong, "\n");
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
    EXPECT_EQ(listener.events.back(), "OnDisplay(C +|1-3-#5|3)");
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
