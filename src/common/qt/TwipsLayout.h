#pragma once

#include "common/Twips.h"

#include <QFont>
#include <QRect>

class QAbstractButton;
class QWidget;

// Every window and control is laid out in twips and writes in a few faces; these helpers keep
// the layout readable where it is written and turn it into pixels and fonts in one place. That
// place also holds the zoom every window is drawn at, so a guitarist on a large screen sees the
// fretboard, the captions and the charts larger alike.
namespace fretlore {

// The zoom in percent: 100 draws 15 twips to a pixel, 200 draws a twip twice as large.
inline constexpr int kZoomLowest = 100;
inline constexpr int kZoomHighest = 300;
inline constexpr int kZoomStep = 25;

int Zoom();
// The nearest zoom step to `percent`, within 100..300.
int ZoomStepNearest(int percent);
// Pixels one twip takes at the current zoom: 1/15 at 100 %.
double PixelsPerTwip();
// Twips to pixels at the current zoom, and back.
int ZoomedPixels(int twips);
int ZoomedTwips(double pixels);
// Font sizes at the current zoom.
double ZoomedPoints(double points);

// Sets the zoom (to its nearest step) and lays every open window out again at it: each control
// placed with the helpers below returns to its twips, each font set on a control and the
// program's default font grow or shrink with it. Windows keep their place; the caller moves
// them back on screen. Before any window exists it only sets the zoom and the default font.
void ApplyZoom(int percent);

QRect TwipsRect(int left, int top, int width, int height);
void PlaceTwips(QWidget* widget, int left, int top, int width, int height);
void MoveTwips(QWidget* widget, int left, int top);
void ResizeTwips(QWidget* widget, int width, int height);
void FixSizeTwips(QWidget* widget, int width, int height);
void MinimumSizeTwips(QWidget* widget, int width, int height);
void IconSizeTwips(QAbstractButton* button, int width, int height);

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
