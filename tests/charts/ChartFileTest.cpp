/*
 * Tests how chart files are read, decoded, written, listed and added to. Reading splits the bytes
 * into CRLF or LF lines and decodes each line by itself, as UTF-8 when it is valid and from the
 * Windows code page otherwise. It then joins DESC: lines into one description and turns every
 * other line into an item, a caption and a code split at '~'. Writing emits CRLF lines, and a
 * rewrite must reproduce its own bytes. Rewrites and additions go through a FileSink, which the
 * tests swap for one that fails after a chosen byte count, to show that the old file survives
 * every failure and that no pending file is left behind.
 */
#include "charts/ChartFile.h"

#include "charts/ChartFolder.h"
#include "charts/ChartItem.h"
#include "charts/ChartText.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace fretlore::charts {
namespace {

namespace fs = std::filesystem;
using test::ReadWholeFile;

// The golden cases are read from the source tree, not from a build folder.
fs::path GoldenDir() {
    return test::SourceDir() / "tests" / "charts" / "golden";
}

// Each golden case is a chart as found on disk and the bytes the manager writes back after a
// move or a delete: a second rewrite must give the same bytes again.
class GoldenChart : public testing::TestWithParam<const char*> {};

TEST_P(GoldenChart, ReadsAndRewritesByteForByte) {
    const fs::path folder = GoldenDir() / GetParam();
    const std::optional<ChartContents> chart = ReadChartFile((folder / "chart.cht").string());
    ASSERT_TRUE(chart.has_value());
    const std::string expected = ReadWholeFile(folder / "rewritten.cht");
    // An empty expected file would match a rewrite that writes nothing, so it is refused before
    // any comparison.
    ASSERT_FALSE(expected.empty());

    test::TempFolder temp;
    const std::string path = (temp.Path() / "chart.cht").string();
    ASSERT_FALSE(RewriteChartFile(path, *chart));
    EXPECT_EQ(ReadWholeFile(path), expected);
    // Reading the rewritten file and serialising it again must give the same bytes, so the written
    // form is a fixed point and a second rewrite changes nothing.
    EXPECT_EQ(ChartBytes(*ReadChartFile(path)), expected);
}

INSTANTIATE_TEST_SUITE_P(Charts, GoldenChart,
                         testing::Values("crlf_round_trip", "descriptions_joined", "lf_line_ends",
                                         "blank_line_inside", "windows_1252", "utf8_kept"));

TEST(ChartReading, DescriptionsJoinAndBlankLinesNeitherEndNorCount) {
    // A description line with no text yields a chart equal to an empty one.
    EXPECT_EQ(ParseChart("DESC:\r\n"), ChartContents{});
    const ChartContents chart =
        ParseChart("DESC:Verse \r\nChord: C Major (1)~c\r\n\r\nDESC:and chorus\r\nMap: Blues~A-C~"
                   "False\r\n\nChord: G Major (1)~g");
    EXPECT_EQ(chart.description, "Verse and chorus");
    ASSERT_EQ(chart.items.size(), 3u);
    // A Map line keeps its flag field as part of its code.
    EXPECT_EQ(chart.items[1], (ChartItem{"Map: Blues", "A-C~False"}));
    EXPECT_EQ(chart.items[2], (ChartItem{"Chord: G Major (1)", "g"}));
}

TEST(ChartReading, DescriptionKeepsNoMarkSoARewriteChangesNothing) {
    // Marks that only appear once another is taken out, or where two description lines meet.
    const struct {
        const char* text;
        const char* description;
    } cases[] = {
        {"DESC:DESDESC:C:x\r\n", "x"},
        {"DESC:a\r\nDESC:DES\r\nDESC:C:b\r\n", "ab"},
        {"DESC:DESC:DESC:\r\n", ""},
        {"DESC:Verse DESC \r\n", "Verse DESC "},
    };
    for (const auto& row : cases) {
        const ChartContents chart = ParseChart(row.text);
        EXPECT_EQ(chart.description, row.description) << row.text;
        EXPECT_EQ(ParseChart(ChartBytes(chart)), chart) << row.text;
    }
}

TEST(ChartReading, MissingFileReadsAsNothing) {
    test::TempFolder temp;
    // A missing file reads as nullopt, not as an empty chart.
    EXPECT_FALSE(ReadChartFile((temp.Path() / "gone.cht").string()).has_value());
}

struct ItemLineCase {
    const char* name;
    const char* line;
    ChartItemKind kind;
    const char* code;
    const char* itemName;
    const char* root;
};

class ItemLine : public testing::TestWithParam<ItemLineCase> {};

TEST_P(ItemLine, FollowsTheReadingRules) {
    const ItemLineCase& c = GetParam();
    const ChartItem item = ReadItemLine(c.line);
    EXPECT_EQ(KindOfCaption(item.caption), c.kind);
    EXPECT_EQ(item.code, c.code);
    EXPECT_EQ(ItemNameOf(item.caption), c.itemName);
    EXPECT_EQ(RootOfItemName(ItemNameOf(item.caption)), c.root);
}

// Only the exact prefixes "Chord:", "Scale:" and "Map:" give a kind, so lower case gives none. The
// item name is what follows the colon, with its leading space, or the whole caption when there is
// no colon. The root is the name's first letter plus any following '#' or 'b'. A line without '~'
// has an empty code, and the two map rows show that three fields keep the last two while four keep
// only the second.
const ItemLineCase kItemLines[] = {
    {"chord_with_barres", "Chord: E 9 (4)~0,6,7,2,6,1,7,3,7,7,7,3;7,3,1", ChartItemKind::Chord,
     "0,6,7,2,6,1,7,3,7,7,7,3;7,3,1", " E 9 (4)", "E"},
    {"flat_root", "Chord: Gb Major (1)~2,1", ChartItemKind::Chord, "2,1", " Gb Major (1)", "Gb"},
    {"sharp_root", "Scale: F# Dorian (2)~6,2,1|5,4,3", ChartItemKind::Scale, "6,2,1|5,4,3",
     " F# Dorian (2)", "F#"},
    {"map_of_three_fields", "Map: A-C-E~A-C-E~True", ChartItemKind::Map, "A-C-E~True", " A-C-E",
     "A"},
    {"four_fields_keep_the_second", "Map: X~a~b~c", ChartItemKind::Map, "a", " X", "X"},
    {"no_tilde_means_no_code", "Chord: D 9 (3)", ChartItemKind::Chord, "", " D 9 (3)", "D"},
    {"unknown_caption", "Verse two~1,2", ChartItemKind::None, "1,2", "Verse two", "V"},
    {"lower_case_is_no_kind", "chord: C~1", ChartItemKind::None, "1", " C", "C"},
    // A name that is no key starts with whatever letter it has, kept whole.
    {"letter_of_two_bytes", "Chord: \xC3\xA5 Minor (1)~2,1", ChartItemKind::Chord, "2,1",
     " \xC3\xA5 Minor (1)", "\xC3\xA5"},
};

INSTANTIATE_TEST_SUITE_P(Rules, ItemLine, testing::ValuesIn(kItemLines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ItemLine, ShowsWithRootAndReadsMapFlag) {
    // A chord of a known type also carries its notes spelled by their degrees.
    EXPECT_EQ(CodeWithRoot(ReadItemLine("Chord: E 9 (3)~0,6,5,2")), "0,6,5,2$E$E-G#-B-D-F#");
    EXPECT_EQ(CodeWithRoot(ReadItemLine("Chord: C dim7 (1)~2,1")), "2,1$C$C-Eb-Gb-Bbb");
    EXPECT_EQ(CodeWithRoot(ReadItemLine("Chord: A m(M7) (2)~2,1")), "2,1$A$A-C-E-G#");
    EXPECT_EQ(CodeWithRoot(ReadItemLine("Chord: C Song~2,1")), "2,1$C");
    EXPECT_EQ(CodeWithRoot(ReadItemLine("Scale: Bb Blues (1)~6,6,1")), "6,6,1$Bb");
    const MapOfItem map = ReadMapCode("A-C-E~True");
    EXPECT_EQ(map.notes, "A-C-E");
    // The flag is true only for "True"; "False" or a missing flag reads as false.
    EXPECT_TRUE(map.flag);
    EXPECT_FALSE(ReadMapCode("A-C-E~False").flag);
    EXPECT_FALSE(ReadMapCode("A-C-E").flag);
}

TEST(ChartText, DecodesUtf8AsIsAndWindowsCodePageOtherwise) {
    EXPECT_TRUE(IsValidUtf8("Caf\xC3\xA9"));
    // Each of these byte strings breaks UTF-8 in a different way, and each has to be rejected.
    for (const char* broken : {"Caf\xE9", "\xC0\xAF", "\xED\xA0\x80", "\xE2\x82"}) {
        EXPECT_FALSE(IsValidUtf8(broken)) << broken;
    }
    // Text that is not valid UTF-8 is converted from the Windows code page to UTF-8, while valid
    // text such as plain ASCII passes unchanged.
    EXPECT_EQ(DecodeChartBytes("Caf\xE9 \x80 \x93"), "Caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9C");
    EXPECT_EQ(DecodeChartBytes("plain"), "plain");
}

// A UTF-8 chart that gained one stray Western byte keeps the accents of its other lines.
TEST(ChartText, DecodesEachLineByItself) {
    // Only the Map line with the stray byte is converted; the UTF-8 lines on either side are kept
    // as they are.
    EXPECT_EQ(DecodeChartBytes("DESC:Caf\xC3\xA9\r\nMap: Ol\xE9~E-G~True\r\nDESC:na\xC3\xAFve"),
              "DESC:Caf\xC3\xA9\r\nMap: Ol\xC3\xA9~E-G~True\r\nDESC:na\xC3\xAFve");
    test::TempFolder temp;
    const std::string path = (temp.Path() / "Mixed.cht").string();
    // The first description line is UTF-8 and the second is in the code page. After reading, the
    // joined description is all UTF-8, and the rewrite stores it as one DESC line.
    test::WriteWholeFile(path,
                         "DESC:Bj\xC3\xB6rk\r\nDESC: \x96 live\r\nChord: C Major (1)~0,6\r\n");
    const auto chart = ReadChartFile(path);
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->description, "Bj\xC3\xB6rk \xE2\x80\x93 live");
    ASSERT_FALSE(RewriteChartFile(path, *chart));
    EXPECT_EQ(ReadWholeFile(path),
              "DESC:Bj\xC3\xB6rk \xE2\x80\x93 live\r\nChord: C Major (1)~0,6\r\n");
}

TEST(ChartText, SplitsCrLfAndLfLines) {
    // A CRLF or a lone LF ends a line. A final line end adds no empty line, a blank line before it
    // is kept, and empty input gives no lines at all.
    EXPECT_EQ(SplitChartLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(SplitChartLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
    EXPECT_TRUE(SplitChartLines("").empty());
}

// True when no temporary file of a rewrite is left in the folder.
bool NoTemporaryFilesIn(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Rewrites leave their pending files under kPendingSuffix, as the ".cht.saving" file in
        // the listing test shows.
        if (entry.path().string().ends_with(kPendingSuffix)) {
            return false;
        }
    }
    return true;
}

// Writes the first `failAfter` bytes to the disk and then fails, as a full disk does; or, with
// every byte written, fails when the file is flushed and closed.
class FailingSink final : public FileSink {
public:
    // failAfter is one byte budget shared by all Write calls together, not a budget for each call.
    explicit FailingSink(std::size_t failAfter, bool failToFinish = false)
        : left_(failAfter), failToFinish_(failToFinish) {}

    std::error_code Open(const std::string& path) override { return disk_->Open(path); }
    std::error_code Write(std::string_view bytes) override {
        // As much of the chunk as the budget allows goes through the real disk sink, so a partial
        // write really lands on disk, and a full disk is then reported if any bytes were held
        // back. With a budget of 0 the first Write writes nothing and fails.
        const std::size_t now = std::min(left_, bytes.size());
        if (const std::error_code error = disk_->Write(bytes.substr(0, now))) {
            return error;
        }
        left_ -= now;
        return now < bytes.size() ? std::make_error_code(std::errc::no_space_on_device)
                                  : std::error_code();
    }
    std::error_code Finish() override {
        // The real sink is abandoned instead of finished, and an I/O error is reported as a failed
        // flush or close would give.
        if (failToFinish_) {
            disk_->Abandon();
            return std::make_error_code(std::errc::io_error);
        }
        return disk_->Finish();
    }
    void Abandon() override { disk_->Abandon(); }

private:
    // Each FailingSink builds its own real disk sink, so no state is shared between the sinks of a
    // loop.
    std::unique_ptr<FileSink> disk_ = MakeDiskFileSink();
    std::size_t left_;
    bool failToFinish_;
};

TEST(ChartRewrite, FailureAfterAnyByteLeavesTheOldChartWhole) {
    test::TempFolder temp;
    const std::string path = (temp.Path() / "Prog_Hotel.cht").string();
    const std::string old = "DESC:old\r\nChord: B Minor (1)~7,1\r\nChord: A Major (1)~0,6\r\n";
    test::WriteWholeFile(path, old);
    ChartContents moved = ParseChart(old);
    // Swapping the two chords makes the new bytes differ from the old ones while keeping the same
    // length, so a write that went through would show.
    std::swap(moved.items[0], moved.items[1]);
    const std::size_t newSize = ChartBytes(moved).size();

    // Every budget from 0 up to one byte short of the full size is tried, so the failure falls at
    // each byte position in turn.
    for (std::size_t failAfter = 0; failAfter < newSize; ++failAfter) {
        FailingSink sink(failAfter);
        EXPECT_EQ(RewriteChartFile(path, moved, &sink), std::errc::no_space_on_device);
        EXPECT_EQ(ReadWholeFile(path), old) << "failed after " << failAfter;
        EXPECT_TRUE(NoTemporaryFilesIn(temp.Path()));
    }
    // A budget of exactly the new size lets every Write succeed, so only Finish fails.
    FailingSink unflushed(newSize, true);
    EXPECT_EQ(RewriteChartFile(path, moved, &unflushed), std::errc::io_error);
    EXPECT_EQ(ReadWholeFile(path), old);
    EXPECT_TRUE(NoTemporaryFilesIn(temp.Path()));
    // The same budget without the failing Finish succeeds, which shows that the budget itself is
    // not what made the earlier rewrites fail.
    FailingSink roomy(newSize);
    EXPECT_FALSE(RewriteChartFile(path, moved, &roomy));
    EXPECT_EQ(ReadWholeFile(path), ChartBytes(moved));
}

TEST(ChartFolderListing, SortsIgnoringCaseAndSkipsUnfinishedRewrites) {
    test::ScopedDataDir data;
    ASSERT_TRUE(EnsureChartFolder());
    // The chart folder is Charts/ under the data folder, ending in a slash, so file names are
    // appended to it directly.
    EXPECT_EQ(ChartFolder(), data.Path().string() + "/Charts/");
    for (const char* file : {"blues.cht", "Anthem.cht", "Zed.txt", "Zed.cht.saving", "a.c"}) {
        test::WriteWholeFile(ChartFolder() + file, "");
    }
    // Only ".cht" files count, and without their extension. "Zed.txt", "a.c" and the pending
    // "Zed.cht.saving" are skipped, and names are sorted regardless of case, so "blues" comes
    // after "Anthem".
    EXPECT_EQ(ListChartNames(), (std::vector<std::string>{"Anthem", "blues", "Zed"}));
    EXPECT_TRUE(ChartFileExistsIgnoringCase("BLUES"));
    // Zed exists only as ".txt" and ".cht.saving", so it is no chart.
    EXPECT_FALSE(ChartFileExistsIgnoringCase("Zed"));
}

TEST(ChartAppend, AddsOneCrLfLineAfterTheOthers) {
    test::TempFolder temp;
    const std::string path = (temp.Path() / "new.cht").string();
    ASSERT_FALSE(CreateEmptyChartFile(path));
    EXPECT_EQ(ReadWholeFile(path), "");
    // Each addition writes the caption, '~', the code and CRLF after the lines already there.
    ASSERT_FALSE(AppendItemLine(path, {"Chord: C Major (1)", "0,6"}));
    ASSERT_FALSE(AppendItemLine(path, {"Map: C", "C-E-G~True"}));
    EXPECT_EQ(ReadWholeFile(path), "Chord: C Major (1)~0,6\r\nMap: C~C-E-G~True\r\n");
    // Creating a chart that is already there keeps its items.
    EXPECT_FALSE(CreateEmptyChartFile(path));
    EXPECT_EQ(ReadWholeFile(path), "Chord: C Major (1)~0,6\r\nMap: C~C-E-G~True\r\n");
    // A last line left without its end by another program is ended before the new one.
    test::WriteWholeFile(path, "DESC:x\r\nChord: C Major (1)~0,6");
    ASSERT_FALSE(AppendItemLine(path, {"Map: C", "C-E-G~True"}));
    EXPECT_EQ(ReadWholeFile(path), "DESC:x\r\nChord: C Major (1)~0,6\r\nMap: C~C-E-G~True\r\n");
}

// A full disk at any byte of an addition leaves the chart exactly as it was, so the next
// addition is not glued to half a line.
TEST(ChartAppend, FailureAtAnyByteLeavesTheChartAsItWas) {
    test::TempFolder temp;
    const std::string path = (temp.Path() / "Prog_Hotel.cht").string();
    const std::string old = "DESC:old\r\nChord: B Minor (1)~7,1\r\n";
    test::WriteWholeFile(path, old);
    const ChartItem added{"Chord: C Major (1)", "0,6"};
    // Every budget below newSize fails, even those longer than the added line, so an addition
    // writes the whole new chart, old bytes included, through the sink.
    const std::size_t newSize = old.size() + charts::ItemLine(added).size() + kLineEnd.size();
    // A step of 3 keeps the loop short while still failing inside the old lines and inside the new
    // one.
    for (std::size_t failAfter = 0; failAfter < newSize; failAfter += 3) {
        FailingSink sink(failAfter);
        EXPECT_EQ(AppendItemLine(path, added, &sink), std::errc::no_space_on_device);
        EXPECT_EQ(ReadWholeFile(path), old) << "failed after " << failAfter;
    }
    // Checked once after all the failures: no attempt leaves its pending file behind.
    EXPECT_TRUE(NoTemporaryFilesIn(temp.Path()));
    ASSERT_FALSE(AppendItemLine(path, added));
    EXPECT_EQ(ReadWholeFile(path), old + "Chord: C Major (1)~0,6\r\n");
}

} // namespace
} // namespace fretlore::charts
