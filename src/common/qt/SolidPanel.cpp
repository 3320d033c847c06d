#include "common/qt/SolidPanel.h"

#include "common/qt/SkinColours.h"

#include <QPalette>
#include <QWidget>

namespace fretlore {

// A panel's own text (a number or a caption with no colour of its own) reads on the panel.
void FillWith(QWidget* widget, const QColor& colour) {
    PaintFace(widget, colour, colour == Qt::black ? kCaptionOnDark : TextColourOn(colour));
}

QWidget* SolidPanel(QWidget* parent, const QString& objectName, const QColor& colour) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(objectName);
    FillWith(panel, colour);
    return panel;
}

} // namespace fretlore
