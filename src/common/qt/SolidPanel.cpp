#include "common/qt/SolidPanel.h"

#include <QPalette>
#include <QWidget>

namespace fretlore {

void FillWith(QWidget* widget, const QColor& colour) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

QWidget* SolidPanel(QWidget* parent, const QString& objectName, const QColor& colour) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(objectName);
    FillWith(panel, colour);
    return panel;
}

} // namespace fretlore
