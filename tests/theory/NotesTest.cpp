/*
 * Checks the note-naming helpers through table-driven cases. ParseKeyNotes turns a key name into a
 * pitch code, a twelve-note chromatic list starting at that key, and a seven-note key scale.
 * NotesOfFormula then reads a formula against that chromatic list, so its spelling follows the
 * key's sharp or flat list. The remaining tests pin MIDI pitch classes and intervals to notes 40
 * to 88, root extraction from titles, and which key names count as selectable.
 */
#include "theory/Notes.h"

#include <gtest/gtest.h>

namespace fretlore {
namespace {

// The name becomes the test's name; chromatic and keyScale are the expected comma-joined lists.
struct KeyCase {
    const char* name;
    const char* key;
    int code;
    const char* chromatic;
    const char* keyScale;
};

class KeyParsing : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyParsing, GivesCodeAndNoteLists) {
    const KeyCase& c = GetParam();
    const KeyNotes notes = ParseKeyNotes(c.key);
    EXPECT_EQ(notes.code, c.code);
    EXPECT_EQ(notes.chromaticScale, c.chromatic);
    EXPECT_EQ(notes.keyScale, c.keyScale);
}

// Flat keys start from the flat list, as in Eb with code 3, while F uses sharps and so shows A#. A
// lone "#" or "b" picks the sharp or flat list at code 0. Enharmonic keys like E# and Cb resolve
// to F and B.
const KeyCase kKeyCases[] = {
    {"C_named_with_sharps", "C", 0, "C,C#,D,D#,E,F,F#,G,G#,A,A#,B", "C,D,E,F,G,A,B"},
    {"D_from_sharp_list", "D", 2, "D,D#,E,F,F#,G,G#,A,A#,B,C,C#", "D,E,F#,G,A,B,C#"},
    {"Eb_from_flat_list", "Eb", 3, "Eb,E,F,Gb,G,Ab,A,Bb,B,C,Db,D", "Eb,F,G,Ab,Bb,C,D"},
    {"F_is_sharp_named_without_correction", "F", 5, "F,F#,G,G#,A,A#,B,C,C#,D,D#,E",
     "F,G,A,A#,C,D,E"},
    {"F_sharp_keeps_F_for_E_sharp", "F#", 6, "F#,G,G#,A,A#,B,C,C#,D,D#,E,F", "F#,G#,A#,B,C#,D#,F"},
    {"Db_flat_names", "Db", 1, "Db,D,Eb,E,F,Gb,G,Ab,A,Bb,B,C", "Db,Eb,F,Gb,Ab,Bb,C"},
    {"B_is_sharp_named", "B", 11, "B,C,C#,D,D#,E,F,F#,G,G#,A,A#", "B,C#,D#,E,F#,G#,A#"},
    {"Bb_is_flat_named", "Bb", 10, "Bb,B,C,Db,D,Eb,E,F,Gb,G,Ab,A", "Bb,C,D,Eb,F,G,A"},
    {"lone_sharp_is_C_from_sharp_list", "#", 0, "C,C#,D,D#,E,F,F#,G,G#,A,A#,B", "C,D,E,F,G,A,B"},
    {"lone_flat_is_C_from_flat_list", "b", 0, "C,Db,D,Eb,E,F,Gb,G,Ab,A,Bb,B", "C,D,E,F,G,A,B"},
    {"E_sharp_is_F", "E#", 5, "F,F#,G,G#,A,A#,B,C,C#,D,D#,E", "F,G,A,A#,C,D,E"},
    {"C_flat_is_B", "Cb", 11, "B,C,C#,D,D#,E,F,F#,G,G#,A,A#", "B,C#,D#,E,F#,G#,A#"},
    {"F_flat_is_E", "Fb", 4, "E,F,F#,G,G#,A,A#,B,C,C#,D,D#", "E,F#,G#,A,B,C#,D#"},
    {"B_sharp_is_C", "B#", 0, "C,C#,D,D#,E,F,F#,G,G#,A,A#,B", "C,D,E,F,G,A,B"},
    {"lower_case_letter_is_unknown", "c", 0, "C,C#,D,D#,E,F,F#,G,G#,A,A#,B", "C,D,E,F,G,A,B"},
    {"empty_key_gives_empty_lists", "", 0, "", ""},
};

// GoogleTest allows only letters, digits and underscores in the suffix, and each case name must be
// unique.
INSTANTIATE_TEST_SUITE_P(Keys, KeyParsing, testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct FormulaCase {
    const char* name;
    const char* key;
    const char* formula;
    bool scale;
    const char* notes;
};

class FormulaNotes : public testing::TestWithParam<FormulaCase> {};

TEST_P(FormulaNotes, ReadsAgainstTheKey) {
    const FormulaCase& c = GetParam();
    // The expected notes use the key's chromatic spelling, so Eb minor seven gives Gb and Db.
    EXPECT_EQ(NotesOfFormula(c.formula, ParseKeyNotes(c.key).chromaticScale, c.scale), c.notes);
}

// With scale true, a number n is semitone n-1 of the chromatic list. For A, 4 is C and 13 wraps
// back to A, while 0 and 14 are dropped. Unknown tokens are dropped too.
const FormulaCase kFormulaCases[] = {
    {"C_minor_seven_in_sharps", "C", "1-b3-5-b7", false, "C-D#-G-A#"},
    {"Eb_minor_seven_in_flats", "Eb", "1-b3-5-b7", false, "Eb-Gb-Bb-Db"},
    {"C_thirteen_flat_five_flat_nine", "C", "1-3-b5-b7-b9-13", false, "C-E-F#-A#-C#-A"},
    {"dim7_uses_bb7", "A", "1-b3-b5-bb7", false, "A-C-D#-F#"},
    {"eleven_and_sharp_eleven", "C", "1-5-b7-9-11-#11", false, "C-G-A#-D-F-F#"},
    {"C_major_scale_positions", "C", "1-3-5-6-8-10-12", true, "C-D-E-F-G-A-B"},
    {"thirteen_stands_for_one", "A", "1-4-6-8-11-13", true, "A-C-D-E-G-A"},
    {"unknown_tokens_are_left_out", "C", "1-x-5", false, "C-G"},
    {"position_out_of_range_left_out", "C", "1-14-0-3", true, "C-D"},
    {"empty_key_gives_nothing", "", "1-3-5", false, ""},
};

INSTANTIATE_TEST_SUITE_P(Formulas, FormulaNotes, testing::ValuesIn(kFormulaCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MidiNotes, PitchClassAndNamesOnTheNeckOnly) {
    // Only notes 40 to 88 have a pitch class; 39 and 89 give 0 and no names.
    EXPECT_EQ(PitchClassOf(40), 4);
    EXPECT_EQ(PitchClassOf(48), 0);
    EXPECT_EQ(PitchClassOf(88), 4);
    EXPECT_EQ(PitchClassOf(39), 0);
    EXPECT_EQ(PitchClassOf(89), 0);
    EXPECT_EQ(NoteNamesOf(48), "C");
    EXPECT_EQ(NoteNamesOf(49), "C#,Db");
    EXPECT_EQ(NoteNamesOf(56), "G#,Ab");
    EXPECT_EQ(NoteNamesOf(39), "");
    EXPECT_EQ(NoteNamesOf(89), "");
}

TEST(MidiNotes, IntervalFromRoot) {
    EXPECT_EQ(IntervalFromRoot(52, 0), 4);
    // The interval is (note class minus root) mod 12, so (0-4) mod 12 gives 8. An out-of-range
    // note or a root outside 0 to 11 gives 0.
    EXPECT_EQ(IntervalFromRoot(48, 4), 8);
    EXPECT_EQ(IntervalFromRoot(48, 0), 0);
    EXPECT_EQ(IntervalFromRoot(30, 0), 0);
    EXPECT_EQ(IntervalFromRoot(52, 12), 0);
    EXPECT_EQ(IntervalFromRoot(52, -1), 0);
}

TEST(Titles, RootOfName) {
    // Leading spaces are skipped, and the root is a letter with an optional accidental.
    EXPECT_EQ(RootOfName("C m7 (2)"), "C");
    EXPECT_EQ(RootOfName("Bb Major (1)"), "Bb");
    EXPECT_EQ(RootOfName("F#m"), "F#");
    EXPECT_EQ(RootOfName("  Eb Minor"), "Eb");
    EXPECT_EQ(RootOfName("A"), "A");
    EXPECT_EQ(RootOfName(""), "");
}

TEST(KeyNames, SelectableNamesAreTheKeypadsOwn) {
    for (const char* name : {"C", "Db", "F#", "B", "b", "#", "Cb", "Fb", "B#", "E#"}) {
        EXPECT_TRUE(IsSelectableKeyName(name)) << name;
    }
    // Lower-case letters, double accidentals and trailing spaces are all rejected.
    for (const char* name : {"", "H", "c", "Dbb", "C##", "Gx", "Fb ", "Ab#"}) {
        EXPECT_FALSE(IsSelectableKeyName(name)) << name;
    }
}

} // namespace
} // namespace fretlore
