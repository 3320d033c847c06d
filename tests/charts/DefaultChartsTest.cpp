/*
 * Checks the six default charts written on first start and the judging of a new chart's name.
 * WriteDefaultChartFiles returns the files it wrote, the files it kept and an error. The tests
 * compare the written files byte for byte with golden copies, keep any user file of the same name
 * in any letter case, and run two writers at once. CheckNewChartName turns the text from a name
 * box, or nullopt when the box was cancelled, into a verdict and a message before any file is
 * made.
 */
#include "charts/DefaultCharts.h"

#include "charts/ChartFile.h"
#include "charts/ChartFolder.h"
#include "charts/ChartNames.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <thread>

namespace fretlore::charts {
namespace {

namespace fs = std::filesystem;
using test::ReadWholeFile;

TEST(DefaultCharts, FirstStartWritesTheSixChartsExactly) {
    test::ScopedDataDir data;
    const DefaultChartsOutcome outcome = WriteDefaultChartFiles();
    EXPECT_FALSE(outcome.error);
    EXPECT_EQ(
        outcome.written,
        (std::vector<std::string>{"End_1.cht", "Prog_House.cht", "Prog_Hotel.cht",
                                  "Prog_Blues_1.cht", "Prog_145_Open_G.cht", "Prog_145_R6_A.cht"}));
    // In the order written, each file must equal its golden copy and parse to the item count
    // listed for it.
    const fs::path golden = test::SourceDir() / "tests" / "charts" / "golden" / "defaults";
    const std::vector<std::size_t> counts = {3, 16, 8, 12, 8, 7};
    for (std::size_t i = 0; i < outcome.written.size(); ++i) {
        const std::string& file = outcome.written[i];
        const std::string written = ReadWholeFile(ChartFolder() + file);
        EXPECT_EQ(written, ReadWholeFile(golden / file)) << file;
        EXPECT_EQ(ParseChart(written).items.size(), counts[i]) << file;
    }
    EXPECT_EQ(ListChartNames().size(), 6u);
}

TEST(DefaultCharts, NeverReplaceAChartTheUserAlreadyHas) {
    test::ScopedDataDir data;
    ASSERT_TRUE(EnsureChartFolder());
    const std::string mine = "DESC:my own\r\nChord: E 7 (3)~0,6\r\n";
    // prog_house.cht differs from a default only in letter case, so it counts as that chart. It is
    // reported under the default's spelling, left untouched, and no second file is made beside it.
    test::WriteWholeFile(ChartFolder() + "prog_house.cht", mine);
    test::WriteWholeFile(ChartFolder() + "End_1.cht", mine);

    const DefaultChartsOutcome outcome = WriteDefaultChartFiles();
    EXPECT_EQ(outcome.kept, (std::vector<std::string>{"End_1.cht", "Prog_House.cht"}));
    EXPECT_EQ(outcome.written.size(), 4u);
    EXPECT_EQ(ReadWholeFile(ChartFolder() + "prog_house.cht"), mine);
    EXPECT_EQ(ReadWholeFile(ChartFolder() + "End_1.cht"), mine);
    EXPECT_FALSE(fs::exists(ChartFolder() + "Prog_House.cht"));
}

// Two first starts at once both succeed: each writes through a temporary file of its own.
TEST(DefaultCharts, TwoFirstStartsAtOnceBothSucceed) {
    for (int round = 0; round < 10; ++round) {
        // Each round starts from a fresh, empty data folder, so both threads write every default
        // file together.
        test::ScopedDataDir data;
        DefaultChartsOutcome other;
        std::thread second([&] { other = WriteDefaultChartFiles(); });
        const DefaultChartsOutcome first = WriteDefaultChartFiles();
        second.join();
        EXPECT_FALSE(first.error) << first.error.message();
        EXPECT_FALSE(other.error) << other.error.message();
        EXPECT_EQ(ListChartNames().size(), DefaultCharts().size());
    }
}

TEST(DefaultCharts, UnreachableFolderIsSilentOtherFailuresAreShown) {
    test::ScriptedPrompter prompter;
    {
        test::ScopedDataDir data;
        // A file named Charts stands where the folder belongs, so the folder cannot be made, and
        // WriteDefaultCharts must show nothing.
        test::WriteWholeFile(data.Path() / "Charts", "a file where the folder belongs");
        WriteDefaultCharts();
        EXPECT_TRUE(prompter.shown.empty());
    }
    const std::error_code full = std::make_error_code(std::errc::no_space_on_device);
    // Any other failure reads as the error number, a newline, then the system's message.
    EXPECT_EQ(DefaultChartsFailureText(full), std::to_string(full.value()) + "\n" + full.message());
}

struct NameCase {
    const char* name;
    const char* answer;
    NewChartVerdict verdict;
    const char* message;
};

class NewChartName : public testing::TestWithParam<NameCase> {};

TEST_P(NewChartName, IsJudgedBeforeAnythingIsWritten) {
    test::ScopedDataDir data;
    // Prog_House.cht already exists here, empty, so a name differing only in case is judged to
    // exist. An empty expected message is found in any text, so for Create and Ignore only the
    // verdict is checked.
    ASSERT_TRUE(EnsureChartFolder());
    test::WriteWholeFile(ChartFolder() + "Prog_House.cht", "");
    const NameCase& c = GetParam();
    const NewChartCheck check = CheckNewChartName(std::string(c.answer));
    EXPECT_EQ(check.verdict, c.verdict);
    EXPECT_NE(check.message.find(c.message), std::string::npos) << check.message;
}

// Seventeen characters is the longest name allowed, counted after the blanks around it are
// trimmed. Names made only of dots, or holding a slash or a control character, are refused, while
// dots followed by letters are allowed.
const NameCase kNames[] = {
    {"seventeen_characters", "Seventeen chars!!", NewChartVerdict::Create, ""},
    {"eighteen_characters", "Eighteen chars!!!!", NewChartVerdict::TooLong, "Too many characters!"},
    {"blanks_around_are_dropped", "   Seventeen chars!!  ", NewChartVerdict::Create, ""},
    {"accents_count_as_one", "Caf\xC3\xA9 caf\xC3\xA9 caf\xC3\xA9 ca", NewChartVerdict::Create, ""},
    {"existing_other_case", "prog_house", NewChartVerdict::Exists,
     "The chart \"prog_house\" already exists!"},
    {"only_blanks", "    ", NewChartVerdict::Ignore, ""},
    {"slash", "../../x", NewChartVerdict::Unusable, "\"/\""},
    {"slash_inside", "Verse/Chorus", NewChartVerdict::Unusable, "\"/\""},
    {"two_dots", "..", NewChartVerdict::Unusable, "dots"},
    {"one_dot", ".", NewChartVerdict::Unusable, "dots"},
    {"tab", "Blues\tin A", NewChartVerdict::Unusable, "control characters"},
    {"dots_with_letters_are_fine", "..Intro", NewChartVerdict::Create, ""},
};

INSTANTIATE_TEST_SUITE_P(Answers, NewChartName, testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NewChartName, CancelledBoxIsIgnored) {
    // A cancelled box gives nullopt, which is ignored rather than refused.
    EXPECT_EQ(CheckNewChartName(std::nullopt).verdict, NewChartVerdict::Ignore);
}

} // namespace
} // namespace fretlore::charts
