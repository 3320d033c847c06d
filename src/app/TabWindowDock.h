#pragma once

#include <QObject>
#include <QPointer>
#include <array>

class QAction;
class QMenu;
class QWidget;

namespace fretlore {

class frmTabWindow;

// Keeps the tablature window at its dock place beside the main window: the dock menu with its
// check mark, the Window button that shows and hides it, and every move of the main window.
class TabWindowDock final : public QObject {
    Q_OBJECT
public:
    // Adds the six dock places to `menu`.
    TabWindowDock(QWidget& mainWindow, QMenu& menu);

    void SetTabWindow(frmTabWindow* tabWindow) { tabWindow_ = tabWindow; }

    // Puts the tablature window at its dock place and moves the menu's check mark there.
    void Place();
    // A hidden tablature window is not placed, but the menu still shows where it will dock.
    void Check(int dock);
    // The Window button: shows or hides the tablature window, and remembers which.
    void ShowOrHide();
    // Moves the tablature window along with the main window.
    void Follow();
    // Whether the remembered dock value names a place; the main window is not dragged while
    // it does not.
    bool HasPlace() const;

private:
    void OnDockItem(int dock);

    QWidget& mainWindow_;
    QPointer<frmTabWindow> tabWindow_;
    std::array<QAction*, 6> dockItems_{}; // by dock value
};

} // namespace fretlore
