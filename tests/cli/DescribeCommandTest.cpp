#include "cli/Commands.h"
#include "support/CliRun.h"

#include <gtest/gtest.h>

// `chord --describe` tells a voicing in the words the window's fretboard gives a screen reader.
namespace fretlore::cli {
namespace {

TEST(CliDescribe, TellsOpenCStringByString) {
    const CliRun run = RunCli({"chord", "C", "Major", "--describe"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // x32010, as every chord book draws it.
    EXPECT_EQ(run.out.rfind("C Major, open, variation 1 of ", 0), 0u) << run.out;
    EXPECT_NE(run.out.find(": string 6 muted, string 5 fret 3 finger 3 C (root), string 4 fret 2 "
                           "finger 2 E, string 3 open G, string 2 fret 1 finger 1 C (root), "
                           "string 1 open E\n"),
              std::string::npos)
        << run.out;
}

TEST(CliDescribe, AFamilyWithoutTheChordSaysSo) {
    const CliRun unknown =
        RunCli({"chord", "C", "Major", "--describe", "--family", "root6", "--variation", "1"});
    EXPECT_EQ(unknown.status, 0);
    EXPECT_EQ(unknown.out.rfind("C Major, root 6 bar", 0), 0u) << unknown.out;
}

} // namespace
} // namespace fretlore::cli
