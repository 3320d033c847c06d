/*
 * Checks how notes are named from a root and a formula: chord formulas give degrees, scale
 * formulas count semitones from 1, and each note takes the letter its degree calls for, with
 * double sharps and flats where needed.
 */
#include "theory/NoteSpelling.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fretlore {
namespace {

// One row of the table: the scale flag picks how the formula is read, and notes is the expected
// spelling, joined by dashes.
struct SpellingCase {
    const char* root;
    const char* formula;
    bool scale;
    const char* notes;
};

// Spellings as a chord book writes them.
const SpellingCase kSpellings[] = {
    {"F", "1-b3-5", false, "F-Ab-C"},
    {"C", "1-b3-5-b7", false, "C-Eb-G-Bb"},
    {"C", "1-b3-b5-bb7", false, "C-Eb-Gb-Bbb"},
    {"D#", "1-3-5", false, "D#-F##-A#"},
    {"Gb", "1-b3-b5-bb7", false, "Gb-Bbb-Dbb-Fbb"},
    {"Eb", "1-b3-5-b7", false, "Eb-Gb-Bb-Db"},
    {"A", "1-b3-5-b7", false, "A-C-E-G"},
    {"B", "1-3-5-b7-#9", false, "B-D#-F#-A-C##"},
    {"C", "1-3-5-7-#11", false, "C-E-G-B-F#"},
    {"Bb", "1-3-5-b7-9-11-13", false, "Bb-D-F-Ab-C-Eb-G"},
    {"C#", "1-3-#5", false, "C#-E#-G##"},
    {"C", "1-4-6-7-8-11", true, "C-Eb-F-Gb-G-Bb"},
    {"C", "1-3-4-7-8-9-12", true, "C-D-Eb-F#-G-Ab-B"},
    {"F", "1-3-5-6-8-10-12", true, "F-G-A-Bb-C-D-E"},
    {"F#", "1-3-5-6-8-10-12", true, "F#-G#-A#-B-C#-D#-E#"},
    {"Db", "1-3-4-6-8-9-11", true, "Db-Eb-Fb-Gb-Ab-Bbb-Cb"},
    {"A", "1-3-4-6-8-9-12", true, "A-B-C-D-E-F-G#"},
    {"C", "1-3-5-8-10", true, "C-D-E-G-A"},
    {"A", "1-4-6-8-11", true, "A-C-D-E-G"},
    {"C", "1-3-4-5-8-10", true, "C-D-Eb-E-G-A"},
    {"C", "1-3-5-7-9-11-12", true, "C-D-E-F#-G#-A#-B"},
    {"E", "1-2-5-6-8-9-12", true, "E-F-G#-A-B-C-D#"},
};

TEST(NoteSpelling, SpellsEachNoteByItsDegree) {
    for (const SpellingCase& c : kSpellings) {
        EXPECT_EQ(SpellFormula(c.root, c.formula, c.scale), c.notes) << c.root << " " << c.formula;
    }
}

TEST(NoteSpelling, ScaleDegreesFollowTheLetters) {
    // Scale steps are semitones plus one: 3 is two semitones, a 2; 4 is three, a b3; 7 is six,
    // spelled #4 here but b5 in the next scale; 12 is eleven, a 7.
    EXPECT_EQ(ScaleDegreesOf("1-3-4-7-8-9-12"),
              (std::vector<std::string>{"1", "2", "b3", "#4", "5", "b6", "7"}));
    EXPECT_EQ(ScaleDegreesOf("1-4-6-7-8-11"),
              (std::vector<std::string>{"1", "b3", "4", "b5", "5", "b7"}));
}

TEST(NoteSpelling, RootKeepsItsNameAndUnreadableInputGivesNothing) {
    EXPECT_EQ(SpellDegree("Db", "1"), "Db");
    EXPECT_EQ(SpellDegree("C#", "1"), "C#");
    // An unknown root or degree name gives an empty string, while a chord formula just drops the
    // token it cannot read, so 1-?-5 on C gives C-G.
    EXPECT_EQ(SpellDegree("H", "3"), "");
    EXPECT_EQ(SpellDegree("C", "x3"), "");
    EXPECT_EQ(SpellChordFormula("C", "1-?-5"), "C-G");
}

} // namespace
} // namespace fretlore
