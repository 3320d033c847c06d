#include "common/qt/TwipsLayout.h"

#include <QWidget>

namespace fretlore {

namespace {

constexpr double kListPoints = 8.25;

QFont SansFont(double points, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

QRect TwipsRect(int left, int top, int width, int height) {
    return {TwipsToPixelsRounded(left), TwipsToPixelsRounded(top), TwipsToPixelsRounded(width),
            TwipsToPixelsRounded(height)};
}

void PlaceTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(TwipsRect(left, top, width, height));
}

void MoveTwips(QWidget* widget, int left, int top) {
    widget->move(TwipsToPixelsRounded(left), TwipsToPixelsRounded(top));
}

void ResizeTwips(QWidget* widget, int width, int height) {
    widget->resize(TwipsToPixelsRounded(width), TwipsToPixelsRounded(height));
}

void FixSizeTwips(QWidget* widget, int width, int height) {
    widget->setFixedSize(TwipsToPixelsRounded(width), TwipsToPixelsRounded(height));
}

QFont CaptionFont(double points, bool bold, bool italic) {
    QFont font = SansFont(points * 0.88, bold);
    font.setItalic(italic);
    return font;
}

QFont ListFont(bool bold) {
    return SansFont(kListPoints, bold);
}

QFont TablatureFont(double points) {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(points * 0.9);
    return font;
}

QFont EntryFont() {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(kListPoints);
    return font;
}

} // namespace fretlore
