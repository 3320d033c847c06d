#include "charts/ChartSheet.h"

#include "charts/ChartItem.h"
#include "charts/ChartNames.h"
#include "neck/Fretboard.h"
#include "neck/NeckGeometry.h"

#include <algorithm>

namespace fretlore::charts {

FontSpec SheetFont() {
    return FontSpec{"Tahoma", 8.25, false};
}

int NameLeftInCell(const std::string& name) {
    return kNameCentre - kNameCharacterWidth * static_cast<int>(CharacterCount(name));
}

namespace {

int RowsFor(int cells) {
    return (cells + kCellsPerRow - 1) / kCellsPerRow;
}

int SheetHeightFor(int rows) {
    return kRowHeight * std::max(1, rows);
}

// Walks the sheet cell by cell, five to a row, and draws a name and the board's picture in
// each.
class SheetWriter {
public:
    explicit SheetWriter(int cells) : sheet_(kSheetWidth, SheetHeightFor(RowsFor(cells))) {}

    void NextCell() {
        if (cellsInRow_ == kCellsPerRow) {
            cellsInRow_ = 0;
            column_ = 0;
            rowTop_ += kRowHeight;
        }
        cellLeft_ = kCellWidth * column_;
        ++column_;
        ++cellsInRow_;
    }

    void Name(int leftInCell, const std::string& name) {
        if (!name.empty()) {
            sheet_.Text(cellLeft_ + leftInCell, rowTop_, name, SheetFont(), kBlack);
        }
    }

    void Grid(const Picture& board) {
        sheet_.DrawPicture(cellLeft_, rowTop_ + kGridTopInCell, board);
    }

    ChartSheet Finish(std::string title, int items, int rows) {
        return ChartSheet{std::move(title), items, rows, sheet_.Height(), sheet_.Image()};
    }

private:
    PictureSurface sheet_;
    int cellsInRow_ = 0;
    int column_ = 0;
    int rowTop_ = 0;
    int cellLeft_ = 0;
};

// Draws one item on the board and answers the name to write over its grid.
std::string DrawOnBoard(Fretboard& board, const ChartItem& item) {
    switch (KindOfCaption(item.caption)) {
    case ChartItemKind::Map: {
        const MapOfItem map = ReadMapCode(item.code);
        board.MapNotes(map.notes, map.flag, true);
        return item.caption.substr(4);
    }
    case ChartItemKind::Scale:
        board.WriteScale(CodeWithRoot(item));
        return item.caption.substr(6);
    case ChartItemKind::Chord:
        board.WriteChord(CodeWithRoot(item));
        return item.caption.substr(6);
    case ChartItemKind::None:
        break;
    }
    return {};
}

} // namespace

ChartSheet DrawChartSheet(const std::string& chartName, const ChartContents& chart,
                          NeckLabels labels) {
    const int items = static_cast<int>(chart.items.size());
    PictureSurface boardSurface(kNeckWidth, kNeckHeight);
    Fretboard board(boardSurface, labels);
    board.Clear();
    SheetWriter writer(items);
    for (const ChartItem& item : chart.items) {
        const std::string name = DrawOnBoard(board, item);
        writer.NextCell();
        writer.Name(NameLeftInCell(name), name);
        writer.Grid(board.Image());
    }
    return writer.Finish(chartName + " Chart [" + std::to_string(items) + " Items]", items,
                         RowsFor(items));
}

ChartSheet DrawBlankSheet(NeckLabels labels) {
    PictureSurface boardSurface(kNeckWidth, kNeckHeight);
    Fretboard board(boardSurface, labels);
    SheetWriter writer(kBlankSheetGrids);
    for (int grid = 0; grid < kBlankSheetGrids; ++grid) {
        board.Clear();
        writer.NextCell();
        writer.Name(kBlankNameLineLeft, kBlankNameLine);
        writer.Grid(board.Image());
    }
    return writer.Finish("Blank Chart", 0, RowsFor(kBlankSheetGrids));
}

int PageCount(const ChartSheet& sheet) {
    return std::max(1, (sheet.height + kPageSheetHeight - 1) / kPageSheetHeight);
}

Picture SheetBand(const ChartSheet& sheet, int top, int bottom) {
    Picture band;
    band.width = sheet.picture.width;
    band.height = sheet.picture.height;
    for (const DrawOp& op : sheet.picture.ops) {
        if (op.y1 >= top && op.y1 < bottom) {
            band.ops.push_back(op);
        }
    }
    return band;
}

void DrawSheetPage(Surface& page, int pageWidth, const ChartSheet& sheet, int pageNumber) {
    FontSpec bold = SheetFont();
    bold.bold = true;
    page.Text(kPageLeft, 960, kPageHeader, bold, kBlack);
    page.Text(pageWidth - 700, 1000, std::to_string(pageNumber), SheetFont(), kBlack);

    page.Line(kPageLeft, 1160, pageWidth - 700, 1160, kBlack);
    for (const int y : {1700, 2100, 2500}) {
        page.Line(kPageLeft, y, pageWidth / 2, y, kBlack);
    }
    const int boxLeft = pageWidth / 2 + 200;
    const int boxRight = pageWidth - 600;
    page.Line(boxLeft, 1700, boxRight, 1700, kBlack);
    page.Line(boxRight, 1700, boxRight, 2500, kBlack);
    page.Line(boxRight, 2500, boxLeft, 2500, kBlack);
    page.Line(boxLeft, 2500, boxLeft, 1700, kBlack);

    // The page shows its own two rows; the next rows start the next page rather than being cut
    // through at the paper's edge.
    const int bandTop = kPageSheetHeight * (pageNumber - 1);
    Picture band = SheetBand(sheet, bandTop, bandTop + kPageSheetHeight);
    band.height = kPageSheetHeight;
    page.DrawPicture(kPageLeft, kPageSheetTop - bandTop, band);
}

} // namespace fretlore::charts
