/*
 * A flat button built in three layers: an outer grey widget, a focusable panel inset by 10 twips,
 * and a QPushButton with a grey shape under it. The button is made larger than the panel so the
 * panel clips its edges away. Caption, font, enabled state and tooltip pass straight to the inner
 * button. The event filter turns the inner button's mouse events into MouseDown, MouseMove and
 * MouseUp, with button and key bits and positions in twips. Every resize refits the panel and the
 * button.
 */
#include "app/controls/ctlButton.h"

#include "app/controls/WidgetColours.h"
#include "common/qt/TwipsLayout.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>

namespace fretlore {

namespace {

constexpr int kMinimumWidth = 1000;
constexpr int kMinimumHeight = 330;

// The mouse buttons as a pad reports them to its owner: 1 left, 2 right, 4 middle.
int ButtonBits(Qt::MouseButtons buttons) {
    // Bits combine when several buttons are held, e.g. left with right gives 3.
    int result = 0;
    if (buttons & Qt::LeftButton) {
        result |= 1;
    }
    if (buttons & Qt::RightButton) {
        result |= 2;
    }
    if (buttons & Qt::MiddleButton) {
        result |= 4;
    }
    return result;
}

// The keys held with a click: 1 Shift, 2 Ctrl, 4 Alt.
int ShiftBits(Qt::KeyboardModifiers modifiers) {
    // Shift with Ctrl gives 3; Ctrl with Alt gives 6.
    int result = 0;
    if (modifiers & Qt::ShiftModifier) {
        result |= 1;
    }
    if (modifiers & Qt::ControlModifier) {
        result |= 2;
    }
    if (modifiers & Qt::AltModifier) {
        result |= 4;
    }
    return result;
}

} // namespace

ctlButton::ctlButton(QWidget* parent)
    : QWidget(parent), panel_(new QWidget(this)), shape_(new QWidget(panel_)),
      command_(new QPushButton(QStringLiteral("Command1"), panel_)) {
    setObjectName(QStringLiteral("ctlButton"));
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(back);
    panel_->setObjectName(QStringLiteral("Picture1"));
    panel_->setFocusPolicy(Qt::StrongFocus);
    shape_->setObjectName(QStringLiteral("Shape1"));
    shape_->setAutoFillBackground(true);
    shape_->setPalette(back);
    command_->setObjectName(QStringLiteral("Command1"));
    // backColor_ starts as the inner button's own face colour, so BackColor has a value before any
    // SetBackColor.
    backColor_ = command_->palette().color(QPalette::Button);
    // The filter sees the inner button's events before the button does, which is how eventFilter
    // reports the mouse.
    command_->installEventFilter(this);
    connect(command_, &QPushButton::clicked, this, &ctlButton::Click);
    // A flat button is never narrower than 1000 twips nor lower than 330.
    MinimumSizeTwips(this, kMinimumWidth, kMinimumHeight);
    // Starting size is 1230 × 390 twips; FitPanel lays the layers out at once instead of waiting
    // for a resize event.
    ResizeTwips(this, 1230, 390);
    FitPanel();
}

void ctlButton::SetBackColor(const QColor& colour) {
    backColor_ = colour;
    SetButtonFace(command_, colour);
}

bool ctlButton::Enabled() const {
    return command_->isEnabled();
}

void ctlButton::SetEnabled(bool enabled) {
    command_->setEnabled(enabled);
}

QFont ctlButton::Font() const {
    return command_->font();
}

void ctlButton::SetFont(const QFont& font) {
    command_->setFont(font);
}

QString ctlButton::Caption() const {
    return command_->text();
}

void ctlButton::SetCaption(const QString& caption) {
    command_->setText(caption);
}

QString ctlButton::ToolTipText() const {
    return command_->toolTip();
}

void ctlButton::SetToolTipText(const QString& text) {
    command_->setToolTip(text);
}

void ctlButton::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Every change of size refits the panel and the inner button to it.
    FitPanel();
}

void ctlButton::FitPanel() {
    // ZoomedPixels takes twips, so the inset follows the zoom; at the starting 1230-twip width the
    // panel is 1210 twips wide.
    const int inset = ZoomedPixels(10);
    panel_->setGeometry(inset, inset, width() - 2 * inset, height() - 2 * inset);
    FitInnerButton();
}

// The inner button overhangs the panel by 20 twips on every side, so its raised border is cut
// away and it looks flat.
void ctlButton::FitInnerButton() {
    const int overhang = ZoomedPixels(20);
    // The shape and the button get the same rectangle, so the grey shape lies exactly under the
    // button.
    const QRect area(-overhang, -overhang, panel_->width() + 2 * overhang,
                     panel_->height() + 2 * overhang);
    shape_->setGeometry(area);
    command_->setGeometry(area);
}

bool ctlButton::eventFilter(QObject* watched, QEvent* event) {
    // Only the inner button's events are reworked; any other object's events go the usual way.
    if (watched != command_) {
        return QWidget::eventFilter(watched, event);
    }
    const auto type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
        type == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF at = mouse->position();
        // Positions are relative to the inner button's corner and are turned back into twips for
        // the signals.
        const float x = static_cast<float>(ZoomedTwips(at.x()));
        const float y = static_cast<float>(ZoomedTwips(at.y()));
        const int shift = ShiftBits(mouse->modifiers());
        if (type == QEvent::MouseButtonPress) {
            // A press reports the one button that changed; a move reports every button held, so a
            // plain hover gives 0.
            emit MouseDown(ButtonBits(mouse->button()), shift, x, y);
        } else if (type == QEvent::MouseMove) {
            emit MouseMove(ButtonBits(mouse->buttons()), shift, x, y);
        } else {
            // Let the button see its release first so Click comes before MouseUp.
            command_->removeEventFilter(this);
            // The filter is taken off for this one send, otherwise the sent event would come
            // straight back here.
            QCoreApplication::sendEvent(command_, event);
            command_->installEventFilter(this);
            emit MouseUp(ButtonBits(mouse->button()), shift, x, y);
            panel_->setFocus();
            // Returning true stops the original release from being delivered a second time.
            return true;
        }
    }
    // Presses and moves still reach the button after being reported, so it shows as pressed.
    return QWidget::eventFilter(watched, event);
}

} // namespace fretlore
