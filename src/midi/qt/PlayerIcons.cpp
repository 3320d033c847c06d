/*
 * Draws the player strip's five button pictures as vector shapes in one light ink. Each icon is a
 * lambda handed to PathIcon that paints on a painter whose coordinates stay within about 16 by 16
 * units around the centre (8, 8). Ink gives every outline the same colour at a chosen stroke
 * width, and solid parts set the brush to that same colour.
 */
#include "midi/qt/PlayerIcons.h"

#include "common/qt/PathIcon.h"

#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace fretlore {

namespace {

// The player's buttons sit on the black panel in every desktop theme: light ink reads there.
const QColor kInk(232, 232, 224);

QPen Ink(double width) {
    return IconPen(kInk, width);
}

} // namespace

QIcon MidiDevicesIcon() {
    return PathIcon([](QPainter& painter) {
        painter.setPen(Ink(1.4));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(8.0, 8.0), 6.5, 6.5);
        painter.drawLine(QPointF(7.0, 1.5), QPointF(9.0, 1.5));
        // The five pins of a MIDI socket lie on the lower part of a circle.
        painter.setPen(Qt::NoPen);
        painter.setBrush(kInk);
        // The five pins sit every 45 degrees from 180 to 360 on a circle of radius 4.
        for (const double degrees : {180.0, 225.0, 270.0, 315.0, 360.0}) {
            const double angle = degrees * std::numbers::pi / 180.0;
            // The sine is subtracted because y grows downward, so 270 degrees lands below the
            // centre at (8, 12), while 180 and 360 give (4, 8) and (12, 8).
            painter.drawEllipse(QPointF(8.0 + 4.0 * std::cos(angle), 8.0 - 4.0 * std::sin(angle)),
                                1.0, 1.0);
        }
    });
}

QIcon InstrumentIcon() {
    return PathIcon([](QPainter& painter) {
        QPainterPath speaker;
        speaker.moveTo(1.5, 6.0);
        speaker.lineTo(4.5, 6.0);
        speaker.lineTo(8.5, 2.5);
        speaker.lineTo(8.5, 13.5);
        speaker.lineTo(4.5, 10.0);
        speaker.lineTo(1.5, 10.0);
        speaker.closeSubpath();
        painter.setPen(Ink(1.2));
        painter.setBrush(kInk);
        painter.drawPath(speaker);
        painter.setBrush(Qt::NoBrush);
        // Qt measures arc angles in sixteenths of a degree from three o'clock: a start of -60 and
        // a span of 120 give two arcs opening to the right of the speaker.
        painter.drawArc(QRectF(6.5, 5.0, 5.0, 6.0), -60 * 16, 120 * 16);
        painter.drawArc(QRectF(5.5, 2.5, 9.0, 11.0), -60 * 16, 120 * 16);
    });
}

QIcon StrumIcon() {
    return PathIcon([](QPainter& painter) {
        painter.setPen(Ink(0.8));
        for (int string = 0; string < 6; ++string) {
            const double y = 2.5 + string * 2.2;
            painter.drawLine(QPointF(1.0, y), QPointF(15.0, y));
        }
        // A downstroke across all six strings.
        painter.setPen(Ink(1.8));
        painter.drawLine(QPointF(6.0, 1.0), QPointF(10.0, 14.5));
        // Both short lines start at the stroke's lower tip (10, 14.5) and form its arrowhead.
        painter.drawLine(QPointF(10.0, 14.5), QPointF(11.8, 10.8));
        painter.drawLine(QPointF(10.0, 14.5), QPointF(6.9, 12.2));
    });
}

QIcon StopIcon() {
    return PathIcon([](QPainter& painter) {
        painter.setPen(Ink(1.0));
        painter.setBrush(kInk);
        painter.drawRoundedRect(QRectF(3.5, 3.5, 9.0, 9.0), 1.0, 1.0);
    });
}

QIcon PlayIcon() {
    return PathIcon([](QPainter& painter) {
        QPainterPath triangle;
        triangle.moveTo(4.0, 2.5);
        triangle.lineTo(13.5, 8.0);
        triangle.lineTo(4.0, 13.5);
        triangle.closeSubpath();
        painter.setPen(Ink(1.0));
        painter.setBrush(kInk);
        painter.drawPath(triangle);
    });
}

} // namespace fretlore
