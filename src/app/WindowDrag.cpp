/*
 * Drags a borderless window by watching mouse events on the window and on each added handle. A
 * left press asks the desktop for a system move; where the desktop does not take it, the window
 * follows each mouse move by a fixed grab offset until the button is released.
 */
#include "app/WindowDrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace fretlore {

WindowDrag::WindowDrag(QWidget& window, std::function<bool()> allowed)
    : QObject(&window), window_(window), allowed_(std::move(allowed)) {
    window_.installEventFilter(this);
}

void WindowDrag::AddHandle(QWidget& handle) {
    handle.installEventFilter(this);
}

// The events go on to their widget as before: the drag only watches them.
bool WindowDrag::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            Start(mouse->globalPosition().toPoint());
        }
        break;
    }
    case QEvent::MouseMove:
        DragTo(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        break;
    case QEvent::MouseButtonRelease:
        End();
        break;
    default:
        break;
    }
    // Returns the base class's answer and never consumes the event.
    return QObject::eventFilter(watched, event);
}

bool WindowDrag::Start(const QPoint& globalPos) {
    if (!allowed_()) {
        return false;
    }
    // When the desktop takes the move, dragging_ stays false, so the mouse moves that follow are
    // ignored here.
    if (window_.windowHandle() != nullptr && window_.windowHandle()->startSystemMove()) {
        return true;
    }
    dragging_ = true;
    // For example, a press at (500,300) on a window at (400,250) gives an offset of (100,50). A
    // move to (600,320) then puts the window at (500,270).
    grabOffset_ = globalPos - window_.pos();
    return true;
}

void WindowDrag::DragTo(const QPoint& globalPos) {
    if (dragging_) {
        window_.move(globalPos - grabOffset_);
    }
}

void WindowDrag::End() {
    dragging_ = false;
}

} // namespace fretlore
