/*
 * Checks the scale command: its one-line --list output, its readable display of one position, its
 * one-line errors for bad input, and ResolveScaleSelection after a render subcommand. Patterns are
 * '|'-separated triples of string number, fret and a third value, as the tab rows in the display
 * test confirm. kCMajorPosition5 is shared by the list test and the display test, so both must
 * agree on the fifth C Major pattern.
 */
#include "cli/Commands.h"
#include "cli/ScaleSelection.h"
#include "support/CliRun.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

namespace fretlore::cli {
namespace {

// The pattern starts at string 6, fret 8 and ends at string 1, fret 13, which matches the 6(E) and
// 1(e) tab rows below.
constexpr const char* kCMajorPosition5 =
    "6,8,1|6,10,2|6,12,4|5,8,1|5,10,2|5,12,4|4,9,1|4,10,2|4,12,4|3,9,1|3,10,2|3,12,4|2,10,1|"
    "2,12,3|2,13,4|1,10,1|1,12,3|1,13,4";

TEST(CliScale, ListPrintsThePatternListOnOneLine) {
    const CliRun run = RunCli({"scale", "C", "Major", "--list"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // All seven patterns are on one line with a single newline at the end.
    ASSERT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1);
    EXPECT_EQ(run.out.rfind("||", 0), 0u);
    // Drops the trailing newline before splitting on '||'.
    const std::string list = run.out.substr(0, run.out.size() - 1);
    std::vector<std::string> fields;
    // Starts past the leading '||'; each field runs to the next '||' or to the end, and start
    // jumps over the two-character separator. Because the loop runs while start <= size, a
    // trailing '||' would add an empty eighth field, so the count of 7 also shows the line has
    // none.
    for (std::size_t start = 2, end = 0; start <= list.size(); start = end + 2) {
        end = std::min(list.find("||", start), list.size());
        fields.push_back(list.substr(start, end - start));
    }
    ASSERT_EQ(fields.size(), 7u);
    // fields[4] is the fifth position, the same one --position 5 selects in the next test.
    EXPECT_EQ(fields[4], kCMajorPosition5);

    // --list also works before the command, and the first E Pentatonic Minor pattern uses open
    // strings at fret 0.
    const CliRun minor = RunCli({"--list", "scale", "E", "Pentatonic Minor"});
    EXPECT_EQ(minor.out.rfind("||6,0,0|6,3,3|5,0,0|5,2,2|4,0,0|4,2,2|3,0,0|3,2,2|2,0,0|2,3,3|"
                              "1,0,0|1,3,3||",
                              0),
              0u);
}

TEST(CliScale, WithoutListPrintsTheDisplayLinesAndTheChosenPosition) {
    // The expected text is the name, the step pattern in whole and half steps, the notes,
    // "Position N of M", the raw pattern, one tab row per string from 1(e) down to 6(E), then the
    // tip from the scale's table row.
    EXPECT_EQ(RunCli({"scale", "C", "Major", "--position", "5"}).out,
              "Scale: C Major\n"
              "Construction: 1, 1, 1/2, 1, 1, 1, 1/2\n"
              "Notes: C-D-E-F-G-A-B\n"
              "Position 5 of 7\n" +
                  std::string(kCMajorPosition5) +
                  "\n"
                  "   1(e) ------10---12---13--------\n"
                  "   2(B) ------10---12---13--------\n"
                  "   3(G) -------9---10---12--------\n"
                  "   4(D) -------9---10---12--------\n"
                  "   5(A) -------8---10---12--------\n"
                  "   6(E) -------8---10---12--------\n" +
                  std::string(ScaleRowByName("Major")->tip) + "\n");
    // Without --position the first position is shown.
    const CliRun first = RunCli({"scale", "E", "Pentatonic Minor"});
    EXPECT_EQ(first.status, 0);
    EXPECT_NE(first.out.find("Position 1 of 5\n6,0,0|6,3,3|"), std::string::npos);
}

TEST(CliScale, BadKeysNamesAndPositionsAreOneLineErrors) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    // Each error must name the valid choices: the list of keys, scale names close to the one
    // given, or the position range for that scale (1 to 5 for Blues, 1 to 7 for Major).
    const Case cases[] = {
        {{"scale", "H", "Major"}, "C, C#, Db"},
        {{"scale", "C", "major"}, "\"Major\", \"Harmonic Major\""},
        {{"scale", "C", "Majr", "--list"}, "\"Okinawa\""},
        {{"scale", "C", "Blues", "--position", "6"}, "1 to 5"},
        {{"scale", "C", "Major", "--position", "0"}, "1 to 7"},
        {{"scale", "C", "Major", "--position", "two"}, "1 to 7"},
        {{"scale", "C"}, "key and a scale name"},
        {{"scale", "C", "Major", "extra"}, "key and a scale name"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, 2) << c.args.back();
        EXPECT_EQ(run.out, "") << c.args.back();
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(c.mentions), std::string::npos) << run.err;
    }
}

TEST(ScaleSelectionTest, ReadsKeyAndNameAfterTheSubcommand) {
    CommandLine line;
    // ASSERT_FALSE shows that a false return from ParseCommandLine is the success path.
    ASSERT_FALSE(
        ParseCommandLine({"render", "scale", "Eb", "Natural Minor", "--position", "3"}, line));
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<ScaleSelection> selection = ResolveScaleSelection(line, {out, err}, 1);
    ASSERT_TRUE(selection.has_value()) << err.str();
    EXPECT_EQ(selection->key, "Eb");
    EXPECT_EQ(selection->row->name, "Natural Minor");
    EXPECT_EQ(selection->notes, "Eb-F-Gb-Ab-Bb-Cb-Db");
    EXPECT_EQ(selection->positions.size(), 7u);
    EXPECT_EQ(selection->position, 3);
    // position counts from 1 and positions from 0, so position 3 is positions[2].
    EXPECT_EQ(selection->code, selection->positions[2]);
    EXPECT_EQ(err.str(), "");
}

} // namespace
} // namespace fretlore::cli
