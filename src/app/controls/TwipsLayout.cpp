/*
 * Places and sizes widgets given in twips, each value converted with TwipsToPixelsRounded. It also
 * builds the caption and tablature fonts, and defines the pad button and the text and face colour
 * setters.
 */
#include "app/controls/TwipsLayout.h"

#include "common/Twips.h"

#include <QMouseEvent>
#include <QWidget>

namespace fretlore {

void PlaceTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(TwipsToPixelsRounded(left), TwipsToPixelsRounded(top),
                        TwipsToPixelsRounded(width), TwipsToPixelsRounded(height));
}

void MoveTwips(QWidget* widget, int left, int top) {
    widget->move(TwipsToPixelsRounded(left), TwipsToPixelsRounded(top));
}

void ResizeTwips(QWidget* widget, int width, int height) {
    widget->resize(TwipsToPixelsRounded(width), TwipsToPixelsRounded(height));
}

QFont CaptionFont(double points, bool bold, bool italic) {
    QFont font(QStringLiteral("DejaVu Sans"));
    // Point sizes are scaled down, so a caption asked for at 10 points is set at 8.8.
    font.setPointSizeF(points * 0.88);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont TablatureFont(double points) {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    // The monospace hint keeps tablature columns aligned even when the named family has to be
    // replaced.
    font.setStyleHint(QFont::Monospace);
    // Tablature text is scaled by 0.9, so 10 points becomes 9.
    font.setPointSizeF(points * 0.9);
    return font;
}

PadButton::PadButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void PadButton::mouseReleaseEvent(QMouseEvent* event) {
    QPushButton::mouseReleaseEvent(event);
    emit MouseReleased();
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    // Both WindowText and ButtonText are set, so the same call serves labels and buttons.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

void SetButtonFace(QPushButton* button, const QColor& face) {
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, face);
    button->setPalette(palette);
    button->setAutoFillBackground(true);
}

} // namespace fretlore
