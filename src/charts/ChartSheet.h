#pragma once

#include "charts/ChartFile.h"
#include "neck/NeckLabels.h"
#include "neck/Surface.h"

#include <string>
#include <vector>

// The chart sheet: every item of a chart as a fretboard grid, five to a row, each under its
// name; or the blank sheet of ten empty grids with a line above each for writing a chord name.
// The sheet is kept as drawing steps, so the window, the printer and a PDF all draw it sharp.
namespace fretlore::charts {

inline constexpr int kSheetWidth = 11300;
inline constexpr int kCellWidth = 1900;
inline constexpr int kCellsPerRow = 5;
inline constexpr int kRowHeight = 6000;
inline constexpr int kGridTopInCell = 200;
// A name of n characters starts 850 - 36 n to the right of its cell, roughly centred over the
// grid.
inline constexpr int kNameCentre = 850;
inline constexpr int kNameCharacterWidth = 36;
inline constexpr int kBlankSheetGrids = 10;
inline constexpr const char* kBlankNameLine = "_____________";
inline constexpr int kBlankNameLineLeft = 382;

// The sheet's font: the chart window's Tahoma 8.25.
FontSpec SheetFont();

// A surface that keeps only its picture: the hidden fretboard and the sheet draw on it.
class PictureSurface final : public Surface {
public:
    using Surface::Surface;

protected:
    void Paint(const DrawOp&) override {}
};

struct ChartSheet {
    std::string title; // "Prog_House Chart [16 Items]", or "Blank Chart"
    int itemCount = 0;
    int rows = 0;
    int height = kRowHeight; // one row keeps the starting height
    Picture picture;         // names and grids, white where the grids are
    // The title block of the printed pages; both empty on the blank sheet, whose lines stay free
    // for writing.
    std::string chartName;
    std::string description;
};

// The sheet of a chart's items, drawn through a hidden fretboard with the window's fret and
// string number switches, each grid mirrored for a left-handed player while the cells still run
// left to right. An item of no kind shows whatever the fretboard last held, under an empty name.
ChartSheet DrawChartSheet(const std::string& chartName, const ChartContents& chart,
                          NeckLabels labels);

ChartSheet DrawBlankSheet(NeckLabels labels);

// The left of a name written over a cell: 850 - 36 x its characters, from the cell's left.
int NameLeftInCell(const std::string& name);

// The drawing steps that start between `top` (included) and `bottom` (twips down the sheet),
// still in the sheet's own places.
Picture SheetBand(const ChartSheet& sheet, int top, int bottom);

// Printed pages hold two rows of grids each.
inline constexpr int kPageSheetHeight = 2 * kRowHeight;
int PageCount(const ChartSheet& sheet);

// Page layout, in twips of the printed page.
inline constexpr int kPageLeft = 1800;
inline constexpr int kPageSheetTop = 2980;

// "Fretlore - " and the program's web address, in bold over every page.
std::string PageHeader();

// The title block under the header: the chart's name on the first writing line, its
// description on the two lines below and, when it is longer, on in the box beside them.
inline constexpr int kTitleNameTop = 1400;
inline constexpr int kTitleLineTops[] = {1880, 2280};
inline constexpr int kTitleBoxTops[] = {1760, 1990, 2220};
inline constexpr int kTitleBoxInset = 100;
// What a character of the title block takes across the page, roughly: the name in 12 point
// bold, the description in the sheet's face.
inline constexpr int kTitleNameCharacterWidth = 150;
inline constexpr int kTitleCharacterWidth = 80;
FontSpec TitleNameFont();

// Draws page `page` (from 1) of the sheet on a printer page `pageWidth` twips wide: the
// header, the page number, the rule, three lines and a box for notes with the title block on
// them, and the page's two rows of grids.
void DrawSheetPage(Surface& page, int pageWidth, const ChartSheet& sheet, int pageNumber);

} // namespace fretlore::charts
