#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace fretlore {

// Puts a window in the middle of the primary screen's free area, where every window of the
// program first opens; nothing happens without a screen.
void CentreOnPrimaryScreen(QWidget& window);

// Where a window of `size` meant for `topLeft` lies wholly inside the free area of the screen
// `reference` stands on, moved in no further than it takes (to the area's top-left corner when
// it is larger than the area); `topLeft` itself without a screen.
QPoint KeptOnScreen(const QWidget& reference, QPoint topLeft, QSize size);

} // namespace fretlore
