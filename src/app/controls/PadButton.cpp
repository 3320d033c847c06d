/*
 * Adds MouseReleased, sent only after QPushButton has handled the release, so any click comes
 * first.
 */
#include "app/controls/PadButton.h"

#include <QMouseEvent>

namespace fretlore {

PadButton::PadButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void PadButton::mouseReleaseEvent(QMouseEvent* event) {
    QPushButton::mouseReleaseEvent(event);
    emit MouseReleased();
}

} // namespace fretlore
