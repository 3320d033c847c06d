#include "cli/DrawAndPlay.h"
#include "cli/PrintableText.h"
#include "midi/backends/SystemMidiBackends.h"

namespace fretlore::cli {

int RunDevices(const CommandLine& line, const Streams& io) {
    if (!line.words.empty()) {
        return UsageError(io, "'devices' takes no arguments");
    }
    SystemMidiBackends backends;
    for (const MidiDeviceEntry& device : backends.Output().DeviceList()) {
        // A port's name comes from whatever program made it.
        io.out << device.id << '\t' << Printable(device.name) << '\n';
    }
    return kExitOk;
}

} // namespace fretlore::cli
