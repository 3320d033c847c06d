#pragma once

#include "midi/MidiBackend.h"

#include <optional>
#include <string>
#include <vector>

// The program's contact with MIDI devices: the devices on offer, the one open device, and the
// channel messages the player and the choosers send to it. It reports what went wrong with a
// device to its caller; the window or the command line decides how to tell the guitarist.
namespace fretlore {

// The identifier of the built-in synthesizer, first in the device list.
inline constexpr int kSynthesizerDevice = -1;

struct MidiDeviceEntry {
    std::string name;
    int id = 0; // kSynthesizerDevice for the built-in synthesizer, 0..n-1 the ports
};

enum class MidiDeviceFault {
    kNone,
    kNoSuchDevice, // the identifier names no device on offer
    kOpenFailed,   // in use by another program, or no sound comes out of it
    kCloseFailed,  // the device reported a failure on closing; it is forgotten all the same
};

// What became of a request to open or close a device.
struct [[nodiscard]] MidiDeviceResult {
    MidiDeviceFault fault = MidiDeviceFault::kNone;
    int deviceId = 0;
    std::string cause; // one line for the command line; empty when all went well
    // For a failed open: why, and what was tried ("no SoundFont found (tried ...)").
    OpenProblem problem;
    std::string deviceName;

    bool Ok() const { return fault == MidiDeviceFault::kNone; }
};

// Why a device failed, in words for the guitarist: "no SoundFont found (tried /x.sf2)".
std::string OpenProblemText(const OpenProblem& problem);

// A device on its way to being opened: opening the built-in synthesizer reaches the sound server
// and loads a SoundFont, which the window does away from its own thread. Only the opening
// thread touches the backend until FinishOpen.
struct DeviceOpening {
    MidiBackend* backend = nullptr;
    std::size_t index = 0;
    int deviceId = 0;
};

class MidiOutput {
public:
    MidiOutput() = default;
    // `synthesizer` answers for kSynthesizerDevice (its first device) and `ports` for 0..n-1.
    // Either may be null. Not owned: they must outlive the output or be replaced first.
    MidiOutput(MidiBackend* synthesizer, MidiBackend* ports);
    ~MidiOutput();
    MidiOutput(const MidiOutput&) = delete;
    MidiOutput& operator=(const MidiOutput&) = delete;

    // Replaces the backends; the open device is closed first, without a report.
    void UseBackends(MidiBackend* synthesizer, MidiBackend* ports);
    // A backend whose own port hears every message, whichever device is open: the programs
    // listening to the program's port follow the player. Null for none; not owned.
    void SetEcho(MidiBackend* echo) { echo_ = echo; }

    std::vector<MidiDeviceEntry> DeviceList() const;

    // Hands the audio settings to the built-in synthesizer, which takes them when it opens next.
    void UseSynthOptions(const SynthOptions& options);

    // Closes the open device, then opens `deviceId`. A device replaced this way is closed
    // without a report: the guitarist has moved on from it.
    MidiDeviceResult OpenDevice(int deviceId);
    // OpenDevice in two halves. BeginOpen closes the open device and finds the one to open;
    // nothing when there is no such device (`noSuchDevice` then says so). The caller opens
    // `opening.backend` at `opening.index`, on any thread, and hands the outcome to FinishOpen
    // on this output's thread. Messages sent in between are lost, as with no device open.
    std::optional<DeviceOpening> BeginOpen(int deviceId, MidiDeviceResult& noSuchDevice);
    MidiDeviceResult FinishOpen(const DeviceOpening& opening, bool opened);

    // Closing with nothing open succeeds.
    MidiDeviceResult CloseDevice();
    bool IsDeviceOpen() const { return open_ != nullptr; }
    // The identifier of the open device; meaningful only while one is open.
    int OpenDeviceId() const { return openId_; }

    // Messages are lost without a report while no device is open.
    void SendShortMessage(int status, int data1, int data2);
    void ControlChange(int channel, int controller, int value);
    // The bank first, then the program.
    void ProgramChange(int channel, int bank, int program);
    void NoteOn(int channel, int note, int velocity);
    // A note-on of velocity 0, which every device takes as the note's end.
    void NoteOff(int channel, int note);
    void PitchBendBytes(int channel, int low, int high);
    void PitchBend(int channel, int value);
    // A registered parameter: its number, then its value, on the channel of `status`.
    void SetRpn(int status, int numberHigh, int numberLow, int dataHigh, int dataLow);

    // All sound off and all notes off on every channel, channel 0 first.
    void AllNotesOff();

    // The same messages handed to the device ahead of time, to sound at `at` (a time of the
    // player's clock).
    void SendShortMessageAt(int status, int data1, int data2, PlayerTime at);
    void NoteOnAt(int channel, int note, int velocity, PlayerTime at);
    void AllNotesOffAt(PlayerTime at);
    // Takes back whatever was handed over and has not sounded yet.
    void CancelScheduled();
    void ChannelSoundOff(int channel);
    void ResetAllControllers();

private:
    // The echo when it is not the open device itself, which hears every message already.
    MidiBackend* Echo() const { return echo_ != open_ ? echo_ : nullptr; }

    MidiBackend* synthesizer_ = nullptr;
    MidiBackend* ports_ = nullptr;
    MidiBackend* echo_ = nullptr;
    MidiBackend* open_ = nullptr; // the backend holding the open device
    int openId_ = 0;
};

} // namespace fretlore
