#pragma once

#include <QColor>

class QWidget;

// The program's own look keeps its faces whatever the desktop's theme: the black panel, the
// pastel chord pads, the white tip and tablature sheets. Each face comes with the text colour
// that reads on it, so no caption is left to a palette colour chosen for another face.
namespace fretlore {

// How far apart two colours read, from 1 (the same) to 21 (black on white), as accessibility
// guidelines measure it; captions need at least 4.5.
double ContrastRatio(const QColor& a, const QColor& b);

// Black or white, whichever reads better on `face`.
QColor TextColourOn(const QColor& face);

// The light grey the captions on the dark frame and the black panel are written in.
inline const QColor kCaptionOnDark{224, 224, 224};

// Sets the face a widget fills itself with and the text written on it: labels, text boxes and
// lists on it read `text` whatever the desktop's palette says.
void PaintFace(QWidget* widget, const QColor& face, const QColor& text);

} // namespace fretlore
