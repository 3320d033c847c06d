#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace fretlore {

// The small dialog where a chord is typed as tablature: six boxes on six drawn strings, high e
// at the top, and "Ok", which hands the typed chord over as a fingering code. It has no cancel:
// it ends only through "Ok".
class frmEnterTab final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 3675;
    static constexpr int kHeightTwips = 3660;

    explicit frmEnterTab(QWidget* parent = nullptr);

    // Box 0 is string 1 (high e), box 5 string 6 (low E).
    QLineEdit* txt(int index) const { return txt_.at(static_cast<std::size_t>(index)); }
    QLabel* lblString(int index) const { return lblString_.at(static_cast<std::size_t>(index)); }
    QPushButton* cmdOk() const { return cmdOk_; }

signals:
    void SetChord(const QString& chordCode);

public slots:
    // Escape and the window manager's close do not end the dialog; "Ok" does.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OkClicked();

    std::array<QLabel*, 6> lblString_{};
    std::array<QLineEdit*, 6> txt_{};
    QPushButton* cmdOk_ = nullptr;
    bool done_ = false;
};

} // namespace fretlore
