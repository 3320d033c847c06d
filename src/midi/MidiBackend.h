#pragma once

#include "midi/PlayerClock.h"
#include "midi/SynthOptions.h"

#include <cstdint>
#include <string>
#include <vector>

// One family of MIDI output devices: the built-in synthesizer, the sound card's and other
// programs' ports, a recording for tests or a file. The output layer keeps at most one device
// of all backends open and sends packed short messages to it.
namespace fretlore {

// Why a device could not be opened, in the guitarist's terms.
enum class OpenFailure {
    kNone,
    kNoSoundFont,   // the built-in synthesizer has no instrument sounds to play
    kNoAudioOutput, // no sound server and no sound card answered
    kDeviceBusy,    // another program holds the device
    kPortRefused,   // a MIDI port turned the connection away
    kNoSoundModule, // the program's sound module is missing or will not load
};

// The built-in synthesizer's name in the device list, the same whether or not its sound
// libraries have been loaded yet.
inline constexpr const char* kSynthesizerName = "Built-in Synthesizer";

struct OpenProblem {
    OpenFailure kind = OpenFailure::kNone;
    std::string detail; // what was tried: the SoundFont paths, the sound systems, the port
};

class MidiBackend {
public:
    virtual ~MidiBackend() = default;

    // The devices this backend offers, named as the user knows them, in list order.
    virtual std::vector<std::string> DeviceNames() = 0;

    // Opens the device at `index` of DeviceNames(). False when it cannot be opened; nothing of
    // this backend is open afterwards in that case.
    virtual bool Open(std::size_t index) = 0;

    // Why the last Open failed. A backend that cannot tell says the device is busy, the usual
    // reason a device that is listed will not open.
    virtual OpenProblem LastOpenProblem() const { return {OpenFailure::kDeviceBusy, {}}; }

    // Closes the open device, if any. False when the device reported a failure; it is closed
    // (forgotten) all the same.
    virtual bool Close() = 0;

    virtual bool IsOpen() const = 0;

    // One short message: status in the lowest byte, then the first and second data bytes.
    // Lost without a report when no device is open.
    virtual void Send(std::uint32_t message) = 0;

    // Hands a message over ahead of its time, to sound at `at` (a time of SteadyNow(), or of
    // the recording's own clock): the device starts the note on time whatever the window is
    // doing meanwhile. A device that keeps no schedule sends it at once.
    virtual void SendAt(std::uint32_t message, PlayerTime at) {
        static_cast<void>(at);
        Send(message);
    }

    // Takes back every message handed over that has not sounded yet (the Stop button).
    virtual void CancelScheduled() {}

    // The guitarist's audio settings, taken at the next Open (a device already open keeps
    // playing as it is). Only a synthesizer has any use for them.
    virtual void UseSynthOptions(const SynthOptions& options) { static_cast<void>(options); }
};

// How many bytes a short message with this status byte carries on the wire (program change
// and channel pressure have one data byte). Zero for system messages, which the guitar player
// never sends.
int ShortMessageLength(std::uint32_t message);

} // namespace fretlore
