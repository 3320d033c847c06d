#pragma once

// Notes arriving from a keyboard or a MIDI guitar connected to the program's input port. The
// window names the chord they form; it reaches the input only through this interface.
namespace fretlore {

class MidiInputListener {
public:
    virtual ~MidiInputListener() = default;

    // Called on the input's own thread, never the window's: a listener hands the note on.
    // A note-on of velocity 0 arrives as a note-off.
    virtual void NoteOn(int channel, int note, int velocity) = 0;
    virtual void NoteOff(int channel, int note) = 0;
};

class MidiInput {
public:
    virtual ~MidiInput() = default;

    // Null stops the notes. Once it returns, the listener it replaced is not called again.
    virtual void SetListener(MidiInputListener* listener) = 0;

    // True while the input port exists for other programs and instruments to connect to.
    virtual bool IsListening() const = 0;
};

} // namespace fretlore
