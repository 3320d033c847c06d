/*
 * Tests the operations that move charts between the chart folder and files elsewhere: judging a
 * file offered for import, saving an imported chart under a name, exporting a chart file, checking
 * a rename answer and moving a chart file. Every test runs in a fixture that points the data
 * folder at a scoped temporary one and creates the chart folder before the test body. InFolder
 * paths therefore land in that chart folder, while Outside paths land in a second temporary
 * folder. The import and rename rules are table driven: each row is one case, and its `what` text
 * also becomes the test's name.
 */
#include "charts/ChartDocuments.h"

#include "charts/ChartFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace fretlore::charts {
namespace {

namespace fs = std::filesystem;
using test::ReadWholeFile;
using test::WriteWholeFile;

constexpr const char* kGMajor = "Chord: G Major (1)~3,2,2,1,0,0,0,0,0,0,3,3";

class ChartDocuments : public testing::Test {
protected:
    // ASSERT_TRUE inside SetUp stops the test before its body when the chart folder cannot be
    // made, so no case goes on to write into a folder that is not there.
    void SetUp() override { ASSERT_TRUE(EnsureChartFolder()); }

    // Outside takes a file name as given, extension included, while InFolder passes a bare chart
    // name through ChartFileOf, as every call here does.
    fs::path Outside(const std::string& name) const { return elsewhere_.Path() / name; }
    static fs::path InFolder(const std::string& name) { return ChartFileOf(name); }

    // The members are built before SetUp runs, so the chart folder that SetUp ensures is made
    // under this scoped data folder.
    test::ScopedDataDir data_;
    test::TempFolder elsewhere_;
};

// One import row: the bytes are written outside the chart folder under fileName, and then the
// chart name and the refusal that ReadChartToImport gives back are compared.
struct ImportCase {
    const char* what;
    const char* fileName;
    std::string bytes;
    const char* name;    // the chart name it brings
    const char* problem; // the start of the reason it is refused, or "" when it is taken
};

class ImportedFiles : public ChartDocuments, public testing::WithParamInterface<ImportCase> {};

TEST_P(ImportedFiles, AreJudgedByTheirLines) {
    const ImportCase& row = GetParam();
    WriteWholeFile(Outside(row.fileName), row.bytes);
    const ChartToImport chart = ReadChartToImport(Outside(row.fileName).string());
    EXPECT_EQ(chart.name, row.name);
    // Every string starts with "", so this check alone would pass any refusal for a row that
    // expects none. The emptiness check on the next line makes "" mean that there is no problem at
    // all.
    EXPECT_TRUE(chart.problem.starts_with(row.problem)) << chart.problem;
    EXPECT_EQ(chart.problem.empty(), std::string(row.problem).empty()) << chart.problem;
    // None of these files lies in the chart folder, so none may be flagged as already there.
    EXPECT_FALSE(chart.alreadyInFolder);
}

// The name is the file name without its last extension in any letter case, so "mail
// attachment.txt" gives "mail attachment". A refusal quotes the first line that is not a chart
// line, so the letter is turned down on its greeting even though its second line is a chord.
INSTANTIATE_TEST_SUITE_P(
    Charts, ImportedFiles,
    testing::Values(ImportCase{"chords, scales, maps and a description", "Song.cht",
                               "DESC:Slow\r\n" + std::string(kGMajor) +
                                   "\r\nScale: C Major (1)~6,8,2|6,10,4\r\nMap: C~C-E-G~True\r\n",
                               "Song", ""},
                    ImportCase{"an empty chart, as New Chart makes one", "Empty.cht", "", "Empty",
                               ""},
                    ImportCase{"line ends of any system, any letter case of the extension",
                               "Lf.CHT", std::string(kGMajor) + "\n", "Lf", ""},
                    ImportCase{"another extension is left off the name", "mail attachment.txt",
                               std::string(kGMajor) + "\r\n", "mail attachment", ""},
                    ImportCase{"a picture is no chart", "photo.cht", "\x89PNG\r\n\x1a\n\x00\x00",
                               "photo", "Its line \"\u2030PNG\" is not a chord"},
                    ImportCase{"a letter with one chord line is no chart", "letter.cht",
                               "Dear Ann,\r\n" + std::string(kGMajor) + "\r\n", "letter",
                               "Its line \"Dear Ann,\" is not a chord"}),
    [](const testing::TestParamInfo<ImportCase>& info) {
        // gtest parameter names may hold only letters, digits and underscores, so every other
        // character becomes '_', and "a slash" turns into "a_slash". The cast keeps isalnum
        // defined for bytes above 127.
        std::string name;
        for (const char c : std::string(info.param.what)) {
            name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
        }
        return name;
    });

// Each reason is a whole sentence. A missing file carries the system's message in parentheses,
// while a folder under a chart name only has to be refused as unreadable.
TEST_F(ChartDocuments, FilesThatCannotBeReadAreRefusedWithTheirReason) {
    EXPECT_EQ(ReadChartToImport(Outside("gone.cht").string()).problem,
              "It could not be read (No such file or directory).");
    fs::create_directory(Outside("folder.cht"));
    EXPECT_TRUE(ReadChartToImport(Outside("folder.cht").string())
                    .problem.starts_with("It could not be read"));
    // /dev/zero never runs out of bytes, so it has to be refused by its type and not by reading
    // it.
    EXPECT_EQ(ReadChartToImport("/dev/zero").problem, "It is not a file but a device or a pipe.");
    // A huge file is turned down before it is read.
    fs::resize_file((WriteWholeFile(Outside("huge.cht"), ""), Outside("huge.cht")),
                    kMaxChartFileBytes + 1);
    // The comma expression above creates the file empty and then yields its path, which
    // resize_file grows to one byte past kMaxChartFileBytes. The smallest size that is too large
    // is therefore refused.
    EXPECT_EQ(ReadChartToImport(Outside("huge.cht").string()).problem,
              "It is larger than any chart can be (more than 4 MB).");
}

TEST_F(ChartDocuments, AChartOpenedFromTheChartFolderIsAlreadyThere) {
    WriteWholeFile(InFolder("Mine"), std::string(kGMajor) + "\r\n");
    // A file already in the chart folder is still taken, but it is flagged as already there
    // instead of being refused.
    const ChartToImport chart = ReadChartToImport(InFolder("Mine").string());
    EXPECT_TRUE(chart.problem.empty());
    EXPECT_TRUE(chart.alreadyInFolder);
}

TEST_F(ChartDocuments, ImportingWritesTheChartFormatAndReplacesByName) {
    WriteWholeFile(InFolder("Prog_House"), "old\r\n");
    // The lookup ignores letter case and answers with the name as the folder spells it. A mere
    // prefix of a name, as the next line shows, finds nothing.
    EXPECT_EQ(ListedChartNamed("prog_house"), "Prog_House");
    EXPECT_EQ(ListedChartNamed("Prog"), std::nullopt);

    WriteWholeFile(Outside("prog_house.cht"), "DESC:From Ann\n" + std::string(kGMajor) + "\n");
    const ChartToImport chart = ReadChartToImport(Outside("prog_house.cht").string());
    // A false result means success, as with the other file operations here.
    ASSERT_FALSE(SaveImportedChart("Prog_House", chart.contents));
    // The LF line ends of the outside file come back as CRLF, so saving writes the chart format
    // and does not copy the file's bytes.
    EXPECT_EQ(ReadWholeFile(InFolder("Prog_House")),
              "DESC:From Ann\r\n" + std::string(kGMajor) + "\r\n");
    // Replacing goes by name regardless of case: the existing Prog_House file is overwritten, and
    // no second file spelled prog_house appears.
    EXPECT_FALSE(fs::exists(InFolder("prog_house")));
}

TEST_F(ChartDocuments, ExportWritesTheChartAnywhereOrSaysWhyNot) {
    WriteWholeFile(InFolder("Blues"), "DESC:Shuffle\r\n" + std::string(kGMajor) + "\r\n");
    ASSERT_FALSE(ExportChartFile(InFolder("Blues").string(), Outside("blues copy.cht").string()));
    // Exporting copies the chart's bytes unchanged.
    EXPECT_EQ(ReadWholeFile(Outside("blues copy.cht")), ReadWholeFile(InFolder("Blues")));

    // A missing source reports no_such_file_or_directory and leaves no destination file behind.
    EXPECT_EQ(ExportChartFile(InFolder("Gone").string(), Outside("gone.cht").string()),
              std::errc::no_such_file_or_directory);
    EXPECT_FALSE(fs::exists(Outside("gone.cht")));
    // A destination inside a folder that does not exist gives a true result, that is, an error.
    EXPECT_TRUE(
        ExportChartFile(InFolder("Blues").string(), Outside("no/such/folder.cht").string()));
}

struct RenameCase {
    const char* what;
    // nullopt stands for a cancelled answer, as the first row shows.
    std::optional<std::string> answer;
    RenameVerdict verdict;
    const char* message;
};

class RenameAnswers : public ChartDocuments, public testing::WithParamInterface<RenameCase> {};

TEST_P(RenameAnswers, AreJudgedAsNewChartNamesAre) {
    WriteWholeFile(InFolder("Blues"), "");
    WriteWholeFile(InFolder("Prog_House"), "");
    const RenameCase& row = GetParam();
    // Each answer is judged as a new name for "Blues" while "Prog_House" also exists.
    const RenameCheck check = CheckChartRename("Blues", row.answer);
    EXPECT_EQ(check.verdict, row.verdict);
    EXPECT_EQ(check.message, row.message);
}

// Answers are trimmed before they are judged, so "   " counts as blank and " Blues " as the
// chart's own name, and both are ignored. Seventeen characters pass and eighteen are too long. A
// clash with another chart is found regardless of letter case, while the chart's own name in other
// letters is a real rename.
INSTANTIATE_TEST_SUITE_P(
    Charts, RenameAnswers,
    testing::Values(RenameCase{"cancelled", std::nullopt, RenameVerdict::Ignore, ""},
                    RenameCase{"blank", std::string("   "), RenameVerdict::Ignore, ""},
                    RenameCase{"its own name", std::string(" Blues "), RenameVerdict::Ignore, ""},
                    RenameCase{"seventeen characters", std::string("Twelve Bar Blues!"),
                               RenameVerdict::Rename, ""},
                    RenameCase{"eighteen characters", std::string("Twelve Bar Blues!!"),
                               RenameVerdict::TooLong, "Too many characters!"},
                    RenameCase{
                        "a slash", std::string("AC/DC"), RenameVerdict::Unusable,
                        "The chart name \"AC/DC\" cannot be used: a chart name cannot hold \"/\"."},
                    RenameCase{"another chart's name in other letters", std::string("prog_house"),
                               RenameVerdict::Exists, "The chart \"prog_house\" already exists!"},
                    RenameCase{"its own name in other letters", std::string("BLUES"),
                               RenameVerdict::Rename, ""}),
    [](const testing::TestParamInfo<RenameCase>& info) {
        // The same naming rule as in the import table.
        std::string name;
        for (const char c : std::string(info.param.what)) {
            name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
        }
        return name;
    });

TEST_F(ChartDocuments, RenamingMovesTheFileButNeverOverAnotherChart) {
    WriteWholeFile(InFolder("Blues"), "DESC:mine\r\n");
    WriteWholeFile(InFolder("Rock"), "DESC:theirs\r\n");
    // When the target name is taken, the rename is refused with file_exists and both files keep
    // their bytes.
    EXPECT_EQ(RenameChartFile("Blues", "Rock"), std::errc::file_exists);
    EXPECT_EQ(ReadWholeFile(InFolder("Rock")), "DESC:theirs\r\n");
    EXPECT_EQ(ReadWholeFile(InFolder("Blues")), "DESC:mine\r\n");

    // On success the old file is gone and its bytes live on under the new name.
    ASSERT_FALSE(RenameChartFile("Blues", "Slow Blues"));
    EXPECT_FALSE(fs::exists(InFolder("Blues")));
    EXPECT_EQ(ReadWholeFile(InFolder("Slow Blues")), "DESC:mine\r\n");
    // A missing source reports no_such_file_or_directory.
    EXPECT_EQ(RenameChartFile("Gone", "Back"), std::errc::no_such_file_or_directory);
}

} // namespace
} // namespace fretlore::charts
