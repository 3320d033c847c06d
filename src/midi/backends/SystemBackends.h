#pragma once

#include "midi/backends/PortBackend.h"
#include "midi/backends/SynthBackend.h"

// The devices of this computer: the built-in synthesizer as device -1 and the sequencer's
// ports as 0..n-1, installed into the output layer for the life of the object.
namespace fretlore {

class SystemMidiBackends {
public:
    SystemMidiBackends();
    ~SystemMidiBackends();
    SystemMidiBackends(const SystemMidiBackends&) = delete;
    SystemMidiBackends& operator=(const SystemMidiBackends&) = delete;

private:
    SynthBackend synth_;
    PortBackend ports_;
};

} // namespace fretlore
