/*
 * Wraps a drawing callback in an icon engine that draws into a 16-unit square scaled to any
 * requested size, so one drawing serves every icon size and pixel ratio.
 */
#include "common/qt/PathIcon.h"

#include <QIconEngine>
#include <QPixmap>
#include <algorithm>
#include <utility>

namespace fretlore {

namespace {

constexpr double kDrawingSize = 16.0;

class PathIconEngine final : public QIconEngine {
public:
    explicit PathIconEngine(IconDrawing draw) : draw_(std::move(draw)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // The square fits the shorter side and is centred: a 32×24 rect gives side 24, an x offset
        // of 4 and a scale of 1.5.
        const double side = std::min(rect.width(), rect.height());
        painter->translate(rect.x() + (rect.width() - side) / 2.0,
                           rect.y() + (rect.height() - side) / 2.0);
        painter->scale(side / kDrawingSize, side / kDrawingSize);
        if (mode == QIcon::Disabled) {
            painter->setOpacity(0.4);
        }
        draw_(*painter);
        // Restoring returns the caller's painter to its own transform, hints and opacity.
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // The pixmap holds size times scale device pixels but is painted in logical size: a 16×16
        // request at scale 2 gives 32×32 pixels with a pixel ratio of 2.
        QPixmap pixmap(size * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new PathIconEngine(draw_); }

private:
    IconDrawing draw_;
};

} // namespace

QIcon PathIcon(IconDrawing draw) {
    return QIcon(new PathIconEngine(std::move(draw)));
}

QPen IconPen(const QColor& colour, double width) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

} // namespace fretlore
