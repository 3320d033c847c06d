#include "charts/qt/SheetPrinter.h"

#include "common/FileReplace.h"
#include "common/Twips.h"
#include "neck/qt/PainterSurface.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>

namespace fretlore::charts {

namespace {
// Twips on a device of any resolution: a printer page is drawn as finely as it prints.
TwipsPlacement PlacementOn(const QPaintDevice& device) {
    return TwipsPlacement{device.logicalDpiX() / 1440.0, QPointF(0, 0)};
}
} // namespace

int PrintSheet(QPagedPaintDevice& device, const ChartSheet& sheet, const PageDone& pageDone) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return 0;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The printer's scale width: the printable width in twips.
    const int pageWidth =
        static_cast<int>(std::lround(device.width() * 1440.0 / device.logicalDpiX()));
    const int pageHeight =
        static_cast<int>(std::lround(device.height() * 1440.0 / device.logicalDpiY()));
    const int pages = PageCount(sheet);
    for (int page = 1; page <= pages; ++page) {
        PainterSurface surface(painter, PlacementOn(device), pageWidth, pageHeight);
        DrawSheetPage(surface, pageWidth, sheet, page);
        if (pageDone) {
            pageDone();
        }
        if (page < pages && !device.newPage()) {
            painter.end();
            return 0;
        }
    }
    painter.end();
    return pages;
}

QString WriteSheetPdf(const ChartSheet& sheet, const QString& pdfPath, const PageDone& pageDone) {
    // The sheet is printed whole into memory first and then replaces the file at once, so a
    // full disk or a crash on the way leaves the old sheet as it was, never a sheet without
    // its end.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setCreator(QStringLiteral("Fretlore Pro"));
        pdf.setTitle(QString::fromStdString(sheet.title));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(1200);
        if (PrintSheet(pdf, sheet, pageDone) == 0) {
            return QCoreApplication::translate("SheetPrinter",
                                               "the sheet for %1 could not be printed")
                .arg(pdfPath);
        }
    }
    if (const std::error_code error = ReplaceFileAtomically(
            pdfPath.toStdString(), std::string_view(bytes.constData(), bytes.size()))) {
        return QCoreApplication::translate("SheetPrinter", "the file %1 could not be written: %2")
            .arg(pdfPath, QString::fromStdString(error.message()));
    }
    return {};
}

void PaintSheetRegion(QPainter& painter, const ChartSheet& sheet, const QRect& pixels,
                      double pixelsPerTwip) {
    painter.fillRect(pixels, Qt::white);
    // A step belongs to the row it starts in but may reach into the next: a row either side.
    const int top = static_cast<int>(pixels.top() / pixelsPerTwip) - kRowHeight;
    const int bottom = static_cast<int>((pixels.bottom() + 1) / pixelsPerTwip) + kRowHeight;
    painter.save();
    painter.setClipRect(pixels);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const DrawOp& op : sheet.picture.ops) {
        if (op.y1 >= top && op.y1 < bottom) {
            PaintDrawOp(painter, op, TwipsPlacement{pixelsPerTwip, QPointF(0, 0)});
        }
    }
    painter.restore();
}

} // namespace fretlore::charts
