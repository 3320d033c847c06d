#pragma once

#include "midi/HeldNotes.h"
#include "midi/MidiInput.h"

#include <QObject>
#include <vector>

// Notes from a keyboard or a MIDI guitar, brought from the input's thread to the window's. Each
// time a note goes down, every note held is handed on for the neck to show as a chord; letting
// notes go keeps the chord on show until the next one is played.
namespace fretlore {

class HeldChordInput final : public QObject, public MidiInputListener {
    Q_OBJECT
public:
    explicit HeldChordInput(QObject* parent = nullptr) : QObject(parent) {}

    // Safe on any thread.
    void NoteOn(int channel, int note, int velocity) override;
    void NoteOff(int channel, int note) override;

    // Forgets every note held: a keyboard unplugged mid-chord never sends its note-offs.
    void Forget() { held_.Clear(); }

signals:
    // Every note held, lowest first; a strum's notes arriving together give one chord.
    void NotesHeld(const std::vector<int>& notes);

private:
    void Press(int channel, int note);
    void HandOn();

    HeldNotes held_;
    bool handingOn_ = false;
};

} // namespace fretlore
