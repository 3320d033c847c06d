#include "neck/qt/PainterSurface.h"

#include "common/Twips.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace fretlore {

namespace {
QColor ToQColor(Rgb colour) {
    return QColor(colour.r, colour.g, colour.b);
}

// DejaVu Sans runs wider than the designed face; this keeps a finger number and its leading
// blank inside the gap cut in the string.
constexpr double kSansScale = 0.9;
} // namespace

QFont StandInFont(const FontSpec& spec, double unitsPerTwip) {
    QFont font;
    const bool fixedPitch = spec.face == "Courier New" || spec.face == "Courier";
    const bool designed = fixedPitch || spec.face == "Tahoma";
    if (fixedPitch) {
        font.setFamily(QStringLiteral("DejaVu Sans Mono"));
    } else if (designed) {
        font.setFamily(QStringLiteral("DejaVu Sans"));
    } else {
        font.setFamily(QString::fromStdString(spec.face));
    }
    font.setStyleHint(fixedPitch ? QFont::TypeWriter : QFont::SansSerif);
    const double scale = fixedPitch || !designed ? 1.0 : kSansScale;
    // A point is 20 twips.
    const double pixels = spec.points * 20.0 * unitsPerTwip * scale;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setBold(spec.bold);
    return font;
}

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
        QPen pen(ToQColor(op.colour), kTwipsPerPixel * s);
        pen.setCapStyle(Qt::SquareCap);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(pen);
        painter.drawLine(at(op.x1, op.y1), at(op.x2, op.y2));
        break;
    }
    case DrawOp::Kind::Circle:
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(ToQColor(op.colour), kTwipsPerPixel * s));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at(op.x1, op.y1), op.x2 * s, op.x2 * s);
        break;
    case DrawOp::Kind::Text: {
        painter.setFont(StandInFont(op.font, s));
        painter.setPen(ToQColor(op.colour));
        // Text stands by the top-left corner of its cell.
        const QPointF corner = at(op.x1, op.y1);
        painter.drawText(QRectF(corner, QSizeF(1e6, 1e6)),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                         QString::fromStdString(op.text));
        break;
    }
    }
}

void PaintPicture(QPainter& painter, const Picture& picture, const TwipsPlacement& placement) {
    for (const DrawOp& op : picture.ops) {
        PaintDrawOp(painter, op, placement);
    }
}

PainterSurface::PainterSurface(QPainter& painter, const TwipsPlacement& placement, int widthTwips,
                               int heightTwips)
    : Surface(widthTwips, heightTwips), painter_(painter), placement_(placement) {}

void PainterSurface::Paint(const DrawOp& op) {
    PaintDrawOp(painter_, op, placement_);
}

} // namespace fretlore
