#pragma once

#include <QObject>
#include <array>
#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace fretlore {

// The zoom step that draws a window `windowHeightTwips` tall nearest to half of
// `availableHeight` screen pixels, so the fretboard reads well without crowding the desktop.
int FirstStartZoom(int availableHeight, int windowHeightTwips);

// The zoom to start at: the stored one (a damaged value reads as 100 %), or on the first start
// the one that suits the primary screen, which is then stored.
int StartingZoom(int windowHeightTwips);

// Ctrl++ (or Ctrl+=), Ctrl+- and Ctrl+0 in every window of the program, and a menu of the zoom
// steps with the current one checked. A change lays every window out again, stores the zoom,
// and keeps each window wholly on its screen.
class ZoomController final : public QObject {
    Q_OBJECT
public:
    static constexpr int kStepCount = 9; // 100 % to 300 % in steps of 25

    // `placed` runs after the windows are laid out again, to put docked windows back beside
    // `mainWindow`.
    ZoomController(QWidget& mainWindow, QMenu& menu, std::function<void()> placed);

    void ZoomTo(int percent);
    void ZoomIn();
    void ZoomOut();
    void ZoomReset();

private:
    void CheckCurrentStep();

    QWidget& mainWindow_;
    std::function<void()> placed_;
    std::array<QAction*, kStepCount> steps_{};
};

} // namespace fretlore
