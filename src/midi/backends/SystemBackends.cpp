/*
 * Installs the synthesizer and port backends into the output layer for as long as the object
 * lives.
 */
#include "midi/backends/SystemBackends.h"

#include "midi/MidiOut.h"

namespace fretlore {

SystemMidiBackends::SystemMidiBackends() {
    InstallMidiBackends(&synth_, &ports_);
}

SystemMidiBackends::~SystemMidiBackends() {
    InstallMidiBackends(nullptr, nullptr);
}

} // namespace fretlore
