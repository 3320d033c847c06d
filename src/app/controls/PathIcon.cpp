#include "app/controls/PathIcon.h"

#include <QPainterPath>

namespace fretlore {

namespace {

const QColor kInk(32, 32, 40);
const QColor kGreyInk(128, 128, 128);

QPen Ink(double width = 1.4, const QColor& colour = kInk) {
    return IconPen(colour, width);
}

// A short stretch of neck: `strings` upright lines under a nut, crossed by two frets.
void DrawNeck(QPainter& painter, double left, double right, double top, double bottom) {
    painter.setPen(Ink(1.0, kGreyInk));
    for (int string = 0; string < 4; ++string) {
        const double x = left + (right - left) * string / 3.0;
        painter.drawLine(QPointF(x, top), QPointF(x, bottom));
    }
    for (const double y : {top + (bottom - top) / 3.0, top + (bottom - top) * 2.0 / 3.0}) {
        painter.drawLine(QPointF(left, y), QPointF(right, y));
    }
    painter.setPen(Ink(1.8));
    painter.drawLine(QPointF(left, top), QPointF(right, top));
}

// The digits 1, 3 and 6 in strokes, standing on `baseline` from its left end: six units tall.
// A font would do, but loading one only for three small digits cost the start as much as the
// whole of the neck's drawing.
void DrawNumeral(QPainter& painter, char digit, const QPointF& baseline) {
    const double l = baseline.x();
    const double b = baseline.y();
    QPainterPath numeral;
    switch (digit) {
    case '1':
        numeral.moveTo(l + 0.9, b - 4.6);
        numeral.lineTo(l + 2.7, b - 6.0);
        numeral.lineTo(l + 2.7, b);
        break;
    case '3':
        numeral.moveTo(l + 0.5, b - 5.3);
        numeral.cubicTo(l + 1.6, b - 6.5, l + 4.3, b - 6.3, l + 4.1, b - 4.6);
        numeral.cubicTo(l + 4.0, b - 3.5, l + 2.8, b - 3.2, l + 1.9, b - 3.2);
        numeral.cubicTo(l + 3.5, b - 3.2, l + 4.6, b - 2.4, l + 4.4, b - 1.2);
        numeral.cubicTo(l + 4.1, b + 0.3, l + 1.3, b + 0.4, l + 0.3, b - 0.8);
        break;
    case '6':
        numeral.moveTo(l + 4.0, b - 5.6);
        numeral.cubicTo(l + 2.9, b - 6.4, l + 0.6, b - 6.1, l + 0.5, b - 2.4);
        numeral.addEllipse(QRectF(l + 0.5, b - 3.9, 3.9, 3.9));
        break;
    default:
        return;
    }
    painter.setPen(Ink(1.3));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(numeral);
}

} // namespace

// A sheet with a plus: this grid goes onto the chart.
QIcon AddToChartIcon() {
    return PathIcon([](QPainter& painter) {
        QPainterPath sheet;
        sheet.moveTo(2.5, 1.5);
        sheet.lineTo(9.5, 1.5);
        sheet.lineTo(12.5, 4.5);
        sheet.lineTo(12.5, 8.0);
        sheet.moveTo(8.0, 14.5);
        sheet.lineTo(2.5, 14.5);
        sheet.closeSubpath();
        sheet.moveTo(2.5, 14.5);
        sheet.lineTo(2.5, 1.5);
        painter.setPen(Ink(1.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(sheet);
        painter.setPen(Ink(1.0, kGreyInk));
        painter.drawLine(QPointF(4.5, 5.0), QPointF(9.0, 5.0));
        painter.drawLine(QPointF(4.5, 8.0), QPointF(8.5, 8.0));
        painter.setPen(Ink(2.0));
        painter.drawLine(QPointF(12.5, 9.5), QPointF(12.5, 15.0));
        painter.drawLine(QPointF(9.75, 12.25), QPointF(15.25, 12.25));
    });
}

// Dots on a stretch of neck: every place of the notes.
QIcon MapNotesIcon() {
    return PathIcon([](QPainter& painter) {
        DrawNeck(painter, 2.5, 13.5, 2.0, 15.0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kInk);
        for (const QPointF& dot : {QPointF(2.5, 4.5), QPointF(9.83, 4.5), QPointF(6.17, 8.9),
                                   QPointF(13.5, 8.9), QPointF(2.5, 13.2), QPointF(9.83, 13.2)}) {
            painter.drawEllipse(dot, 1.9, 1.9);
        }
    });
}

// A fret number beside a stretch of neck.
QIcon FretNumbersIcon() {
    return PathIcon([](QPainter& painter) {
        DrawNeck(painter, 7.5, 15.0, 2.0, 15.0);
        DrawNumeral(painter, '3', QPointF(0.5, 11.5));
    });
}

// A string number under a stretch of neck.
QIcon StringNumbersIcon() {
    return PathIcon([](QPainter& painter) {
        DrawNeck(painter, 3.0, 13.0, 1.0, 8.5);
        DrawNumeral(painter, '6', QPointF(0.5, 15.3));
        DrawNumeral(painter, '1', QPointF(10.5, 15.3));
    });
}

// A speech bubble with an "i": the scale's usage tip in place of the tablature.
QIcon ScaleTipIcon() {
    return PathIcon([](QPainter& painter) {
        QPainterPath bubble;
        bubble.addRoundedRect(QRectF(1.5, 1.5, 13.0, 10.0), 3.0, 3.0);
        bubble.moveTo(4.5, 11.5);
        bubble.lineTo(3.5, 15.0);
        bubble.lineTo(8.0, 11.5);
        painter.setPen(Ink(1.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(bubble.simplified());
        painter.setPen(Ink(1.8));
        painter.drawLine(QPointF(8.0, 6.0), QPointF(8.0, 9.5));
        painter.setPen(Qt::NoPen);
        painter.setBrush(kInk);
        painter.drawEllipse(QPointF(8.0, 3.8), 1.0, 1.0);
    });
}

} // namespace fretlore
