/*
 * Draws a chart's items, or ten empty grids, onto one tall sheet kept as drawing steps, then cuts
 * that sheet into printed pages. A hidden Fretboard draws each item in turn, and SheetWriter puts
 * the board's picture and the item's name into the next cell, five cells to a row, each row
 * kRowHeight tall. DrawSheetPage adds the header, rules, note box and title block, then copies the
 * steps that start within the page's two rows. The title block wraps the description over fixed
 * lines by counting characters and ends a cut text in "...".
 */
#include "charts/ChartSheet.h"

#include "Version.h"
#include "charts/ChartItem.h"
#include "charts/ChartNames.h"
#include "neck/Fretboard.h"
#include "neck/NeckGeometry.h"

#include <algorithm>

namespace fretlore::charts {

FontSpec SheetFont() {
    return FontSpec{"Tahoma", 8.25, false};
}

FontSpec TitleNameFont() {
    return FontSpec{"Tahoma", 12, true};
}

std::string PageHeader() {
    return std::string("Fretlore - ") + kProductWebAddress;
}

// Example: " E 9 (3)" has 8 characters, so it starts 850 - 36 × 8 = 562 twips into its cell.
int NameLeftInCell(const std::string& name) {
    return kNameCentre - kNameCharacterWidth * static_cast<int>(CharacterCount(name));
}

namespace {

// Rounds up: 11 cells take (11 + 4) / 5 = 3 rows, and 0 cells take 0 rows.
int RowsFor(int cells) {
    return (cells + kCellsPerRow - 1) / kCellsPerRow;
}

// An empty chart still gets one row's height, so the sheet is never zero tall.
int SheetHeightFor(int rows) {
    return kRowHeight * std::max(1, rows);
}

// Walks the sheet cell by cell, five to a row, and draws a name and the board's picture in
// each.
class SheetWriter {
public:
    explicit SheetWriter(int cells) : sheet_(kSheetWidth, SheetHeightFor(RowsFor(cells))) {}

    // The row moves on only when another cell is asked for. The first call gives the cell at 0,0,
    // and the sixth resets the column and starts the second row 6000 twips down.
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

    // An empty name writes nothing, so the cell of an item of no kind has no caption.
    void Name(int leftInCell, const std::string& name) {
        if (!name.empty()) {
            sheet_.Text(cellLeft_ + leftInCell, rowTop_, name, SheetFont(), kBlack);
        }
    }

    void Grid(const Picture& board) {
        // The grid sits kGridTopInCell below the row's top, under the name.
        sheet_.DrawPicture(cellLeft_, rowTop_ + kGridTopInCell, board);
    }

    // Chart name and description are left empty here; DrawChartSheet fills them afterwards, and
    // the blank sheet keeps them empty.
    ChartSheet Finish(std::string title, int items, int rows) {
        return ChartSheet{std::move(title), items, rows, sheet_.Height(), sheet_.Image(), {}, {}};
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
        // The substr counts skip "Map:" (4 characters) and "Scale:" or "Chord:" (6), which leaves
        // the untrimmed name with its leading blank.
        return item.caption.substr(4);
    }
    case ChartItemKind::Scale:
        board.WriteScale(CodeWithRoot(item));
        return item.caption.substr(6);
    case ChartItemKind::Chord:
        board.WriteChord(CodeWithRoot(item));
        return item.caption.substr(6);
    // Nothing is drawn, so the board keeps whatever the previous item left on it.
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
    // The board is cleared only here, before the first item, so a first item of no kind shows a
    // bare grid.
    board.Clear();
    SheetWriter writer(items);
    for (const ChartItem& item : chart.items) {
        const std::string name = DrawOnBoard(board, item);
        writer.NextCell();
        writer.Name(NameLeftInCell(name), name);
        // The image is taken after each item is drawn, so each cell holds the board as it stood
        // for that item.
        writer.Grid(board.Image());
    }
    ChartSheet sheet = writer.Finish(chartName + " Chart [" + std::to_string(items) + " Items]",
                                     items, RowsFor(items));
    sheet.chartName = chartName;
    sheet.description = chart.description;
    return sheet;
}

ChartSheet DrawBlankSheet(NeckLabels labels) {
    PictureSurface boardSurface(kNeckWidth, kNeckHeight);
    Fretboard board(boardSurface, labels);
    SheetWriter writer(kBlankSheetGrids);
    for (int grid = 0; grid < kBlankSheetGrids; ++grid) {
        // The board is cleared before every grid, so all ten cells show the bare board.
        board.Clear();
        writer.NextCell();
        writer.Name(kBlankNameLineLeft, kBlankNameLine);
        writer.Grid(board.Image());
    }
    return writer.Finish("Blank Chart", 0, RowsFor(kBlankSheetGrids));
}

int PageCount(const ChartSheet& sheet) {
    // Rounds up by the height of two rows: a 3-row sheet of 18000 twips takes (18000 + 11999) /
    // 12000 = 2 pages, and never fewer than 1.
    return std::max(1, (sheet.height + kPageSheetHeight - 1) / kPageSheetHeight);
}

Picture SheetBand(const ChartSheet& sheet, int top, int bottom) {
    Picture band;
    band.width = sheet.picture.width;
    band.height = sheet.picture.height;
    for (const DrawOp& op : sheet.picture.ops) {
        // Only a step's starting y1 decides which band holds it, so each step falls into exactly
        // one page's band; the band keeps the whole sheet's size.
        if (op.y1 >= top && op.y1 < bottom) {
            band.ops.push_back(op);
        }
    }
    return band;
}

namespace {

constexpr std::string_view kLeftOff = "...";

// The first `count` characters of a UTF-8 text.
std::string_view FirstCharacters(std::string_view utf8, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        if ((static_cast<unsigned char>(utf8[at]) & 0xC0) != 0x80) {
            // Stops at the lead byte of character count + 1, so the cut never splits a multibyte
            // character; a text with no more characters than count is returned whole.
            if (seen == count) {
                return utf8.substr(0, at);
            }
            ++seen;
        }
    }
    return utf8;
}

// A line of `width` characters that says more was left off.
std::string EndedAsCut(std::string_view line, std::size_t width) {
    // Width 10 leaves room 7, so seven characters and "..." make ten; a width of 3 or less leaves
    // room 0 and only "..." remains.
    const std::size_t room = width > kLeftOff.size() ? width - kLeftOff.size() : 0;
    std::string cut(FirstCharacters(line, std::min(room, CharacterCount(line))));
    return cut + std::string(kLeftOff);
}

std::string CutToWidth(std::string_view text, std::size_t width) {
    return CharacterCount(text) <= width ? std::string(text) : EndedAsCut(text, width);
}

// Splits on blanks and tabs only and drops empty words, so a run of blanks becomes one blank in
// the wrapped lines.
std::vector<std::string> WordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if (c == ' ' || c == '\t') {
            if (!word.empty()) {
                words.push_back(std::move(word));
                word.clear();
            }
        } else {
            word += c;
        }
    }
    if (!word.empty()) {
        words.push_back(std::move(word));
    }
    return words;
}

// Fills lines of the given widths (in characters) with the words of a description, in order;
// a word longer than a whole line is broken. When words are left over, the last line ends in
// "...", so a cut description never reads as complete.
std::vector<std::string> WrapWords(std::string_view text, const std::vector<std::size_t>& widths) {
    std::vector<std::string> words = WordsOf(text);
    std::vector<std::string> lines;
    std::size_t next = 0;
    for (const std::size_t width : widths) {
        if (next == words.size()) {
            break;
        }
        std::string line;
        while (next < words.size()) {
            // The joining blank is counted only once the line already holds a word.
            const std::size_t used = CharacterCount(line) + (line.empty() ? 0 : 1);
            if (used + CharacterCount(words[next]) <= width) {
                line += line.empty() ? "" : " ";
                line += words[next++];
            } else if (line.empty()) {
                const std::string_view head = FirstCharacters(words[next], width);
                line = head;
                words[next].erase(0, head.size());
                break;
            } else {
                break;
            }
        }
        lines.push_back(std::move(line));
    }
    // When words are left after the last width, the last line is cut to its own width with "..."
    // added, so "..." may replace its final characters.
    if (next < words.size() && !lines.empty()) {
        lines.back() = EndedAsCut(lines.back(), widths[lines.size() - 1]);
    }
    return lines;
}

// Turns twips into characters and never answers fewer than four, so EndedAsCut always keeps at
// least one character before "..."; 4320 twips at 80 per character gives 54.
std::size_t CharactersAcross(int twips, int characterWidth) {
    return static_cast<std::size_t>(
        std::max(kLeftOff.size() + 1, static_cast<std::size_t>(std::max(0, twips)) /
                                          static_cast<std::size_t>(characterWidth)));
}

void DrawTitleBlock(Surface& page, int pageWidth, const ChartSheet& sheet) {
    const int lineWidth = pageWidth / 2 - kPageLeft;
    if (!sheet.chartName.empty()) {
        page.Text(
            kPageLeft, kTitleNameTop,
            CutToWidth(sheet.chartName, CharactersAcross(lineWidth, kTitleNameCharacterWidth)),
            TitleNameFont(), kBlack);
    }
    struct Place {
        int left;
        int top;
    };
    std::vector<Place> places;
    std::vector<std::size_t> widths;
    for (const int top : kTitleLineTops) {
        places.push_back({kPageLeft, top});
        widths.push_back(CharactersAcross(lineWidth, kTitleCharacterWidth));
    }
    // Matches the box that DrawSheetPage draws from pageWidth / 2 + 200 to pageWidth - 600, with
    // kTitleBoxInset kept clear at both sides.
    const int boxLeft = pageWidth / 2 + 200 + kTitleBoxInset;
    const int boxWidth = pageWidth - 600 - kTitleBoxInset - boxLeft;
    for (const int top : kTitleBoxTops) {
        places.push_back({boxLeft, top});
        widths.push_back(CharactersAcross(boxWidth, kTitleCharacterWidth));
    }
    // The two left lines come first in places and widths, then the three box lines, so the wrap
    // fills the left lines before running on into the box.
    const std::vector<std::string> lines = WrapWords(sheet.description, widths);
    for (std::size_t line = 0; line < lines.size(); ++line) {
        page.Text(places[line].left, places[line].top, lines[line], SheetFont(), kBlack);
    }
}

} // namespace

void DrawSheetPage(Surface& page, int pageWidth, const ChartSheet& sheet, int pageNumber) {
    FontSpec bold = SheetFont();
    bold.bold = true;
    page.Text(kPageLeft, 960, PageHeader(), bold, kBlack);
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
    DrawTitleBlock(page, pageWidth, sheet);

    // The page shows its own two rows; the next rows start the next page rather than being cut
    // through at the paper's edge.
    const int bandTop = kPageSheetHeight * (pageNumber - 1);
    // Page n takes sheet twips from 12000 × (n - 1): page 2 takes 12000 to 24000 and is drawn
    // 12000 twips higher, so its first row lands at kPageSheetTop.
    Picture band = SheetBand(sheet, bandTop, bandTop + kPageSheetHeight);
    // The picture's height becomes that of one band, so the page draws only its own two rows.
    band.height = kPageSheetHeight;
    page.DrawPicture(kPageLeft, kPageSheetTop - bandTop, band);
}

} // namespace fretlore::charts
