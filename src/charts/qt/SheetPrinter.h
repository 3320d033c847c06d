#pragma once

#include "charts/ChartSheet.h"

#include <QRect>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPainter;

namespace fretlore::charts {

// Called after each printed page, so a long chart can let its windows repaint meanwhile.
using PageDone = std::function<void()>;

// Prints the sheet on a printer or PDF device, two rows of grids a page, each page under the
// header, rules and box. Answers the number of pages, or 0 when the device could not be
// painted on.
int PrintSheet(QPagedPaintDevice& device, const ChartSheet& sheet, const PageDone& pageDone = {});

// Writes the printed pages as a PDF file (A4). Answers an empty text, or what went wrong.
QString WriteSheetPdf(const ChartSheet& sheet, const QString& pdfPath,
                      const PageDone& pageDone = {});

// Paints the part of the sheet inside `pixels` (fifteen twips a pixel unless the chart window
// is zoomed) on white. Only the rows that reach into it are drawn, so a sheet of a thousand
// grids costs no more to show, in time or memory, than one of five.
void PaintSheetRegion(QPainter& painter, const ChartSheet& sheet, const QRect& pixels,
                      double pixelsPerTwip = 1.0 / 15);

} // namespace fretlore::charts
