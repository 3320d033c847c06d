/*
 * Gives the wire length of a packed channel message from its status byte, using the constants in
 * MidiConstants.
 */
#include "midi/MidiBackend.h"

#include "midi/MidiConstants.h"

namespace fretlore {

int ShortMessageLength(std::uint32_t message) {
    const auto status = static_cast<int>(message & 0xFFu);
    if (status < midi::kFirstStatus || status >= midi::kFirstSystemStatus) {
        return 0;
    }
    // For example, 0xC3 has kind 0xC0 and gives 2, and 0x93 has kind 0x90 and gives 3.
    const int kind = status & midi::kStatusKindMask;
    return kind == midi::kProgramChange || kind == midi::kChannelPressure ? 2 : 3;
}

} // namespace fretlore
