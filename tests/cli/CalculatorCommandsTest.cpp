/*
 * Runs the identify command through RunCli and checks its exit status, standard output and
 * standard error exactly. The cases pin the exit codes: 0 when a chord is named, 1 when the frets
 * form none, and 2 when the frets cannot be read. They also pin the plain format, which is one
 * line per match, best first, followed by Chord, Formula and Total Possibilities for the first
 * match, along with the --json form.
 */
#include "cli/Commands.h"
#include "support/CliRun.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

namespace fretlore::cli {
namespace {

TEST(CliIdentify, EveryWayOfWritingOpenCNamesCMajor) {
    const std::string expected = "C Major (1-3-5)\n"
                                 "Chord: C Major\n"
                                 "Formula: 1-3-5\n"
                                 "Total Possibilities: 1\n";
    // The same voicing in three notations: six characters with x for a muted string,
    // comma-separated frets, and tilde-separated pitch numbers, where 48, 52 and 55 are C, E and
    // G.
    for (const char* frets : {"x32010", "X,3,2,0,1,0", "48~52~55~60~64"}) {
        const CliRun run = RunCli({"identify", frets});
        EXPECT_EQ(run.status, 0) << frets;
        EXPECT_EQ(run.out, expected) << frets;
        EXPECT_EQ(run.err, "");
    }
}

TEST(CliIdentify, ListsEveryMatchBestFirstAndShowsTheFirst) {
    const CliRun sixth = RunCli({"identify", "x,3,2,2,1,3"}); // C6: A on string 3, G on 1
    // The pitch classes are the same in both cases, so the bass decides the order: with C lowest,
    // C 6 ranks above A m7.
    EXPECT_EQ(sixth.out, "C 6 (1-3-5-6)\nA m7 (1-b3-5-b7)\n"
                         "Chord: C 6\nFormula: 1-3-5-6\nTotal Possibilities: 2\n");
    const CliRun amSeven = RunCli({"identify", "x02010"}); // the same notes over an A
    EXPECT_EQ(amSeven.out, "A m7 (1-b3-5-b7)\nC 6 (1-3-5-6)\n"
                           "Chord: A m7\nFormula: 1-b3-5-b7\nTotal Possibilities: 2\n");
}

TEST(CliIdentify, FretsThatFormNoChordExitOneSayingSo) {
    // D# and G; the open D and E; a lone string; nothing at all; three Cs in octaves.
    for (const char* frets : {"xx10xx", "xx0xx0", "xxxxx8", "xxxxxx", "48~60~72"}) {
        const CliRun run = RunCli({"identify", frets});
        EXPECT_EQ(run.status, 1) << frets;
        EXPECT_EQ(run.out, "") << frets;
        // rfind from position 0 only tests that the message begins with the prefix; the next line
        // requires the message to be a single line.
        EXPECT_EQ(run.err.rfind("fretlore-cli: no chord", 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        // Even with --json the exit status is 1, with an empty array printed rather than nothing.
        const CliRun json = RunCli({"identify", frets, "--json"});
        EXPECT_EQ(json.status, 1) << frets;
        EXPECT_EQ(json.out, "[]\n") << frets;
    }
    // The message names the notes that were found, here the open D and E.
    EXPECT_NE(RunCli({"identify", "xx0xx0"}).err.find("D, E"), std::string::npos);
}

TEST(CliIdentify, JsonListsEveryChordBestFirstForScripts) {
    const CliRun inversion = RunCli({"identify", "032010", "--json"}); // C over its E
    EXPECT_EQ(inversion.status, 0);
    EXPECT_EQ(inversion.out,
              "[\n"
              "  {\"name\":\"C Major/E\",\"root\":\"C\",\"type\":\"Major\",\"bass\":\"E\","
              "\"formula\":\"1-3-5\",\"notes\":[\"C\",\"E\",\"G\"],\"omitted\":[]}\n"
              "]\n");
    // --json may come before the frets. The unplayed fifth is listed under omitted, while notes
    // still spells the full chord.
    const CliRun shell = RunCli({"identify", "--json", "x3x35x"}); // C 7: root, 7th and 3rd
    EXPECT_EQ(shell.out, "[\n"
                         "  {\"name\":\"C 7\",\"root\":\"C\",\"type\":\"7\",\"bass\":\"C\","
                         "\"formula\":\"1-3-5-b7\",\"notes\":[\"C\",\"E\",\"G\",\"Bb\"],"
                         "\"omitted\":[\"5\"]}\n"
                         "]\n");
    const CliRun sharpMinor = RunCli({"identify", "--json", "466444"}); // G# minor barre
    EXPECT_NE(sharpMinor.out.find("\"name\":\"G# Minor\",\"root\":\"G#\""), std::string::npos)
        << sharpMinor.out;
    EXPECT_NE(sharpMinor.out.find("\"notes\":[\"G#\",\"B\",\"D#\"]"), std::string::npos);
}

TEST(CliIdentify, BadFretsAreOneLineErrors) {
    for (const char* frets : {"x3201", "x32q10", "x,3,2,0,1,25", "x,3,2,-1,1,0", "x,3,,0,1,0",
                              "48~52~30", "48~52~C", ""}) {
        const CliRun run = RunCli({"identify", frets});
        EXPECT_EQ(run.status, 2) << frets;
        EXPECT_EQ(run.out, "") << frets;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        // Every error quotes x32010 as an example of valid input.
        EXPECT_NE(run.err.find("x32010"), std::string::npos) << run.err;
    }
    // Strings are counted from 6 at the left, so the third character of x3q010 belongs to string
    // 4.
    EXPECT_NE(RunCli({"identify", "x3q010"}).err.find("'q' of string 4"), std::string::npos);
    // A missing frets argument is also a usage error.
    EXPECT_EQ(RunCli({"identify"}).status, 2);
}

} // namespace
} // namespace fretlore::cli
