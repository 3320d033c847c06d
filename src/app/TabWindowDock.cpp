#include "app/TabWindowDock.h"

#include "app/DockPlaces.h"
#include "app/frmTabWindow.h"
#include "common/SettingsRegistry.h"
#include "common/qt/ScreenPlacement.h"
#include "common/qt/TwipsLayout.h"

#include <QAction>
#include <QMenu>
#include <optional>
#include <utility>

namespace fretlore {

namespace {

std::optional<TwipsPoint> DockedAt(int dock, const QWidget& main) {
    return DockedTabWindowAt(dock,
                             {ZoomedTwips(main.x()), ZoomedTwips(main.y()),
                              ZoomedTwips(main.width()), ZoomedTwips(main.height())},
                             frmTabWindow::kWidthTwips, frmTabWindow::kHeightTwips);
}

// A place off the edge of the screen (docked on top of a window near the top, say) is moved
// in until the whole tablature window shows.
void MoveToTwips(QWidget& window, const QWidget& main, const TwipsPoint& at) {
    const QPoint pixels(ZoomedPixels(at.left), ZoomedPixels(at.top));
    window.move(KeptOnScreen(main, pixels, window.size()));
}

} // namespace

TabWindowDock::TabWindowDock(QWidget& mainWindow, QMenu& menu)
    : QObject(&mainWindow), mainWindow_(mainWindow) {
    const std::array<std::pair<const char*, int>, 6> places = {{
        {QT_TR_NOOP("Top"), 5},
        {QT_TR_NOOP("Bottom"), 1},
        {QT_TR_NOOP("Lower Left"), 4},
        {QT_TR_NOOP("Lower Right"), 3},
        {QT_TR_NOOP("Upper Right"), 0},
        {QT_TR_NOOP("Upper Left"), 2},
    }};
    for (const auto& [caption, dock] : places) {
        QAction* item = menu.addAction(tr(caption));
        item->setCheckable(true);
        dockItems_[static_cast<std::size_t>(dock)] = item;
        connect(item, &QAction::triggered, this, [this, dock = dock] { OnDockItem(dock); });
    }
    dockItems_[0]->setChecked(true);
}

void TabWindowDock::Place() {
    if (!tabWindow_ || !tabWindow_->isVisible()) {
        return;
    }
    Check(settings::Int(settings::kTabWinDock));
    Follow();
}

void TabWindowDock::Check(int dock) {
    for (std::size_t i = 0; i < dockItems_.size(); ++i) {
        dockItems_[i]->setChecked(static_cast<int>(i) == dock);
    }
}

void TabWindowDock::OnDockItem(int dock) {
    settings::WriteInt(settings::kTabWinDock, dock);
    Check(dock);
    Place();
}

void TabWindowDock::ShowOrHide() {
    if (!tabWindow_) {
        return;
    }
    tabWindow_->setVisible(!tabWindow_->isVisible());
    settings::WriteBool(settings::kTabWindow, tabWindow_->isVisible());
    Place();
}

// The tablature window keeps its dock place through every move of the main window, whether the
// desktop moves it or the window's own drag does.
void TabWindowDock::Follow() {
    if (!tabWindow_) {
        return;
    }
    if (const auto at = DockedAt(settings::Int(settings::kTabWinDock), mainWindow_)) {
        MoveToTwips(*tabWindow_, mainWindow_, *at);
    }
}

bool TabWindowDock::HasPlace() const {
    return DockedAt(settings::Int(settings::kTabWinDock), mainWindow_).has_value();
}

} // namespace fretlore
