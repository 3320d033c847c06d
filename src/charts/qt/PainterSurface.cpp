/*
 * Paints Surface draw steps with a QPainter, scaling twip coordinates by the device's logical DPI
 * over 1440. Fonts are built once for each face, size and boldness and kept in fonts_.
 * InstalledFace maps two designed faces onto installed DejaVu faces.
 */
#include "charts/qt/PainterSurface.h"

#include "common/Twips.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

namespace fretlore::charts {

namespace {
constexpr double kTwipsPerInch = 1440.0;

QColor ColourOf(const Rgb& rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}
} // namespace

// Only these two faces are mapped; any other name passes through unchanged.
QString InstalledFace(const std::string& designedFace) {
    if (designedFace == "Tahoma") {
        return QStringLiteral("DejaVu Sans");
    }
    if (designedFace == "Courier New") {
        return QStringLiteral("DejaVu Sans Mono");
    }
    return QString::fromStdString(designedFace);
}

// Device units per twip are DPI / 1440: about 0.067 at 96 DPI and about 0.833 at 1200 DPI. The
// line width is one pixel's twips at the same scale, so it grows with the device resolution.
PainterSurface::PainterSurface(QPainter& painter, const QPaintDevice& device, int widthTwips,
                               int heightTwips)
    : Surface(widthTwips, heightTwips), painter_(painter),
      scaleX_(device.logicalDpiX() / kTwipsPerInch), scaleY_(device.logicalDpiY() / kTwipsPerInch),
      lineWidth_(kTwipsPerPixel * device.logicalDpiX() / kTwipsPerInch) {}

QFont PainterSurface::FontOf(const FontSpec& spec) {
    // The key joins face, size and an optional "b"; Tahoma at 8 points in bold gives "Tahoma8b".
    const QString key = QString::fromStdString(spec.face) + QString::number(spec.points) +
                        (spec.bold ? QStringLiteral("b") : QString());
    auto found = fonts_.find(key);
    if (found == fonts_.end()) {
        QFont font(InstalledFace(spec.face));
        font.setPointSizeF(spec.points);
        font.setBold(spec.bold);
        found = fonts_.insert(key, font);
    }
    return *found;
}

void PainterSurface::Paint(const DrawOp& op) {
    switch (op.kind) {
    case DrawOp::Kind::Fill:
        // For Fill, x2 and y2 are the width and height, passed as the QRectF size, not a second
        // corner.
        painter_.fillRect(
            QRectF(op.x1 * scaleX_, op.y1 * scaleY_, op.x2 * scaleX_, op.y2 * scaleY_),
            ColourOf(op.colour));
        break;
    case DrawOp::Kind::Line:
        painter_.setPen(QPen(ColourOf(op.colour), lineWidth_));
        painter_.drawLine(QPointF(op.x1 * scaleX_, op.y1 * scaleY_),
                          QPointF(op.x2 * scaleX_, op.y2 * scaleY_));
        break;
    // x1 and y1 are the centre and x2 the radius, scaled separately on each axis, so a device with
    // unequal DPI draws an ellipse.
    case DrawOp::Kind::Circle:
        painter_.setPen(QPen(ColourOf(op.colour), lineWidth_));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawEllipse(QPointF(op.x1 * scaleX_, op.y1 * scaleY_), op.x2 * scaleX_,
                             op.x2 * scaleY_);
        break;
    case DrawOp::Kind::Text: {
        const QFont font = FontOf(op.font);
        painter_.setFont(font);
        painter_.setPen(ColourOf(op.colour));
        // Text stands by the top-left corner of its character cell.
        const QFontMetricsF metrics(font, painter_.device());
        // drawText places text by its baseline, so adding the ascent puts the cell's top at y1.
        painter_.drawText(QPointF(op.x1 * scaleX_, op.y1 * scaleY_ + metrics.ascent()),
                          QString::fromStdString(op.text));
        break;
    }
    }
}

} // namespace fretlore::charts
