#pragma once

#include "midi/MidiOut.h"
#include "midi/MidiOutput.h"

namespace fretlore::test {

// A MIDI output over a test's devices, the active one for the life of the guard: the player and
// the choosers send to it, and nothing points at the devices once the test has ended, however
// it ended.
class ScopedMidiDevices {
public:
    ScopedMidiDevices(MidiBackend* synthesizer, MidiBackend* ports)
        : output_(synthesizer, ports), active_(output_) {}
    ScopedMidiDevices(const ScopedMidiDevices&) = delete;
    ScopedMidiDevices& operator=(const ScopedMidiDevices&) = delete;

    MidiOutput& Output() { return output_; }

private:
    MidiOutput output_;
    ScopedMidiOutput active_;
};

} // namespace fretlore::test
