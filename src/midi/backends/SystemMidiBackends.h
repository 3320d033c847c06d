#pragma once

#include "midi/MidiOut.h"
#include "midi/MidiOutput.h"
#include "midi/backends/PortBackend.h"
#include "midi/backends/SynthBackend.h"

// The devices of this computer: the built-in synthesizer as device -1 and the sequencer's
// ports as 0..n-1, behind the output the player sends through for the life of the object.
namespace fretlore {

class SystemMidiBackends {
public:
    // The guitarist's audio settings: SoundFont, sound system, sound card and buffer.
    explicit SystemMidiBackends(const SynthOptions& options = {}) : synth_(options) {
        output_.SetEcho(&ports_);
    }
    SystemMidiBackends(const SystemMidiBackends&) = delete;
    SystemMidiBackends& operator=(const SystemMidiBackends&) = delete;

    MidiOutput& Output() { return output_; }

private:
    SynthBackend synth_;
    PortBackend ports_;
    // Declared after the backends: it closes its open device before they go.
    MidiOutput output_{&synth_, &ports_};
    ScopedMidiOutput active_{output_};
};

} // namespace fretlore
