#include "neck/qt/ctlNeck.h"

#include "common/SettingsRegistry.h"
#include "common/qt/TwipsLayout.h"
#include "neck/NeckGeometry.h"

#include <QMouseEvent>
#include <QPainter>

namespace fretlore {

namespace {
Rgb RgbOf(const QColor& colour) {
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

// The board is paper: its grid, numbers and marks are drawn in fixed inks, so it stays white
// (with a grey "Note Map" caption) in a dark desktop theme too.
BoardColours PaperColours() {
    return {RgbOf(Qt::white), RgbOf(QColor(128, 128, 128))};
}
} // namespace

ctlNeck::ctlNeck(QWidget* parent)
    : QWidget(parent), surface_(kNeckWidth, kNeckHeight, devicePixelRatioF(), Zoom() / 100.0),
      relay_(*this), board_(surface_, StoredNeckLabels()) {
    setObjectName(QStringLiteral("Neck"));
    // The board is drawn for one size only; a container cannot stretch it.
    FixSizeTwips(this, kNeckWidth, kNeckHeight);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    board_.SetListener(&relay_);
    const BoardColours colours = PaperColours();
    board_.SetColours(colours);
    surface_.Erase(colours.window);
    surface_.SetChangedCallback([this] { update(); });
}

ctlNeck::~ctlNeck() {
    surface_.SetChangedCallback({});
}

void ctlNeck::SetFretNumbers(bool shown) {
    board_.SetFretNumbers(shown);
    settings::WriteBool(settings::kFretNumbers, shown);
}

void ctlNeck::SetStringNumbers(bool shown) {
    board_.SetStringNumbers(shown);
    settings::WriteBool(settings::kStringNumbers, shown);
}

void ctlNeck::SetLeftHanded(bool leftHanded) {
    board_.SetLeftHanded(leftHanded);
    settings::WriteBool(settings::kLeftHanded, leftHanded);
}

void ctlNeck::paintEvent(QPaintEvent*) {
    // A move to a screen of another density, or another zoom, redraws the board for it.
    surface_.SetScale(Zoom() / 100.0, devicePixelRatioF());
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), surface_.Bitmap());
}

void ctlNeck::mousePressEvent(QMouseEvent* event) {
    pressed_ = true;
    QWidget::mousePressEvent(event);
}

void ctlNeck::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    const bool over = rect().contains(at.toPoint());
    const bool clicked = pressed_ && over;
    pressed_ = false;
    if (!over) {
        return; // released elsewhere after a press on the board
    }
    emit MouseDown(static_cast<float>(ZoomedTwips(at.x())),
                   static_cast<float>(ZoomedTwips(at.y())));
    if (clicked) {
        emit Click();
    }
}

} // namespace fretlore
