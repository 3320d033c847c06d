#pragma once

#include <QColor>
#include <QString>

class QWidget;

// Panels of one colour: the black panel the fretboard and pads lie on, the white panels behind
// tips, tab entry and chart sheets. The fill is set on the widget itself, so the desktop's theme
// never shows through behind a drawn board.
namespace fretlore {

void FillWith(QWidget* widget, const QColor& colour);

// A child panel of `parent` filled with `colour`, named for tests and style sheets.
QWidget* SolidPanel(QWidget* parent, const QString& objectName, const QColor& colour);

} // namespace fretlore
