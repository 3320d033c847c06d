/*
 * Computes the contrast between colours from their relative luminance, and fills a widget's
 * palette with a face and the text written on it.
 */
#include "common/qt/SkinColours.h"

#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace fretlore {

namespace {

double Linear(double channel) {
    // Undoes the sRGB gamma curve on a 0..1 channel, so the three channels can be weighted
    // linearly.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour) {
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
           0.0722 * Linear(colour.blueF());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor TextColourOn(const QColor& face) {
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // On a tie the text is black.
    return ContrastRatio(face, black) >= ContrastRatio(face, white) ? black : white;
}

void PaintFace(QWidget* widget, const QColor& face, const QColor& text) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    // Disabled text keeps the palette's own colour and only the disabled face is set, so greyed
    // captions still look greyed on the chosen face.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, face);
        palette.setColor(group, QPalette::WindowText, text);
    }
    palette.setColor(QPalette::Disabled, QPalette::Window, face);
    widget->setPalette(palette);
}

} // namespace fretlore
