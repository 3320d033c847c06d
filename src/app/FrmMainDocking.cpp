#include "app/DockPlaces.h"
#include "app/frmMain.h"
#include "app/frmTabWindow.h"
#include "common/SettingsRegistry.h"
#include "app/StartUp.h"
#include "common/Twips.h"

#include <QAction>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>

namespace fretlore {

namespace {

std::optional<TwipsPoint> DockedAt(int dock, const QWidget& main) {
    const TwipsRect twips{main.x() * kTwipsPerPixel, main.y() * kTwipsPerPixel,
                          main.width() * kTwipsPerPixel, main.height() * kTwipsPerPixel};
    return DockedTabWindowAt(dock, twips, frmTabWindow::kWidthTwips, frmTabWindow::kHeightTwips);
}

void MoveToTwips(QWidget& window, const TwipsPoint& at) {
    window.move(TwipsToPixelsRounded(at.left), TwipsToPixelsRounded(at.top));
}

} // namespace

void frmMain::PlaceTabWindow() {
    if (!tabWindow_ || !tabWindow_->isVisible()) {
        return;
    }
    CheckDockItem(settings::Int(settings::kTabWinDock));
    FollowWithTabWindow();
}

// A hidden tablature window is not placed, but the menu still shows where it will dock.
void frmMain::CheckDockItem(int dock) {
    for (std::size_t i = 0; i < dockItems_.size(); ++i) {
        dockItems_[i]->setChecked(static_cast<int>(i) == dock);
    }
}

void frmMain::OnDockItem(int dock) {
    settings::WriteInt(settings::kTabWinDock, dock);
    CheckDockItem(dock);
    PlaceTabWindow();
}

void frmMain::OnWindowButton() {
    if (!tabWindow_) {
        return;
    }
    tabWindow_->setVisible(!tabWindow_->isVisible());
    settings::WriteBool(settings::kTabWindow, tabWindow_->isVisible());
    PlaceTabWindow();
}

// The tablature window keeps its dock place through every move of the main window, whether the
// system moves it or the fallback drag below does.
void frmMain::FollowWithTabWindow() {
    if (!tabWindow_) {
        return;
    }
    if (const auto at = DockedAt(settings::Int(settings::kTabWinDock), *this)) {
        MoveToTwips(*tabWindow_, *at);
    }
}

void frmMain::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    FollowWithTabWindow();
}

// A dock value out of range leaves the window where it is, as the drag does not start then.
bool frmMain::StartDrag(const QPoint& globalPos) {
    if (!DockedAt(settings::Int(settings::kTabWinDock), *this)) {
        return false;
    }
    if (windowHandle() != nullptr && windowHandle()->startSystemMove()) {
        return true;
    }
    dragging_ = true;
    grabOffset_ = globalPos - pos();
    return true;
}

void frmMain::DragTo(const QPoint& globalPos) {
    if (dragging_) {
        move(globalPos - grabOffset_);
    }
}

void frmMain::EndDrag() {
    dragging_ = false;
}

void frmMain::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        StartDrag(event->globalPosition().toPoint());
    }
    QWidget::mousePressEvent(event);
}

void frmMain::mouseMoveEvent(QMouseEvent* event) {
    DragTo(event->globalPosition().toPoint());
    QWidget::mouseMoveEvent(event);
}

void frmMain::mouseReleaseEvent(QMouseEvent* event) {
    EndDrag();
    QWidget::mouseReleaseEvent(event);
}

// The title label drags the window as the background does.
bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblGC_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                StartDrag(mouse->globalPosition().toPoint());
            }
            break;
        }
        case QEvent::MouseMove:
            DragTo(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            break;
        case QEvent::MouseButtonRelease:
            EndDrag();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace fretlore
