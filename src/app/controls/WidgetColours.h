#pragma once

class QColor;
class QPushButton;
class QWidget;

// The colours the main window's captions, read-outs and pads are written and filled in.
namespace fretlore {

// Sets the colour a label or button writes its text in (cheaper than a style sheet, which
// costs start-up time on every widget that carries one).
void SetTextColour(QWidget* widget, const QColor& colour);

// Sets a button's face colour through its palette so it shows on every style, with the caption
// colour that reads on it.
void SetButtonFace(QPushButton* button, const QColor& face);

} // namespace fretlore
