/*
 * Checks the chart sheet built by DrawChartSheet and DrawBlankSheet, and the printed pages that
 * DrawSheetPage cuts from it. A sheet is one Picture of recorded DrawOps. The helpers here pick
 * fills, matching texts or a text at an exact spot out of that picture. The tests compare those
 * positions in twips with the grid layout: five cells 1900 apart, rows 6000 deep, and each grid
 * 200 below its name. The page tests replay a sheet onto a RecordingSurface one page at a time,
 * two rows to a page, and check the header, rules, box and title block drawn around the grids.
 */
#include "charts/ChartSheet.h"

#include "Version.h"
#include "neck/RecordingSurface.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace fretlore::charts {
namespace {

// Builds a chart of the given number of identical chord items, so that between tests only the
// count changes; a count of zero or less leaves the chart empty.
ChartContents ChartOf(int items) {
    ChartContents chart;
    for (int i = 0; i < items; ++i) {
        chart.items.push_back({"Chord: E 9 (3)", "0,6,5,2,6,3,4,1,7,4,0,6"});
    }
    return chart;
}

// A drawn op's top-left corner, compared as a pair so that a failed EXPECT_EQ prints both
// coordinates together.
struct Place {
    int x;
    int y;
    friend bool operator==(const Place&, const Place&) = default;
};

// Where the grids stand: each board picture starts with the fill that erased the board.
std::vector<Place> GridPlaces(const Picture& picture) {
    // Fills are collected in drawing order, so the list follows the cells as the sheet draws them:
    // left to right, then row by row.
    std::vector<Place> places;
    for (const DrawOp& op : picture.ops) {
        if (op.kind == DrawOp::Kind::Fill) {
            places.push_back({op.x1, op.y1});
        }
    }
    return places;
}

// Returns pointers into picture.ops, which stay valid only while that picture lives unchanged.
// Matches keep drawing order, and the text must be equal in full, leading blank included.
std::vector<const DrawOp*> TextsReading(const Picture& picture, const std::string& text) {
    std::vector<const DrawOp*> found;
    for (const DrawOp& op : picture.ops) {
        if (op.kind == DrawOp::Kind::Text && op.text == text) {
            found.push_back(&op);
        }
    }
    return found;
}

// Seven items fill a row of five and two cells of the next, so rows is 2 and height is 2 x 6000.
// Each grid's fill stands 200 below its row top and 1900 right of the previous cell, so the sixth
// grid starts at 0, 6000 + 200.
TEST(ChartSheet, FiveGridsARowUnderCentredNames) {
    const ChartSheet sheet = DrawChartSheet("Blues", ChartOf(7), NeckLabels{});
    EXPECT_EQ(sheet.title, "Blues Chart [7 Items]");
    EXPECT_EQ(sheet.rows, 2);
    EXPECT_EQ(sheet.height, 12000);
    EXPECT_EQ(GridPlaces(sheet.picture), (std::vector<Place>{{0, 200},
                                                             {1900, 200},
                                                             {3800, 200},
                                                             {5700, 200},
                                                             {7600, 200},
                                                             {0, 6200},
                                                             {1900, 6200}}));
    // " E 9 (3)" keeps its leading blank: eight characters, so 850 - 36 x 8 = 562.
    const auto names = TextsReading(sheet.picture, " E 9 (3)");
    ASSERT_EQ(names.size(), 7u);
    // names[6] is the seventh name, in the second cell of row two, so its left is 1900 + 562 and
    // its top is the row top, 6000.
    EXPECT_EQ((Place{names[0]->x1, names[0]->y1}), (Place{562, 0}));
    EXPECT_EQ((Place{names[6]->x1, names[6]->y1}), (Place{1900 + 562, 6000}));
    EXPECT_EQ(names[0]->font, SheetFont());
}

// The three items are a Map, a Scale and an item with no kind prefix. The first two must each draw
// their own name exactly once; the third is compared op for op with the second.
TEST(ChartSheet, EachKindDrawsItsOwnGridAndNoKindRepeatsTheLast) {
    ChartContents chart;
    chart.items = {{"Map: A-C-E", "A-C-E~True"},
                   {"Scale: A Minor Pentatonic (1)", "6,5,1|6,8,4|5,5,1|5,7,3"},
                   {"Verse", "anything"}};
    const ChartSheet sheet = DrawChartSheet("Mixed", chart, NeckLabels{});
    EXPECT_EQ(TextsReading(sheet.picture, " A-C-E").size(), 1u);
    EXPECT_EQ(TextsReading(sheet.picture, " A Minor Pentatonic (1)").size(), 1u);

    // The third cell is the scale's grid again, moved one cell to the right.
    std::vector<std::vector<DrawOp>> cells(3);
    for (const DrawOp& op : sheet.picture.ops) {
        // Names stand at y 0 and grids start at 200, so the y test and the Text filter keep only
        // grid drawing. x / kCellWidth picks the cell, clamped to 2 so that an op reaching past
        // the third cell's left still counts as the third's.
        if (op.y1 >= 200 && op.kind != DrawOp::Kind::Text) {
            cells[static_cast<std::size_t>(std::min(op.x1 / kCellWidth, 2))].push_back(op);
        }
    }
    ASSERT_EQ(cells[1].size(), cells[2].size());
    for (std::size_t i = 0; i < cells[1].size(); ++i) {
        DrawOp moved = cells[1][i];
        moved.x1 += kCellWidth;
        // A line has two x coordinates and both must move; the other kinds are shifted by x1
        // alone.
        if (moved.kind == DrawOp::Kind::Line) {
            moved.x2 += kCellWidth;
        }
        EXPECT_EQ(moved, cells[2][i]);
    }
    // The map's cell must hold some drawing, so a map item is drawn and not skipped.
    EXPECT_NE(cells[0].size(), 0u);
}

// Ten empty grids in two rows of five fit on one page. Each grid's name line is 13 underscores, so
// the same centring gives 850 - 36 x 13 = 382, and the tenth grid's line sits in cell 4 of row
// two, at 4 x 1900 + 382, 6000.
TEST(ChartSheet, BlankSheetHasTwoRowsOfLinedGrids) {
    const ChartSheet sheet = DrawBlankSheet(NeckLabels{});
    EXPECT_EQ(sheet.title, "Blank Chart");
    EXPECT_EQ(sheet.height, 12000);
    EXPECT_EQ(PageCount(sheet), 1);
    const auto lines = TextsReading(sheet.picture, "_____________");
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ((Place{lines[9]->x1, lines[9]->y1}), (Place{4 * 1900 + 382, 6000}));
    EXPECT_EQ(GridPlaces(sheet.picture).size(), 10u);
}

// Returns the last text op whose top-left is exactly (left, top), or null. A text drawn later at
// the same spot wins over an earlier one.
const DrawOp* TextAt(const Picture& picture, int left, int top) {
    const DrawOp* found = nullptr;
    for (const DrawOp& op : picture.ops) {
        if (op.kind == DrawOp::Kind::Text && op.x1 == left && op.y1 == top) {
            found = &op;
        }
    }
    return found;
}

// A left-handed guitarist's sheet: every grid is mirrored, string 6 on the right, while the
// cells still run left to right under names that read as before.
TEST(ChartSheet, LeftHandedSheetMirrorsEachGridButNotTheNamesOrTheOrder) {
    ChartContents chart;
    chart.items = {{"Chord: C Major (1)", "0,6,3,3,2,2,0,0,1,1,0,0$C"},
                   {"Chord: E 9 (3)", "0,6,5,2,6,3,4,1,7,4,0,6"}};
    const ChartSheet right = DrawChartSheet("Hands", chart, NeckLabels{});
    // Both sheets come from the same chart and differ only in the labels passed in.
    const ChartSheet left = DrawChartSheet("Hands", chart, NeckLabels{true, true, true});
    // Mirroring stays inside each grid: the fills that open the grids, and the names above them,
    // stand at the same places in both sheets.
    EXPECT_EQ(GridPlaces(left.picture), GridPlaces(right.picture));
    for (const char* name : {" C Major (1)", " E 9 (3)"}) {
        const auto leftName = TextsReading(left.picture, name);
        const auto rightName = TextsReading(right.picture, name);
        ASSERT_EQ(leftName.size(), 1u);
        ASSERT_EQ(rightName.size(), 1u);
        EXPECT_EQ((Place{leftName[0]->x1, leftName[0]->y1}),
                  (Place{rightName[0]->x1, rightName[0]->y1}));
    }
    // In the first grid (200 twips down the sheet) string 6's muted " x" stands over its line
    // at 1550, string 5's " 3" at 1300 and string 1's open " 0" at 300.
    const DrawOp* muted = TextAt(left.picture, 1470, 190);
    // Each of these texts starts 80 left of its string line and 10 above the grid's top: string 6
    // at 1550 gives 1470, string 5 at 1300 gives 1220, and string 1 at 300 gives 220.
    ASSERT_NE(muted, nullptr);
    EXPECT_EQ(muted->text, " x");
    ASSERT_NE(TextAt(left.picture, 1220, 790), nullptr);
    EXPECT_EQ(TextAt(left.picture, 1220, 790)->text, " 3");
    EXPECT_EQ(TextAt(left.picture, 220, 190)->text, " 0");
    // At the spot where the left-handed sheet shows string 6's muted mark, the right-handed sheet
    // shows an open " 0", so the strings have swapped sides.
    EXPECT_EQ(TextAt(right.picture, 1470, 190)->text, " 0");

    // A blank left-handed sheet numbers its strings 1 to 6 from the left.
    const ChartSheet blank = DrawBlankSheet(NeckLabels{true, true, true});
    EXPECT_EQ(TextAt(blank.picture, 270, 5370)->text, "1");
    EXPECT_EQ(TextAt(blank.picture, 1500, 5370)->text, "6");
}

// One row of the table: the items going in, and the rows, height in twips and page count the sheet
// must report.
struct PagesCase {
    int items;
    int rows;
    int height;
    int pages;
};

class SheetPages : public testing::TestWithParam<PagesCase> {};

// Rows are items / 5 rounded up, each 6000 deep, yet an empty chart still reports one row's
// height. Pages hold two rows each, rounded up, with at least one page; for 11 items that gives 3
// rows, 18000 and 2 pages.
TEST_P(SheetPages, TwoRowsToAPage) {
    const ChartSheet sheet = DrawChartSheet("C", ChartOf(GetParam().items), NeckLabels{});
    EXPECT_EQ(sheet.rows, GetParam().rows);
    EXPECT_EQ(sheet.height, GetParam().height);
    EXPECT_EQ(PageCount(sheet), GetParam().pages);
}

INSTANTIATE_TEST_SUITE_P(Items, SheetPages,
                         testing::Values(PagesCase{0, 0, 6000, 1}, PagesCase{3, 1, 6000, 1},
                                         PagesCase{6, 2, 12000, 1}, PagesCase{10, 2, 12000, 1},
                                         PagesCase{11, 3, 18000, 2}, PagesCase{16, 4, 24000, 2},
                                         PagesCase{21, 5, 30000, 3}, PagesCase{25, 5, 30000, 3}));

TEST(SheetPage, HeaderRulesBoxAndOnlyThePagesOwnRows) {
    const ChartSheet sheet = DrawChartSheet("Long", ChartOf(11), NeckLabels{});
    // 11906 by 16838 twips is the A4 page used by every page test here.
    constexpr int kWidth = 11906;
    RecordingSurface first(kWidth, 16838);
    DrawSheetPage(first, kWidth, sheet, 1);
    // The bold header starts at 1800, 960; the page number stands at kWidth - 700, 1000; and a
    // rule under both runs from 1800 to that same right edge at 1160.
    const DrawOp* header = first.TextAt(1800, 960);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->text, std::string("Fretlore - ") + kProductWebAddress);
    EXPECT_TRUE(header->font.bold);
    ASSERT_NE(first.TextAt(kWidth - 700, 1000), nullptr);
    EXPECT_EQ(first.TextAt(kWidth - 700, 1000)->text, "1");

    const std::vector<DrawOp> lines = first.Shown(DrawOp::Kind::Line);
    const auto hasLine = [&](int x1, int y1, int x2, int y2) {
        return std::any_of(lines.begin(), lines.end(), [&](const DrawOp& op) {
            return op.x1 == x1 && op.y1 == y1 && op.x2 == x2 && op.y2 == y2;
        });
    };
    EXPECT_TRUE(hasLine(1800, 1160, kWidth - 700, 1160));
    // Three writing lines at 1700, 2100 and 2500 run from 1800 to the page middle. The box starts
    // 200 past the middle, with its top edge drawn left to right and its bottom edge right to
    // left.
    for (const int y : {1700, 2100, 2500}) {
        EXPECT_TRUE(hasLine(1800, y, kWidth / 2, y)) << y;
    }
    EXPECT_TRUE(hasLine(kWidth / 2 + 200, 1700, kWidth - 600, 1700));
    EXPECT_TRUE(hasLine(kWidth - 600, 2500, kWidth / 2 + 200, 2500));
    // Page 1 carries rows one and two, so 10 names, and its first name is the sheet's 562 moved
    // right by 1800 and down to 2980. Page 2 carries only row three's single item, at the same
    // top.
    EXPECT_EQ(first.TextsReading(" E 9 (3)").size(), 10u);
    EXPECT_NE(first.TextAt(1800 + 562, 2980), nullptr);

    RecordingSurface second(kWidth, 16838);
    DrawSheetPage(second, kWidth, sheet, 2);
    EXPECT_EQ(second.TextAt(kWidth - 700, 1000)->text, "2");
    ASSERT_EQ(second.TextsReading(" E 9 (3)").size(), 1u);
    EXPECT_NE(second.TextAt(1800 + 562, 2980), nullptr);
}

// Every page carries the chart's name on the first writing line and its description on the
// two below; a description too long for them goes on in the box, and what still does not fit
// is cut with "...". The blank sheet leaves the lines free for writing.
TEST(SheetPage, TitleBlockNamesTheChartAndItsDescription) {
    constexpr int kWidth = 11906; // A4: the lines end at 5953, the box runs 6153 to 11306
    ChartContents chart = ChartOf(11);
    chart.description = "Shuffle feel, capo 2";
    const ChartSheet sheet = DrawChartSheet("Prog_Blues_1", chart, NeckLabels{});
    // Both pages of the 11-item chart repeat the block. The name is bold and larger than the
    // sheet's font, and the short description fills only the first writing line.
    for (const int pageNumber : {1, 2}) {
        RecordingSurface page(kWidth, 16838);
        DrawSheetPage(page, kWidth, sheet, pageNumber);
        const DrawOp* name = page.TextAt(kPageLeft, kTitleNameTop);
        ASSERT_NE(name, nullptr) << pageNumber;
        EXPECT_EQ(name->text, "Prog_Blues_1");
        EXPECT_TRUE(name->font.bold);
        EXPECT_GT(name->font.points, SheetFont().points);
        const DrawOp* description = page.TextAt(kPageLeft, kTitleLineTops[0]);
        ASSERT_NE(description, nullptr);
        EXPECT_EQ(description->text, "Shuffle feel, capo 2");
        EXPECT_EQ(page.TextAt(kPageLeft, kTitleLineTops[1]), nullptr);
    }

    // Words are never split between lines; a cut description says so.
    std::string words;
    // Eighty numbered words give a description far longer than the three lines and the box
    // together.
    for (int i = 0; i < 80; ++i) {
        words += "strum" + std::to_string(i) + " ";
    }
    chart.description = words;
    const ChartSheet wordy = DrawChartSheet("Wordy", chart, NeckLabels{});
    RecordingSurface page(kWidth, 16838);
    DrawSheetPage(page, kWidth, wordy, 1);
    std::string printed;
    // Every line must fit between kPageLeft and the page middle at kTitleCharacterWidth per
    // character. Lines are gathered in reading order, writing lines first and then the box, joined
    // by blanks.
    for (const int top : kTitleLineTops) {
        const DrawOp* line = page.TextAt(kPageLeft, top);
        ASSERT_NE(line, nullptr) << top;
        EXPECT_LE(line->text.size() * kTitleCharacterWidth, std::size_t{kWidth / 2 - kPageLeft});
        printed += line->text + " ";
    }
    const int boxText = kWidth / 2 + 200 + kTitleBoxInset;
    for (const int top : kTitleBoxTops) {
        const DrawOp* line = page.TextAt(boxText, top);
        ASSERT_NE(line, nullptr) << top;
        printed += line->text + " ";
    }
    // Dropping the trailing "... " (four characters) must leave a start of the original words.
    // That holds only if no word was split across lines or skipped before the cut.
    EXPECT_TRUE(words.starts_with(printed.substr(0, printed.size() - 4))) << printed;
    EXPECT_TRUE(printed.ends_with("... ")) << printed;

    // The blank sheet prints no name and no description, so the lines stay empty.
    RecordingSurface blank(kWidth, 16838);
    DrawSheetPage(blank, kWidth, DrawBlankSheet(NeckLabels{}), 1);
    EXPECT_EQ(blank.TextAt(kPageLeft, kTitleNameTop), nullptr);
    EXPECT_EQ(blank.TextAt(kPageLeft, kTitleLineTops[0]), nullptr);
}

// A name too long for its line is cut with "..." rather than wrapped. A 200-character word with no
// blank to break at is cut into full lines, each holding as many characters as fit.
TEST(SheetPage, LongNamesAndUnbrokenWordsStayOnTheirLines) {
    constexpr int kWidth = 11906;
    ChartContents chart = ChartOf(1);
    chart.description = std::string(200, 'x');
    const ChartSheet sheet =
        DrawChartSheet("Gänsehaut in E-Dur und Moll, lange Fassung", chart, NeckLabels{});
    RecordingSurface page(kWidth, 16838);
    DrawSheetPage(page, kWidth, sheet, 1);
    const DrawOp* name = page.TextAt(kPageLeft, kTitleNameTop);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text, "Gänsehaut in E-Dur und M...");
    // across is how many title characters fit between kPageLeft and the page middle; both writing
    // lines must carry exactly that many.
    const std::size_t across = (kWidth / 2 - kPageLeft) / kTitleCharacterWidth;
    EXPECT_EQ(page.TextAt(kPageLeft, kTitleLineTops[0])->text, std::string(across, 'x'));
    EXPECT_EQ(page.TextAt(kPageLeft, kTitleLineTops[1])->text, std::string(across, 'x'));
}

} // namespace
} // namespace fretlore::charts
