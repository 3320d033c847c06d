/*
 * Declares ctlButton. Its caption, font, enabled state and tooltip accessors pass through to the
 * inner QPushButton. ForeColor, BackStyle and BorderStyle are only stored and handed back. Its
 * signals carry mouse buttons and held keys as bit sets, with positions in twips.
 */
#pragma once

#include <QColor>
#include <QWidget>

class QPushButton;

namespace fretlore {

// A flat push button for dialogs: the raised border of the inner button is clipped by the
// panel around it. Mouse events are passed on with their coordinates in twips.
class ctlButton : public QWidget {
    Q_OBJECT
public:
    explicit ctlButton(QWidget* parent = nullptr);

    QColor BackColor() const { return backColor_; }
    void SetBackColor(const QColor& colour);
    // Kept as a number and handed back; SetForeColor only assigns it, so it changes nothing on
    // screen.
    int ForeColor() const { return foreColor_; }
    void SetForeColor(int colour) { foreColor_ = colour; }
    bool Enabled() const;
    void SetEnabled(bool enabled);
    QFont Font() const;
    void SetFont(const QFont& font);
    int BackStyle() const { return backStyle_; }
    void SetBackStyle(int style) { backStyle_ = style; }
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int style) { borderStyle_ = style; }
    QString Caption() const;
    void SetCaption(const QString& caption);
    QString ToolTipText() const;
    void SetToolTipText(const QString& text);
    // Does nothing, so callers may go on calling it freely.
    void Refresh() {}

    // Bypasses the wrapper, so a face colour set on it directly is not reflected in backColor_.
    QPushButton* Button() const { return command_; }

signals:
    void Click();
    void DblClick();
    void KeyDown(int keyCode, int shift);
    void KeyPress(int keyAscii);
    void KeyUp(int keyCode, int shift);
    // button is 1 left, 2 right, 4 middle; shift is 1 Shift, 2 Ctrl, 4 Alt; x and y are twips from
    // the inner button's corner.
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitPanel();
    void FitInnerButton();

    QWidget* panel_;
    QWidget* shape_;
    QPushButton* command_;
    QColor backColor_;
    int foreColor_ = 0;
    int backStyle_ = 0;
    int borderStyle_ = 0;
};

} // namespace fretlore
