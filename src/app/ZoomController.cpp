/*
 * Sets the zoom of the program's windows in fixed percent steps. On the first start, a zoom is
 * chosen from the screen height and then stored. A menu of steps and application-wide shortcut
 * keys all go through ZoomTo. ZoomTo snaps the value, stores and applies it, brings any window
 * pushed past the screen edge back into view, calls the `placed` callback, and moves the menu's
 * check mark.
 */
#include "app/ZoomController.h"

#include "common/SettingsRegistry.h"
#include "common/SettingsStore.h"
#include "common/qt/ScreenPlacement.h"
#include "common/qt/TwipsLayout.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <cstdlib>

namespace fretlore {

// Chooses the step whose window height is nearest half the available height; a tie keeps the lower
// step, since the test is strictly less. For example, a window of 600 pixels at 100 % on a screen
// 1000 pixels high wants 500, so the step that brings 600 × zoom / 100 closest to 500 wins.
int FirstStartZoom(int availableHeight, int windowHeightTwips) {
    const double wanted = availableHeight / 2.0;
    int best = kZoomLowest;
    double bestMiss = -1;
    for (int zoom = kZoomLowest; zoom <= kZoomHighest; zoom += kZoomStep) {
        const double height = TwipsToPixels(windowHeightTwips) * zoom / 100.0;
        const double miss = std::abs(height - wanted);
        if (bestMiss < 0 || miss < bestMiss) {
            best = zoom;
            bestMiss = miss;
        }
    }
    return best;
}

int StartingZoom(int windowHeightTwips) {
    // Any stored text counts as a stored zoom, and it is snapped to a step before use.
    const bool stored = !ActiveSettings().GetText(settings::kZoom.name, "").empty();
    if (stored) {
        return ZoomStepNearest(settings::Int(settings::kZoom));
    }
    // Without a primary screen, the lowest step is used; either way the choice is written, so
    // later starts read it back.
    int zoom = kZoomLowest;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        zoom = FirstStartZoom(screen->availableGeometry().height(), windowHeightTwips);
    }
    settings::WriteInt(settings::kZoom, zoom);
    return zoom;
}

ZoomController::ZoomController(QWidget& mainWindow, QMenu& menu, std::function<void()> placed)
    : QObject(&mainWindow), mainWindow_(mainWindow), placed_(std::move(placed)) {
    // The group makes the steps' check marks exclusive.
    auto* group = new QActionGroup(this);
    for (int i = 0; i < kStepCount; ++i) {
        const int percent = kZoomLowest + i * kZoomStep;
        QAction* step = menu.addAction(tr("%1 %").arg(percent));
        // For example, "mnuZoom100" for the 100 % step.
        step->setObjectName(QStringLiteral("mnuZoom%1").arg(percent));
        step->setCheckable(true);
        group->addAction(step);
        connect(step, &QAction::triggered, this, [this, percent] { ZoomTo(percent); });
        steps_[static_cast<std::size_t>(i)] = step;
    }
    menu.addSeparator();
    // The keys work in every window of the program, not only in the one the menu belongs to.
    const auto addKeys = [&](const QString& caption, const char* name,
                             const QList<QKeySequence>& keys, void (ZoomController::*slot)()) {
        QAction* action = menu.addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::ApplicationShortcut);
        mainWindow_.addAction(action);
        connect(action, &QAction::triggered, this, slot);
    };
    addKeys(tr("Zoom &In"), "mnuZoomIn",
            {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
            &ZoomController::ZoomIn);
    addKeys(tr("Zoom &Out"), "mnuZoomOut", {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
            &ZoomController::ZoomOut);
    addKeys(tr("&Actual Size"), "mnuZoomReset", {QKeySequence(Qt::CTRL | Qt::Key_0)},
            &ZoomController::ZoomReset);
    CheckCurrentStep();
}

void ZoomController::ZoomTo(int percent) {
    const int zoom = ZoomStepNearest(percent);
    // Written even when unchanged, so a percent between steps is stored snapped.
    settings::WriteInt(settings::kZoom, zoom);
    // Only a real change is applied, then windows are brought back on screen, and only then is
    // placed_ called.
    if (zoom != Zoom()) {
        ApplyZoom(zoom);
        // A window grown past its screen's edge comes back in whole.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            const Qt::WindowType type = window->windowType();
            // Popups, tooltips and hidden or minimised windows are not moved.
            if (window->isVisible() && !window->isMinimized() && type != Qt::Popup &&
                type != Qt::ToolTip) {
                window->move(KeptOnScreen(*window, window->pos(), window->frameGeometry().size()));
            }
        }
        if (placed_) {
            placed_();
        }
    }
    // Runs even without a change, so a menu step clicked on the current zoom stays checked.
    CheckCurrentStep();
}

void ZoomController::ZoomIn() {
    ZoomTo(Zoom() + kZoomStep);
}

void ZoomController::ZoomOut() {
    ZoomTo(Zoom() - kZoomStep);
}

void ZoomController::ZoomReset() {
    ZoomTo(kZoomLowest);
}

void ZoomController::CheckCurrentStep() {
    // The step's position in the menu: with a lowest of 50 and a step of 25, 100 % is index 2.
    const int index = (Zoom() - kZoomLowest) / kZoomStep;
    steps_[static_cast<std::size_t>(index)]->setChecked(true);
}

} // namespace fretlore
