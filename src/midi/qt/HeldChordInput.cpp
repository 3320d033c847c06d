/*
 * Receives note events on any thread, queues them to this object's thread, and emits the held
 * notes once per burst of presses.
 */
#include "midi/qt/HeldChordInput.h"

#include <QMetaObject>

namespace fretlore {

void HeldChordInput::NoteOn(int channel, int note, int velocity) {
    // Velocity is ignored; only which notes are held matters.
    static_cast<void>(velocity);
    QMetaObject::invokeMethod(
        this, [this, channel, note] { Press(channel, note); }, Qt::QueuedConnection);
}

void HeldChordInput::NoteOff(int channel, int note) {
    QMetaObject::invokeMethod(
        this, [this, channel, note] { held_.Release(channel, note); }, Qt::QueuedConnection);
}

void HeldChordInput::Press(int channel, int note) {
    held_.Press(channel, note);
    // Only one HandOn is queued at a time, so presses queued before it runs are all included in
    // one emission.
    if (!handingOn_) {
        // After the notes already on their way: a strummed chord is drawn once, whole.
        handingOn_ = true;
        QMetaObject::invokeMethod(this, &HeldChordInput::HandOn, Qt::QueuedConnection);
    }
}

void HeldChordInput::HandOn() {
    handingOn_ = false;
    if (!held_.Empty()) {
        emit NotesHeld(held_.Notes());
    }
}

} // namespace fretlore
