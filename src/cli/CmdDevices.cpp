#include "cli/Commands.h"
#include "midi/MidiOut.h"
#include "midi/backends/SystemBackends.h"

namespace fretlore::cli {

int RunDevices(const CommandLine& line, const Streams& io) {
    if (!line.words.empty()) {
        return UsageError(io, "'devices' takes no arguments");
    }
    SystemMidiBackends backends;
    for (const MidiDeviceEntry& device : MIDI_OUT::DeviceList()) {
        io.out << device.id << '\t' << device.name << '\n';
    }
    return kExitOk;
}

} // namespace fretlore::cli
