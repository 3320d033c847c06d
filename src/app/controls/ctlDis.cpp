#include "app/controls/ctlDis.h"

#include "app/controls/WidgetColours.h"
#include "common/qt/SkinColours.h"
#include "common/qt/TwipsLayout.h"

#include <QLabel>
#include <QPainter>

namespace fretlore {

namespace {

struct Line {
    int titleLeft, titleTop, valueLeft, valueTop, boxTop;
};
// Each row gives the title and value positions in twips and the top of the box round the value,
// which starts 10 or 20 twips above the value.
constexpr std::array<Line, 3> kLines = {{
    {20, 0, 60, 210, 200},
    {20, 450, 45, 670, 650},
    {20, 900, 45, 1130, 1110},
}};

std::size_t Slot(int line) {
    return static_cast<std::size_t>(std::clamp(line, 1, 3) - 1);
}

} // namespace

ctlDis::ctlDis(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Display"));
    FixSizeTwips(this, 1965, 1920);
    // A black read-out with light grey titles and green values, in any desktop theme.
    PaintFace(this, Qt::black, kCaptionOnDark);
    const QColor titleColour = kCaptionOnDark;
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        const Line& line = kLines[i];
        auto* title = new QLabel(this);
        title->setObjectName(QStringLiteral("DisplayTitle%1").arg(i + 1));
        title->setFont(CaptionFont());
        SetTextColour(title, titleColour);
        PlaceTwips(title, line.titleLeft, line.titleTop, 1815, 255);
        auto* value = new QLabel(this);
        value->setObjectName(QStringLiteral("Display%1").arg(i + 1));
        // Only the first value is set bold.
        value->setFont(CaptionFont(8.25, i == 0));
        SetTextColour(value, QColor(0, 255, 0));
        PlaceTwips(value, line.valueLeft, line.valueTop, 1890, 255);
        titles_[i] = title;
        values_[i] = value;
    }
}

QString ctlDis::DisplayTitle(int line) const {
    return titles_[Slot(line)]->text();
}

void ctlDis::SetDisplayTitle(int line, const QString& text) {
    titles_[Slot(line)]->setText(text);
}

QString ctlDis::Display(int line) const {
    return values_[Slot(line)]->text();
}

void ctlDis::SetDisplay(int line, const QString& text) {
    values_[Slot(line)]->setText(text);
}

// Empties the values but keeps the titles.
void ctlDis::Clear() {
    for (QLabel* value : values_) {
        value->clear();
    }
}

void ctlDis::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QColor(128, 128, 128));
    for (const Line& line : kLines) {
        // Boxes are 1930 by 240 twips, drawn over the painted face; a pixel is taken off each size
        // because drawRect with a one-pixel pen covers one pixel more than the width and height it
        // is given.
        painter.drawRect(ZoomedPixels(20), ZoomedPixels(line.boxTop), ZoomedPixels(1930) - 1,
                         ZoomedPixels(240) - 1);
    }
}

} // namespace fretlore
