/*
 * Checks MoveChartToTrash, which moves a chart file into the trash set up by test::ScopedTrash and
 * writes a .trashinfo record of where the file came from. The call returns an error code that is
 * empty on success, and on success reports the trashed path through its optional out-parameter.
 * The tests cover the record's shape, its percent-encoded Path and its timestamp, the owner-only
 * permissions of the trash folder, two charts of the same name, a trash that cannot be made and a
 * chart that does not exist.
 */
#include "charts/ChartTrash.h"

#include "support/ScopedTrash.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <regex>

namespace fretlore::charts {
namespace {

namespace fs = std::filesystem;
using test::ReadWholeFile;
using test::WriteWholeFile;

TEST(ChartTrash, AChartGoesToTheTrashWithARecordOfWhereItCameFrom) {
    test::ScopedTrash trash;
    test::TempFolder charts;
    // The name holds a percent sign, blanks and a non-ASCII letter, so each of them must be
    // escaped in the record's Path line.
    const fs::path chart = charts.Path() / "50% Blues é.cht";
    WriteWholeFile(chart, "DESC:first\r\n");
    std::string trashedAs;
    ASSERT_FALSE(MoveChartToTrash(chart.string(), &trashedAs));
    EXPECT_FALSE(fs::exists(chart));
    EXPECT_EQ(trashedAs, (trash.Files() / "50% Blues é.cht").string());
    EXPECT_EQ(ReadWholeFile(trashedAs), "DESC:first\r\n");
    const std::string record = ReadWholeFile(trash.Info() / "50% Blues é.cht.trashinfo");
    // The record must be exactly three lines: the header, Path, and a DeletionDate to the second
    // with no zone or fraction.
    const std::regex shape("\\[Trash Info\\]\nPath=(.*)\nDeletionDate="
                           "[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\n");
    std::smatch match;
    ASSERT_TRUE(std::regex_match(record, match, shape)) << record;
    EXPECT_EQ(match[1].str(), TrashInfoPath(chart.string()));
    EXPECT_TRUE(match[1].str().ends_with("/50%25%20Blues%20%C3%A9.cht")) << match[1].str();
    EXPECT_EQ(fs::status(trash.Files().parent_path()).permissions() & fs::perms::all,
              fs::perms::owner_all);

    // A second chart of the same name does not take the first one's place in the trash.
    WriteWholeFile(chart, "DESC:second\r\n");
    ASSERT_FALSE(MoveChartToTrash(chart.string(), &trashedAs));
    // The second chart gets .2 inserted before its extension, while the first keeps both its name
    // and its contents.
    EXPECT_EQ(trashedAs, (trash.Files() / "50% Blues é.2.cht").string());
    EXPECT_EQ(ReadWholeFile(trash.Files() / "50% Blues é.cht"), "DESC:first\r\n");
    EXPECT_TRUE(fs::exists(trash.Info() / "50% Blues é.2.cht.trashinfo"));
}

TEST(ChartTrash, WithoutATrashTheChartStaysWhereItIs) {
    test::ScopedTrash trash;
    test::TempFolder charts;
    const fs::path chart = charts.Path() / "Keep.cht";
    WriteWholeFile(chart, "DESC:kept\r\n");
    // The trash's place is taken by a file: no trash can be made there.
    fs::create_directories(trash.Files().parent_path().parent_path());
    WriteWholeFile(trash.Files().parent_path(), "");
    EXPECT_TRUE(MoveChartToTrash(chart.string()));
    EXPECT_EQ(ReadWholeFile(chart), "DESC:kept\r\n");

    // A chart that does not exist is reported as no_such_file_or_directory.
    EXPECT_EQ(MoveChartToTrash((charts.Path() / "Gone.cht").string()),
              std::errc::no_such_file_or_directory);
}

} // namespace
} // namespace fretlore::charts
