#pragma once

#include <QIcon>
#include <QPainter>
#include <functional>

// Icons drawn from painter paths at whatever size and pixel density they are shown, so the side
// buttons stay sharp at every zoom.
namespace fretlore {

// `draw` paints into a 16 x 16 square; the icon scales it to the size asked for.
using IconDrawing = std::function<void(QPainter&)>;
QIcon PathIcon(IconDrawing draw);

// The side buttons' and the tablature window's pictures, in dark ink for a light face.
QIcon AddToChartIcon();
QIcon MapNotesIcon();
QIcon FretNumbersIcon();
QIcon StringNumbersIcon();
QIcon ScaleTipIcon();

} // namespace fretlore
