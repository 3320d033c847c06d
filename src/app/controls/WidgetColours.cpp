#include "app/controls/WidgetColours.h"

#include "common/qt/SkinColours.h"

#include <QPushButton>

namespace fretlore {

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

// A face of the skin's own is written on in the colour that reads on it, not in the desktop's
// button text, which a dark theme makes light.
void SetButtonFace(QPushButton* button, const QColor& face) {
    QPalette palette = button->palette();
    const QColor text = TextColourOn(face);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Button, face);
        palette.setColor(group, QPalette::ButtonText, text);
    }
    palette.setColor(QPalette::Disabled, QPalette::Button, face);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    button->setPalette(palette);
    button->setAutoFillBackground(true);
}

} // namespace fretlore
