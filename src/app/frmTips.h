#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace fretlore {

// The "Tip Of The Day" window. OK and Escape report the check box and close the window, which
// reports it once more; the close box reports it once.
class frmTips : public QDialog {
    Q_OBJECT
public:
    explicit frmTips(QWidget* parent = nullptr);

    void SetTipText(const QString& text);
    QString TipText() const;
    void SetLoadTipsAtStartup(bool show);
    int LoadTipsAtStartup() const;
    bool Unloaded() const { return unloaded_; }

    // Closes the window, raising OKClick unless it was closed already.
    void Unload();

signals:
    void OKClick(int loadWithStart);
    void NextTip();

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void OnOK();

    QLabel* lblTipText_;
    QCheckBox* chkLoadTipsAtStartup_;
    bool unloaded_ = false;
};

} // namespace fretlore
