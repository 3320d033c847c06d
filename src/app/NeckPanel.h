#pragma once

#include "neck/Fretboard.h"

#include <QWidget>
#include <memory>

namespace fretlore {

// The main window's fretboard: the board's drawing shown on screen, in twips scaled to pixels.
class NeckPanel : public QWidget {
    Q_OBJECT
public:
    explicit NeckPanel(QWidget* parent = nullptr);
    ~NeckPanel() override;

    Fretboard& Board() { return *board_; }
    const Fretboard& Board() const { return *board_; }

signals:
    void MouseUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    class ScreenSurface;
    std::unique_ptr<ScreenSurface> surface_;
    std::unique_ptr<Fretboard> board_;
};

} // namespace fretlore
