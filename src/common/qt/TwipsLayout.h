#pragma once

#include "common/Twips.h"

#include <QFont>
#include <QRect>

class QWidget;

// Every window and control is laid out in twips and writes in a few faces; these helpers keep
// the layout readable where it is written and turn it into pixels and fonts in one place.
namespace fretlore {

QRect TwipsRect(int left, int top, int width, int height);
void PlaceTwips(QWidget* widget, int left, int top, int width, int height);
void MoveTwips(QWidget* widget, int left, int top);
void ResizeTwips(QWidget* widget, int width, int height);
void FixSizeTwips(QWidget* widget, int width, int height);

// Captions, pads and read-outs. The sans face runs wider than the captions were measured for,
// so sizes are trimmed a little to keep every caption inside its button.
QFont CaptionFont(double points = 8.25, bool bold = false, bool italic = false);

// Lists and chart sheets: the same sans face at its full size, where text has room to run.
QFont ListFont(bool bold = false);

// Tablature: a fixed-pitch face, so the six strings' dashes line up under each other.
QFont TablatureFont(double points = 9.0);

// The frets a guitarist types in and the strings beside them: a typewriter face.
QFont EntryFont();

} // namespace fretlore
