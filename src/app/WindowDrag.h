#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

class QWidget;

namespace fretlore {

// Moves a borderless window when it is dragged by its background or by a handle (its title):
// the desktop moves it where it can, otherwise the window follows the mouse.
class WindowDrag final : public QObject {
    Q_OBJECT
public:
    // `allowed` says whether the window may move at all when a drag starts.
    WindowDrag(QWidget& window, std::function<bool()> allowed);

    // The window itself and each handle start a drag with the left button.
    void AddHandle(QWidget& handle);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Start(const QPoint& globalPos);
    void DragTo(const QPoint& globalPos);
    void End();

    QWidget& window_;
    std::function<bool()> allowed_;
    bool dragging_ = false;
    QPoint grabOffset_;
};

} // namespace fretlore
