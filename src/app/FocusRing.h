#pragma once

#include <QPointer>
#include <QWidget>

// A clear ring around whichever control of a window has the keyboard focus, drawn over the
// window so it shows the same on every control and in every theme (the styles' own focus mark
// is a faint dotted edge, lost on the pads' pastel faces).
namespace fretlore {

class FocusRing final : public QWidget {
    Q_OBJECT
public:
    // Follows the focus inside `window`; owned by it.
    explicit FocusRing(QWidget& window);
    ~FocusRing() override;

    // The control the ring stands around, or nullptr while it is hidden.
    QWidget* Target() const { return target_.data(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow(QWidget* focused, Qt::FocusReason reason);
    void Place();

    QWidget& window_;
    QPointer<QWidget> target_;
};

} // namespace fretlore
