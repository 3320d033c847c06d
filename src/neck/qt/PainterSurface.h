#pragma once

#include "neck/Surface.h"

#include <QFont>
#include <QPointF>

class QPainter;

// Drawing a board's twips with a QPainter: onto a widget's image, a chart sheet or a printer
// page, at any offset and scale.
namespace fretlore {

// Where twips land on a painter: a twip at (x, y) is painted at origin + (x, y) * unitsPerTwip
// in the painter's coordinates. One "pixel" of a line is 15 twips wide.
struct TwipsPlacement {
    double unitsPerTwip = 1.0 / 15;
    QPointF origin;
};

void PaintDrawOp(QPainter& painter, const DrawOp& op, const TwipsPlacement& placement);

// A surface on a painter somebody else holds open; what is drawn is also kept as its picture.
class PainterSurface final : public Surface {
public:
    PainterSurface(QPainter& painter, const TwipsPlacement& placement, int widthTwips,
                   int heightTwips);

protected:
    void Paint(const DrawOp& op) override;

private:
    QPainter& painter_;
    TwipsPlacement placement_;
};

} // namespace fretlore
