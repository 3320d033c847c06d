#pragma once

#include <QIcon>
#include <QPainter>
#include <functional>

// Icons drawn from painter paths at whatever size and pixel density they are shown, so buttons
// stay sharp at every zoom, and nothing is looked up in the desktop's icon theme on the way to
// the first window.
namespace fretlore {

// `draw` paints into a 16 x 16 square; the icon scales it to the size asked for.
using IconDrawing = std::function<void(QPainter&)>;
QIcon PathIcon(IconDrawing draw);

// The pen icons are drawn with: round ends and joins, which stay soft when the icon is small.
QPen IconPen(const QColor& colour, double width);

} // namespace fretlore
