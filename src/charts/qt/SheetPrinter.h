#pragma once

#include "charts/ChartSheet.h"

#include <QImage>
#include <QString>

class QPagedPaintDevice;

namespace fretlore::charts {

// Prints the sheet on a printer or PDF device, two rows of grids a page, each page under the
// header, rules and box. Answers the number of pages, or 0 when the device could not be
// painted on.
int PrintSheet(QPagedPaintDevice& device, const ChartSheet& sheet);

// Writes the printed pages as a PDF file (A4). Answers an empty text, or what went wrong.
QString WriteSheetPdf(const ChartSheet& sheet, const QString& pdfPath);

// The sheet as the chart window shows it: white, with the names and grids, at the screen's
// scale times `pixelRatio`.
QImage RenderSheetImage(const ChartSheet& sheet, double pixelRatio = 1.0);

} // namespace fretlore::charts
