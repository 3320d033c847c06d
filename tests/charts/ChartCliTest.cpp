/*
 * Runs the command-line chart commands through RunCli inside a ScopedDataDir, and compares the
 * exit status, standard output and error text. chart init writes the default charts and the
 * instrument list, and must come first; list, show and pdf then find the charts by name.
 */
#include "cli/Commands.h"
#include "support/CliRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sstream>

namespace fretlore::cli {
namespace {

TEST(CliChart, InitListAndShowTheDefaultCharts) {
    test::ScopedDataDir data;
    // init reports each file it writes with its item count. A second init keeps existing charts
    // and does not mention genmidi.txt at all.
    const CliRun init = RunCli({"chart", "init"});
    EXPECT_EQ(init.status, 0) << init.err;
    EXPECT_EQ(init.out, "wrote End_1.cht (3 items)\nwrote Prog_House.cht (16 items)\n"
                        "wrote Prog_Hotel.cht (8 items)\nwrote Prog_Blues_1.cht (12 items)\n"
                        "wrote Prog_145_Open_G.cht (8 items)\nwrote Prog_145_R6_A.cht (7 items)\n"
                        "wrote genmidi.txt (128 instruments)\n");
    // The first 18 bytes are the first two instrument names, each ended by CRLF.
    EXPECT_EQ(test::ReadWholeFile(data.Path() / "genmidi.txt").substr(0, 18),
              "piano 1\r\npiano 2\r\n");
    // list prints the names without ".cht", sorted rather than in the order init wrote them.
    EXPECT_EQ(RunCli({"chart", "list"}).out, "End_1\nProg_145_Open_G\nProg_145_R6_A\n"
                                             "Prog_Blues_1\nProg_Hotel\nProg_House\n");
    const CliRun show = RunCli({"chart", "show", "End_1"});
    EXPECT_EQ(show.out, "End_1 Chart [3 Items]\nDescription: \n"
                        "Chord: F Major (1)~1,1,0,6,3,4,2,3,1,2,0,6\n"
                        "Chord: F Minor (1)~4,4,0,6,3,3,1,1,1,7,1,1;1,3,1\n"
                        "Chord: C Major (1)~0,6,3,3,2,2,0,0,1,1,0,0\n");
    const CliRun again = RunCli({"chart", "init"});
    EXPECT_NE(again.out.find("kept Prog_House.cht"), std::string::npos);
    EXPECT_EQ(again.out.find("genmidi.txt"), std::string::npos);
}

// Only the PDF header and the page tree's "/Count 2" are checked, matching the 2 pages reported
// for 16 items.
TEST(CliChart, PdfWritesTheSheetAsPrinted) {
    test::ScopedDataDir data;
    ASSERT_EQ(RunCli({"chart", "init"}).status, 0);
    const std::string pdf = (data.Path() / "out.pdf").string();
    const CliRun run = RunCli({"chart", "pdf", "Prog_House", pdf});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "wrote " + pdf + ": Prog_House Chart [16 Items], 2 pages\n");
    const std::string bytes = test::ReadWholeFile(pdf);
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    EXPECT_NE(bytes.find("/Count 2"), std::string::npos);
}

// Paths that climb out of the folder, a missing chart, and a missing or unknown word all exit with
// status 2, print nothing on standard output and write exactly one error line. secret.cht really
// exists, so refusing "../secret" is more than a missing-file error.
TEST(CliChart, NamesOutsideTheChartFolderAndUnknownWordsAreRefused) {
    test::ScopedDataDir data;
    test::WriteWholeFile(data.Path() / "secret.cht", "DESC:not a chart of the folder\r\n");
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"chart", "show", "../secret"},
                                               {"chart", "show", ".."},
                                               {"chart", "show", "Nothing"},
                                               {"chart", "pdf", "../secret", "out.pdf"},
                                               {"chart", "remove"},
                                               {"chart"}}) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 2) << args.back();
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

} // namespace
} // namespace fretlore::cli
