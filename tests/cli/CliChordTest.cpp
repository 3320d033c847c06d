/*
 * Checks the chord command end to end through RunCli, and ResolveChordSelection directly. With
 * --list the command prints the dictionary line for a key, type and family exactly as stored, or a
 * lone newline when there is none. Without --list it prints name, formula, notes, the chosen
 * variation's code and a six-string diagram. Bad keys, types, families and variations must fail
 * with kExitUsage and a single stderr line listing the accepted words. The direct test reads the
 * same words after the render command's own chord word.
 */
#include "cli/ChordSelection.h"
#include "cli/Commands.h"
#include "support/CliRun.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

namespace fretlore::cli {
namespace {

TEST(CliChord, ListPrintsExactlyTheDictionaryAnswer) {
    const CliRun moveableF = RunCli({"chord", "F", "Major", "--family", "moveable", "--list"});
    EXPECT_EQ(moveableF.status, 0);
    // The stored dictionary line is compared byte for byte, so any change to the stored moveable F
    // voicings shows up here.
    EXPECT_EQ(moveableF.out,
              "7|1,1,0,6,3,4,2,3,1,2,0,6|0,6,3,3,3,4,2,2,1,1,0,6|5,3,3,1,3,1,5,4,0,6,0,6;3,5,4|"
              "5,2,0,6,3,1,5,3,6,4,0,6|0,6,8,4,7,3,5,1,6,2,0,6|0,6,0,6,7,4,5,1,6,3,5,2|"
              "0,6,12,3,10,1,10,7,10,1,0,6;10,4,2\n");
    EXPECT_EQ(moveableF.err, "");

    const CliRun none = RunCli({"chord", "C", "Minor", "--list"});
    EXPECT_EQ(none.status, 0);
    // Having no voicing gives an empty line and status 0, not an error.
    EXPECT_EQ(none.out, "\n");

    // Options may stand anywhere; a lone "b" from the keypad names no note and has no chord.
    const CliRun root5 = RunCli({"chord", "--family", "root5", "C", "Major", "--list"});
    EXPECT_EQ(root5.out, "1|0,6,3,1,5,3,5,7,5,3,3,1;3,5,1;5,4,2;\n");
    EXPECT_EQ(RunCli({"chord", "--family", "root5", "b", "Major", "--list"}).out, "\n");
    // Cb is B and E# is F: their chords are those of the note they sound.
    EXPECT_EQ(RunCli({"chord", "Cb", "Major", "--list"}).out,
              RunCli({"chord", "B", "Major", "--list"}).out);
    EXPECT_EQ(RunCli({"chord", "E#", "Major", "--list"}).out,
              RunCli({"chord", "F", "Major", "--list"}).out);
    // Guards the comparison above, since two empty answers would also compare equal.
    EXPECT_NE(RunCli({"chord", "E#", "Major", "--list"}).out, "\n");
}

TEST(CliChord, WithoutListPrintsTheDisplayLinesAndTheChosenVariation) {
    // The second of the three open C Major voicings: its code line, then one row per string from 1
    // (high e) to 6, with the fret centred in the row.
    EXPECT_EQ(RunCli({"chord", "C", "Major", "--variation", "2"}).out,
              "Chord: C Major\nFormula: 1-3-5\nNotes: C-E-G\nVariation 2 of 3\n"
              "3,3,3,4,2,2,0,0,1,1,0,0\n"
              "   1(e) ------------0------------\n"
              "   2(B) ------------1------------\n"
              "   3(G) ------------0------------\n"
              "   4(D) ------------2------------\n"
              "   5(A) ------------3------------\n"
              "   6(E) ------------3------------\n");
    const CliRun gb = RunCli({"chord", "Gb", "Major", "--family", "root6"});
    // rfind at position 0 checks only the opening lines, leaving the variation count unchecked.
    EXPECT_EQ(gb.out.rfind("Chord: Gb Major\nFormula: 1-3-5\nNotes: Gb-Bb-Db\nVariation 1 of ", 0),
              0u);
    EXPECT_NE(gb.out.find("\n2,1,4,3,4,4,3,2,2,7,2,1;2,6,1\n"), std::string::npos);
    const CliRun none = RunCli({"chord", "C", "b5", "--family", "root6"});
    EXPECT_EQ(none.status, 0);
    // A type with no voicing in the family still exits 0, printing its name, formula and notes
    // before Not Available.
    EXPECT_EQ(none.out,
              "Chord: C b5\nFormula: 1-3-b5\nNotes: C-E-Gb\nNot Available\nIn Open Chords\n");
}

TEST(CliChord, BadWordsAreOneLineErrorsNamingTheChoices) {
    // mentions is text the error must contain; an empty mentions marks arguments that are expected
    // to succeed.
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    // Key names are case-sensitive, so c is refused like H. 0 and two report the 1-to-7 range,
    // while 4 is within that range but refused because open C Major has 3 variations. --variation
    // together with --list succeeds, and too few or too many words show the Eb m7 example.
    const Case cases[] = {
        {{"chord", "H", "Major"}, "C, C#, Db"},
        {{"chord", "c", "Major"}, "C, C#, Db"},
        {{"chord", "C", "major"}, "Major, Minor, 7, sus4"},
        {{"chord", "C", "Maj"}, "13b5b9, +"},
        {{"chord", "C", "Major", "--family", "barre"}, "open, moveable, root6, root5"},
        {{"chord", "C", "Major", "--variation", "0"}, "from 1 to 7"},
        {{"chord", "C", "Major", "--variation", "two"}, "from 1 to 7"},
        {{"chord", "C", "Major", "--variation", "4"}, "has 3 variations in Open Chords"},
        {{"chord", "C", "Major", "--variation", "2", "--list"}, ""},
        {{"chord", "C"}, "Eb m7"},
        {{"chord", "C", "Major", "extra"}, "Eb m7"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(c.args);
        // Labels each failure with its key and type; the ternary guards the case that has only two
        // words.
        const std::string shown = c.args[1] + " " + (c.args.size() > 2 ? c.args[2] : "");
        if (std::string(c.mentions).empty()) {
            EXPECT_EQ(run.status, 0) << shown;
            continue;
        }
        EXPECT_EQ(run.status, kExitUsage) << shown;
        EXPECT_EQ(run.out, "") << shown;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(c.mentions), std::string::npos) << run.err;
    }
}

TEST(ChordSelection, ReadsTheChordAfterASubcommandWord) {
    CommandLine line;
    // The test requires false from ParseCommandLine for these arguments before resolving them.
    ASSERT_FALSE(ParseCommandLine({"render", "chord", "Gb", "Major", "--family", "root6"}, line));
    std::ostringstream out;
    std::ostringstream err;
    // Gb Major root6 resolves to key code 6, type code 0 and family 2. With no --variation the
    // first is chosen, and root6 holds a single voicing, the same code the chord command printed
    // for Gb above.
    const std::optional<ChordSelection> chord = ResolveChordSelection(line, {out, err}, 1);
    ASSERT_TRUE(chord);
    EXPECT_EQ(chord->keyName, "Gb");
    EXPECT_EQ(chord->keyCode, 6);
    EXPECT_EQ(chord->typeCode, 0);
    EXPECT_EQ(chord->family, 2);
    EXPECT_EQ(chord->variation, 1);
    EXPECT_EQ(chord->codes.size(), 1u);
    EXPECT_EQ(chord->code, "2,1,4,3,4,4,3,2,2,7,2,1;2,6,1");
    EXPECT_EQ(err.str(), "");

    std::ostringstream err2;
    CommandLine shortLine;
    ASSERT_FALSE(ParseCommandLine({"render", "chord", "Gb"}, shortLine));
    // A key without a type resolves to nothing, and the usage line shows the full render chord
    // form.
    EXPECT_FALSE(ResolveChordSelection(shortLine, {out, err2}, 1));
    EXPECT_NE(err2.str().find("fretlore-cli render chord Eb m7"), std::string::npos) << err2.str();
}

} // namespace
} // namespace fretlore::cli
