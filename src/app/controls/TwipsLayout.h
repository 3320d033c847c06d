#pragma once

#include <QFont>
#include <QPushButton>

class QWidget;

// Every control of the main window was laid out in twips; these helpers keep that layout
// readable in the code and convert it in one place.
namespace fretlore {

void PlaceTwips(QWidget* widget, int left, int top, int width, int height);
void MoveTwips(QWidget* widget, int left, int top);
void ResizeTwips(QWidget* widget, int width, int height);

// The designed faces: Tahoma for captions and read-outs, Courier New for tablature. DejaVu Sans
// is wider than Tahoma, so sizes are trimmed a little to keep captions inside their buttons.
QFont CaptionFont(double points = 8.25, bool bold = false, bool italic = false);
QFont TablatureFont(double points = 9.0);

// A push button that also reports the release of a mouse button over it, after its click, so
// the main window can hand the keyboard back to the fretboard once a choice is made.
class PadButton : public QPushButton {
    Q_OBJECT
public:
    explicit PadButton(const QString& caption, QWidget* parent = nullptr);

signals:
    void MouseReleased();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// Sets the colour a label or button writes its text in (cheaper than a style sheet, which
// costs start-up time on every widget that carries one).
void SetTextColour(QWidget* widget, const QColor& colour);

// Sets a button's face colour through its palette and stylesheet so it shows on every style.
void SetButtonFace(QPushButton* button, const QColor& face);

} // namespace fretlore
