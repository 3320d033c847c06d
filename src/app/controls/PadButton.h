#pragma once

#include <QPushButton>

// A push button that also reports the release of a mouse button over it, after its click, so
// the main window can hand the keyboard back to the fretboard once a choice is made.
namespace fretlore {

class PadButton : public QPushButton {
    Q_OBJECT
public:
    explicit PadButton(const QString& caption, QWidget* parent = nullptr);

signals:
    void MouseReleased();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace fretlore
