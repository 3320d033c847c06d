/*
 * Places windows against a screen's available geometry, the area that taskbars and docks leave
 * free.
 */
#include "common/qt/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace fretlore {

void CentreOnPrimaryScreen(QWidget& window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        window.move(screen->availableGeometry().center() - window.rect().center());
    }
}

QPoint KeptOnScreen(const QWidget& reference, QPoint topLeft, QSize size) {
    const QScreen* screen = reference.screen();
    if (screen == nullptr) {
        return topLeft;
    }
    const QRect area = screen->availableGeometry();
    // The far edge is right() + 1 because QRect's right is inclusive, and the outer max wins for
    // an oversized window: area 0..1023 and width 1200 give min -176, then 0.
    const int left = std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - size.width()));
    const int top = std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - size.height()));
    return {left, top};
}

} // namespace fretlore
