#pragma once

#include <QWidget>

class QLabel;

namespace fretlore {

// The window shown while the main window loads: a picture, a thin border and the version. It
// goes away as soon as the mouse moves over it.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    QString VersionLabel() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QLabel* lblVersion_;
};

} // namespace fretlore
