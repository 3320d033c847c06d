#pragma once

#include "app/WindowMode.h"

#include <QColor>
#include <QWidget>

class QLabel;
class QListView;
class QPlainTextEdit;
class QPushButton;

namespace fretlore {

// The small borderless companion window beside the main window: the tablature of the current
// chord or scale, the scale's usage tip, or the items of the current chart
// (the chart manager fills the item list).
class frmTabWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 4500;
    static constexpr int kHeightTwips = 2205;

    explicit frmTabWindow(QWidget* parent = nullptr);

    // Sets which parts show for a mode of the main window; `tipShown` is the main window's
    // tab/tip toggle.
    void ShowForMode(WindowMode mode, bool tipShown);

    QPlainTextEdit* txtTab() const { return txtTab_; }
    QLabel* lblTip() const { return lblTip_; }
    QListView* lstChartItems() const { return lstChartItems_; }
    QPushButton* cmdButton() const { return cmdButton_; }

    QString TabText() const;
    void SetTabText(const QString& text);
    QColor ShapeFill() const { return shapeFill_; }
    void SetShapeFill(const QColor& fill);

signals:
    void OnUnload();
    void ButtonClick();
    void TextGotFocus();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* shpShape_;
    QLabel* lblTip_;
    QListView* lstChartItems_;
    QPlainTextEdit* txtTab_;
    QPushButton* cmdButton_;
    QColor shapeFill_ = Qt::white;
    QString tabText_;
};

} // namespace fretlore
