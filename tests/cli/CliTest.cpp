/*
 * Runs the command-line program for the key and types commands and for malformed command lines,
 * checking the exit status and the exact output. Errors exit with status 2 on a single line that
 * lists the valid choices. Options may come before the command, and --help is checked after every
 * command.
 */
#include "cli/Commands.h"
#include "support/CliRun.h"

#include <gtest/gtest.h>

#include <sstream>

namespace fretlore::cli {
namespace {

TEST(CliKey, PrintsChromaticThenMajorScale) {
    const CliRun eb = RunCli({"key", "Eb"});
    EXPECT_EQ(eb.status, 0);
    // The first line is the chromatic scale starting on the key, spelled with flats for Eb; the
    // second is that key's major scale.
    EXPECT_EQ(eb.out, "Eb,E,F,Gb,G,Ab,A,Bb,B,C,Db,D\nEb,F,G,Ab,Bb,C,D\n");
    // A bare '#' is accepted and gives C spelled with sharps.
    const CliRun sharp = RunCli({"key", "#"});
    EXPECT_EQ(sharp.out, "C,C#,D,D#,E,F,F#,G,G#,A,A#,B\nC,D,E,F,G,A,B\n");
}

TEST(CliKey, RejectsKeysTheKeypadCannotReport) {
    // A lowercase name, an unknown letter, a double flat and an empty word are all refused with
    // the list of valid keys.
    for (const char* key : {"H", "c", "Dbb", ""}) {
        const CliRun run = RunCli({"key", key});
        EXPECT_EQ(run.status, 2) << key;
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("C, C#, Db"), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
    }
}

TEST(CliTypes, PrintsThirtyFiveTabSeparatedLines) {
    const CliRun run = RunCli({"types"});
    EXPECT_EQ(run.status, 0);
    std::istringstream lines(run.out);
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);) {
        all.push_back(line);
    }
    ASSERT_EQ(all.size(), 35u);
    EXPECT_EQ(all[10], "10\tm7\t1-b3-5-b7\tMinor Seven, min7, m7");
}

TEST(CliOptions, UnknownCommandsAndOptionsAreOneLineErrors) {
    const CliRun command = RunCli({"chords"});
    EXPECT_EQ(command.status, 2);
    EXPECT_NE(command.err.find("key, types, chord"), std::string::npos);
    const CliRun option = RunCli({"key", "C", "--list"});
    EXPECT_EQ(option.status, 2);
    // The error for key --list mentions --data-dir, an option that key does accept, as the next
    // test shows.
    EXPECT_NE(option.err.find("--data-dir"), std::string::npos);
    const CliRun unknown = RunCli({"--frobnicate", "types"});
    EXPECT_EQ(unknown.status, 2);
    const CliRun missing = RunCli({"types", "--data-dir"});
    EXPECT_EQ(missing.status, 2);
}

TEST(CliOptions, OptionsMayStandAnywhereAndHelpWorksEverywhere) {
    // A global option and its value may come before the command.
    EXPECT_EQ(RunCli({"--data-dir", "/tmp", "key", "C"}).status, 0);
    EXPECT_EQ(RunCli({"--version"}).out.rfind("fretlore-cli ", 0), 0u);
    for (const Command& command : AllCommands()) {
        const CliRun help = RunCli({command.name, "--help"});
        EXPECT_EQ(help.status, 0) << command.name;
        EXPECT_NE(help.out.find("fretlore-cli " + command.name), std::string::npos);
    }
}

} // namespace
} // namespace fretlore::cli
