#include "app/FocusRing.h"

#include "common/qt/TwipsLayout.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QPainter>
#include <algorithm>

namespace fretlore {

namespace {

// Two pixels at 100 %, wider with the zoom so it stays as plain as the captions it rings.
int RingWidth() {
    return std::max(2, ZoomedPixels(30));
}
// Orange reads on the black panel, the white board and the pastel pads alike.
const QColor kRingColour(255, 140, 0);

} // namespace

FocusRing::FocusRing(QWidget& window) : QWidget(&window), window_(window) {
    setObjectName(QStringLiteral("FocusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    qApp->installEventFilter(this);
}

FocusRing::~FocusRing() {
    qApp->removeEventFilter(this);
}

// The ring marks a control reached from the keyboard. The fretboard takes the focus after
// every click, and a ring there after each click would only distract.
void FocusRing::Follow(QWidget* focused, Qt::FocusReason reason) {
    const bool fromKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                              reason == Qt::ShortcutFocusReason;
    target_ = fromKeyboard ? focused : nullptr;
    Place();
}

void FocusRing::Place() {
    if (!target_ || !target_->isVisible()) {
        hide();
        return;
    }
    const QRect area(target_->mapTo(&window_, QPoint(0, 0)), target_->size());
    const int ring = RingWidth();
    setGeometry(area.adjusted(-ring, -ring, ring, ring));
    raise();
    show();
    update();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget == this || widget->window() != &window_) {
        return false;
    }
    switch (event->type()) {
    case QEvent::FocusIn:
        Follow(widget, static_cast<QFocusEvent*>(event)->reason());
        break;
    case QEvent::FocusOut:
        if (widget == target_) {
            target_ = nullptr;
            hide();
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Hide:
    case QEvent::Show:
        if (widget == target_) {
            Place();
        }
        break;
    default:
        break;
    }
    return false;
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int ring = RingWidth();
    QPen pen(kRingColour, ring);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(QRectF(rect()).adjusted(ring / 2.0, ring / 2.0, -ring / 2.0, -ring / 2.0));
}

} // namespace fretlore
