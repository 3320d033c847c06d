#pragma once

#include <QDialog>

class QLabel;

namespace fretlore {

class ctlButton;

// The about box: the product and its version, a link to the product web page, and OK.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QString ProductText() const;

private:
    QLabel* lblProduct_;
};

} // namespace fretlore
