#include "cli/DrawAndPlay.h"
#include "midi/backends/SystemMidiBackends.h"

namespace fretlore::cli {

int RunDevices(const CommandLine& line, const Streams& io) {
    if (!line.words.empty()) {
        return UsageError(io, "'devices' takes no arguments");
    }
    SystemMidiBackends backends;
    for (const MidiDeviceEntry& device : backends.Output().DeviceList()) {
        io.out << device.id << '\t' << device.name << '\n';
    }
    return kExitOk;
}

} // namespace fretlore::cli
