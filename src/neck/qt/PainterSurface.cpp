#include "neck/qt/PainterSurface.h"

#include "common/Twips.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace fretlore {

namespace {
QColor ToQColor(Rgb colour) {
    return QColor(colour.r, colour.g, colour.b);
}

// DejaVu Sans runs wider than the sans face the board's marks are measured in; this keeps a
// finger number and its leading blank inside the gap cut in the string.
constexpr double kSansScale = 0.9;

// The installed font that stands in for the face a board asks for, sized for the placement.
QFont StandInFont(const FontSpec& wanted, double unitsPerTwip) {
    QFont standIn;
    const bool fixedPitch = wanted.face == "Courier New" || wanted.face == "Courier";
    const bool boardFace = fixedPitch || wanted.face == "Tahoma";
    if (fixedPitch) {
        standIn.setFamily(QStringLiteral("DejaVu Sans Mono"));
    } else if (boardFace) {
        standIn.setFamily(QStringLiteral("DejaVu Sans"));
    } else {
        standIn.setFamily(QString::fromStdString(wanted.face));
    }
    standIn.setStyleHint(fixedPitch ? QFont::TypeWriter : QFont::SansSerif);
    const double scale = fixedPitch || !boardFace ? 1.0 : kSansScale;
    // A point is 20 twips.
    const double pixels = wanted.points * 20.0 * unitsPerTwip * scale;
    standIn.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    standIn.setBold(wanted.bold);
    return standIn;
}

} // namespace

void PaintDrawOp(QPainter& painter, const DrawOp& op, const TwipsPlacement& placement) {
    const double s = placement.unitsPerTwip;
    const auto at = [&](int x, int y) {
        return QPointF(placement.origin.x() + x * s, placement.origin.y() + y * s);
    };
    switch (op.kind) {
    case DrawOp::Kind::Fill:
        painter.fillRect(QRectF(at(op.x1, op.y1), QSizeF(op.x2 * s, op.y2 * s)),
                         ToQColor(op.colour));
        break;
    case DrawOp::Kind::Line: {
        // Lines lie on whole device pixels, so lines ten twips apart (a barre) stay apart instead
        // of blurring into one.
        const double ratio =
            painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1;
        const double width = std::max(1.0, std::round(kTwipsPerPixel * s * ratio));
        const auto snap = [&](double units) {
            return (std::round(units * ratio) + width / 2) / ratio;
        };
        const QPointF from = at(op.x1, op.y1);
        const QPointF to = at(op.x2, op.y2);
        QPen pen(ToQColor(op.colour), width / ratio);
        pen.setCapStyle(Qt::FlatCap);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(pen);
        if (op.y1 == op.y2) {
            const double y = snap(from.y());
            painter.drawLine(QPointF(std::round(from.x() * ratio) / ratio, y),
                             QPointF((std::round(to.x() * ratio) + width) / ratio, y));
        } else if (op.x1 == op.x2) {
            const double x = snap(from.x());
            painter.drawLine(QPointF(x, std::round(from.y() * ratio) / ratio),
                             QPointF(x, (std::round(to.y() * ratio) + width) / ratio));
        } else {
            painter.drawLine(from, to);
        }
        break;
    }
    case DrawOp::Kind::Circle:
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(ToQColor(op.colour), kTwipsPerPixel * s));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at(op.x1, op.y1), op.x2 * s, op.x2 * s);
        break;
    case DrawOp::Kind::Text: {
        // A board sets the same few fonts over and over; only a change is worth a new QFont.
        const QFont font = StandInFont(op.font, s);
        if (painter.font() != font) {
            painter.setFont(font);
        }
        painter.setPen(ToQColor(op.colour));
        // Text stands by the top-left corner of its cell.
        const QPointF corner = at(op.x1, op.y1);
        const qreal ascent = QFontMetricsF(painter.font(), painter.device()).ascent();
        painter.drawText(corner + QPointF(0, ascent), QString::fromStdString(op.text));
        break;
    }
    }
}

PainterSurface::PainterSurface(QPainter& painter, const TwipsPlacement& placement, int widthTwips,
                               int heightTwips)
    : Surface(widthTwips, heightTwips), painter_(painter), placement_(placement) {}

void PainterSurface::Paint(const DrawOp& op) {
    PaintDrawOp(painter_, op, placement_);
}

} // namespace fretlore
