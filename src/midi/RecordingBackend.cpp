/*
 * Keeps MIDI messages instead of sounding them, each with the time it is to sound and the time it
 * was handed over, both read from the optional clock. Nothing is kept while no device is open;
 * messages scheduled later than now can be taken back.
 */
#include "midi/RecordingBackend.h"

namespace fretlore {

std::vector<int> RecordingBackend::NotesStruck() const {
    std::vector<int> notes;
    for (const TimedMessage& message : messages_) {
        if (message.IsNoteOn()) {
            notes.push_back(message.Data1());
        }
    }
    return notes;
}

bool RecordingBackend::Open(std::size_t index) {
    if (failOpen || index >= names_.size()) {
        return false;
    }
    open_ = true;
    openedIndex_ = index;
    return true;
}

bool RecordingBackend::Close() {
    if (!open_) {
        return true;
    }
    open_ = false;
    // The device counts as closed even when failClose reports a failure.
    return !failClose;
}

void RecordingBackend::Send(std::uint32_t message) {
    if (!open_) {
        return;
    }
    const PlayerTime now = clock_ != nullptr ? clock_->Now() : PlayerTime{0};
    messages_.push_back({now, message, now});
}

void RecordingBackend::SendAt(std::uint32_t message, PlayerTime at) {
    if (!open_) {
        return;
    }
    messages_.push_back({at, message, clock_ != nullptr ? clock_->Now() : PlayerTime{0}});
}

void RecordingBackend::CancelScheduled() {
    const PlayerTime now = clock_ != nullptr ? clock_->Now() : PlayerTime{0};
    // A message stamped exactly now stays; one handed ahead for a later step is dropped.
    std::erase_if(messages_, [now](const TimedMessage& message) { return message.time > now; });
}

} // namespace fretlore
