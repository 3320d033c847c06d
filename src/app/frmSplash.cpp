/*
 * Shows a fixed 360 by 200 pixel splash that stays on top, centred on the primary screen, with a
 * painted fretboard, the title and a version label. The first mouse move over it closes it, but it
 * is not deleted on close, so the object and its VersionLabel text stay available to its owner.
 */
#include "app/frmSplash.h"

#include "app/StartUp.h"
#include "app/controls/WidgetColours.h"
#include "common/qt/ScreenPlacement.h"
#include "common/qt/TwipsLayout.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

namespace fretlore {

namespace {
constexpr int kWidthPx = 360;
constexpr int kHeightPx = 200;
constexpr int kBorderPx = 3;
} // namespace

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      lblVersion_(new QLabel(this)) {
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(kWidthPx, kHeightPx);
    // Tracking, on the window and on its label, reports motion with no button held, so any move
    // can reach mouseMoveEvent.
    setMouseTracking(true);
    lblVersion_->setObjectName(QStringLiteral("lblVersion"));
    lblVersion_->setFont(CaptionFont(9.75, true));
    SetTextColour(lblVersion_, QColor(192, 192, 192));
    lblVersion_->setText(tr("Version %1").arg(VersionText()));
    lblVersion_->setGeometry(20, kHeightPx - 40, kWidthPx - 40, 24);
    lblVersion_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblVersion_->setMouseTracking(true);
    CentreOnPrimaryScreen(*this);
}

QString frmSplash::VersionLabel() const {
    return lblVersion_->text();
}

void frmSplash::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wood(0, 0, 0, height());
    wood.setColorAt(0.0, QColor(70, 40, 20));
    wood.setColorAt(1.0, QColor(30, 15, 5));
    painter.fillRect(rect(), wood);
    // Six strings across a stretch of fretboard.
    painter.setPen(QPen(QColor(200, 200, 200), 1));
    for (int fret = 1; fret < 6; ++fret) {
        // Six equal columns put the five fret lines at x 60, 120, 180, 240 and 300.
        const int x = fret * kWidthPx / 6;
        painter.drawLine(x, 30, x, 120);
    }
    for (int string = 0; string < 6; ++string) {
        const int y = 36 + string * 16;
        // Integer halving gives strings 0 and 1 width 3, strings 2 and 3 width 2, and strings 4
        // and 5 width 1, at y 36 to 116 in steps of 16.
        painter.setPen(QPen(QColor(230, 210, 160), 1 + (5 - string) / 2));
        painter.drawLine(0, y, kWidthPx, y);
    }
    painter.setPen(Qt::white);
    painter.setFont(CaptionFont(20, true));
    painter.drawText(QRect(0, 125, kWidthPx, 36), Qt::AlignCenter, QStringLiteral("Fretlore Pro"));
    painter.setPen(QPen(QColor(160, 160, 160), kBorderPx));
    painter.setBrush(Qt::NoBrush);
    // The rectangle is pulled in so the 3-pixel border pen stays inside the window.
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

void frmSplash::mouseMoveEvent(QMouseEvent*) {
    close();
}

} // namespace fretlore
