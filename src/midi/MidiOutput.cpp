/*
 * Routes device choices and channel messages between the built-in synthesizer backend and the
 * ports backend, keeping at most one device open through open_ and openId_. DeviceList numbers the
 * synthesizer as kSynthesizerDevice and the ports by their list index. OpenDevice, or BeginOpen
 * followed by FinishOpen, turns such an id back into a backend and an index. Every send packs the
 * status and two data bytes into one word, then hands it to the open backend and also to the echo
 * when that is a different backend. Failures come back as MidiDeviceResult values whose one-line
 * cause is built from DeviceLabel and OpenProblemText.
 */
#include "midi/MidiOutput.h"

#include "common/CoreMessages.h"
#include "midi/MidiConstants.h"

#include <cstdint>

namespace fretlore {

namespace {

// DeviceLabel(3, {}) gives "MIDI device 3", and DeviceLabel(3, "Port A") gives "MIDI device 3
// (Port A)".
std::string DeviceLabel(int deviceId, const std::string& name) {
    std::string label = "MIDI device " + std::to_string(deviceId);
    if (!name.empty()) {
        label += " (" + name + ")";
    }
    return label;
}

// Leaves problem and deviceName empty; the callers that know them fill them in afterwards.
MidiDeviceResult Failure(MidiDeviceFault fault, int deviceId, std::string cause) {
    return {fault, deviceId, std::move(cause), {}, {}};
}

// For example, 8192 splits into low 0 and high 64, and 16383 splits into low 127 and high 127.
struct PitchBendSplit {
    int low = 0;
    int high = 0;
};

// The two data bytes of a fourteen-bit bend, low seven bits first.
PitchBendSplit SplitPitchBend(int value) {
    // The high byte keeps an eighth bit, as it always has, for a value past fourteen bits.
    return {value & midi::kDataMask, (value >> midi::kDataBits) & 0xFF};
}

} // namespace

MidiOutput::MidiOutput(MidiBackend* synthesizer, MidiBackend* ports)
    : synthesizer_(synthesizer), ports_(ports) {}

// Closes any open device through UseBackends and drops the close result, so destruction never
// reports a failure.
MidiOutput::~MidiOutput() {
    UseBackends(nullptr, nullptr);
}

// The close has to come first, because CloseDevice calls Close on open_, which belongs to the old
// backends. The echo is dropped as well, and a caller must set it again after a swap.
void MidiOutput::UseBackends(MidiBackend* synthesizer, MidiBackend* ports) {
    static_cast<void>(CloseDevice());
    echo_ = nullptr;
    synthesizer_ = synthesizer;
    ports_ = ports;
}

void MidiOutput::UseSynthOptions(const SynthOptions& options) {
    if (synthesizer_ != nullptr) {
        synthesizer_->UseSynthOptions(options);
    }
}

// The synthesizer contributes at most its first name. With synthesizer names {"S"} and port names
// {"A", "B"}, the list is S as -1, A as 0 and B as 1.
std::vector<MidiDeviceEntry> MidiOutput::DeviceList() const {
    std::vector<MidiDeviceEntry> entries;
    if (synthesizer_ != nullptr) {
        const std::vector<std::string> names = synthesizer_->DeviceNames();
        if (!names.empty()) {
            entries.push_back({names.front(), kSynthesizerDevice});
        }
    }
    if (ports_ != nullptr) {
        const std::vector<std::string> names = ports_->DeviceNames();
        for (std::size_t index = 0; index < names.size(); ++index) {
            entries.push_back({names[index], static_cast<int>(index)});
        }
    }
    return entries;
}

std::string OpenProblemText(const OpenProblem& problem) {
    const std::string tried = problem.detail.empty() ? "" : " (" + problem.detail + ")";
    // kNoSoundFont with detail "tried /x.sf2" gives "no SoundFont found (tried /x.sf2)".
    // kPortRefused with no detail gives the bare phrase, and kNone gives an empty string.
    switch (problem.kind) {
    case OpenFailure::kNone:
        return {};
    case OpenFailure::kNoSoundFont:
        return CORE_TRANSLATE_NOOP("CoreMessage", "no SoundFont found") + tried;
    case OpenFailure::kNoAudioOutput:
        return CORE_TRANSLATE_NOOP("CoreMessage",
                                   "no audio server or sound device could be reached") +
               tried;
    case OpenFailure::kDeviceBusy:
        return CORE_TRANSLATE_NOOP("CoreMessage",
                                   "the device is busy: another program is using it") +
               tried;
    case OpenFailure::kPortRefused:
        return CORE_TRANSLATE_NOOP("CoreMessage", "the port refused the connection") + tried;
    case OpenFailure::kNoSoundModule:
        return CORE_TRANSLATE_NOOP("CoreMessage",
                                   "the program's sound module could not be loaded") +
               tried;
    }
    // Reached only for a value outside the enumerators.
    return {};
}

MidiDeviceResult MidiOutput::OpenDevice(int deviceId) {
    MidiDeviceResult noSuchDevice;
    const std::optional<DeviceOpening> opening = BeginOpen(deviceId, noSuchDevice);
    if (!opening) {
        return noSuchDevice;
    }
    // Both halves run on the calling thread here, so the backend's Open blocks until it is done.
    return FinishOpen(*opening, opening->backend->Open(opening->index));
}

std::optional<DeviceOpening> MidiOutput::BeginOpen(int deviceId, MidiDeviceResult& noSuchDevice) {
    // Closing happens before the id is checked, so even a request for an unknown id leaves nothing
    // open.
    static_cast<void>(CloseDevice());
    // Every id other than -1 goes to the ports backend. Ids below -1 are rejected here, but an id
    // past the last port is not: Open(7) with two ports fails, and FinishOpen then reports
    // kNoSuchDevice.
    MidiBackend* backend = deviceId == kSynthesizerDevice ? synthesizer_ : ports_;
    if (backend == nullptr || deviceId < kSynthesizerDevice) {
        noSuchDevice = Failure(MidiDeviceFault::kNoSuchDevice, deviceId,
                               "there is no " + DeviceLabel(deviceId, {}));
        return std::nullopt;
    }
    const std::size_t index =
        deviceId == kSynthesizerDevice ? 0 : static_cast<std::size_t>(deviceId);
    return DeviceOpening{backend, index, deviceId};
}

MidiDeviceResult MidiOutput::FinishOpen(const DeviceOpening& opening, bool opened) {
    const int deviceId = opening.deviceId;
    if (!opened) {
        // The names are read again after the failed open, to tell an index beyond the list apart
        // from a listed device that refused to open.
        const std::vector<std::string> names = opening.backend->DeviceNames();
        if (opening.index >= names.size()) {
            return Failure(MidiDeviceFault::kNoSuchDevice, deviceId,
                           "there is no " + DeviceLabel(deviceId, {}));
        }
        // A backend that does not override LastOpenProblem reports kDeviceBusy with no detail.
        const OpenProblem problem = opening.backend->LastOpenProblem();
        MidiDeviceResult failed =
            Failure(MidiDeviceFault::kOpenFailed, deviceId,
                    "cannot open " + DeviceLabel(deviceId, names[opening.index]) + ": " +
                        OpenProblemText(problem));
        failed.problem = problem;
        failed.deviceName = names[opening.index];
        return failed;
    }
    // Another device may have been opened meanwhile; the later choice stands.
    if (open_ != nullptr) {
        static_cast<void>(opening.backend->Close());
        return Failure(MidiDeviceFault::kOpenFailed, deviceId,
                       DeviceLabel(deviceId, {}) + " was replaced while it opened");
    }
    // open_ and openId_ are set together. openId_ keeps its old value after a close, which is why
    // it means something only while open_ is set.
    open_ = opening.backend;
    openId_ = deviceId;
    return {MidiDeviceFault::kNone, deviceId, {}, {}, {}};
}

MidiDeviceResult MidiOutput::CloseDevice() {
    if (open_ == nullptr) {
        // With nothing open, the result is the default one: no fault and deviceId 0.
        return {};
    }
    MidiBackend* backend = open_;
    // open_ is cleared before Close, so the device is forgotten and later sends are dropped even
    // when Close reports a failure.
    open_ = nullptr;
    if (!backend->Close()) {
        MidiDeviceResult failed =
            Failure(MidiDeviceFault::kCloseFailed, openId_,
                    DeviceLabel(openId_, {}) + " reported a failure on closing");
        const std::vector<std::string> names = backend->DeviceNames();
        // Reverses the id-to-index mapping used in BeginOpen. The bounds check below covers a port
        // list that has shrunk since the device was opened.
        const std::size_t index =
            openId_ == kSynthesizerDevice ? 0 : static_cast<std::size_t>(openId_);
        if (index < names.size()) {
            failed.deviceName = names[index];
        }
        return failed;
    }
    return {MidiDeviceFault::kNone, openId_, {}, {}, {}};
}

namespace {

// Status in the lowest byte, then the two data bytes.
std::uint32_t Packed(int status, int data1, int data2) {
    // Note-on on channel 2 for note 60 at velocity 100 packs 0x92, 0x3C and 0x64 into 0x643C92.
    return static_cast<std::uint32_t>(status) | static_cast<std::uint32_t>(data1) << 8 |
           static_cast<std::uint32_t>(data2) << 16;
}

} // namespace

void MidiOutput::SendShortMessage(int status, int data1, int data2) {
    const std::uint32_t message = Packed(status, data1, data2);
    if (open_ != nullptr) {
        open_->Send(message);
    }
    // Echo() returns null when the echo is the open backend, so that backend does not receive the
    // message twice.
    if (MidiBackend* echo = Echo()) {
        echo->Send(message);
    }
}

void MidiOutput::SendShortMessageAt(int status, int data1, int data2, PlayerTime at) {
    const std::uint32_t message = Packed(status, data1, data2);
    if (open_ != nullptr) {
        // Backends that keep no schedule fall back to the base SendAt, which sends the message
        // immediately.
        open_->SendAt(message, at);
    }
    if (MidiBackend* echo = Echo()) {
        echo->SendAt(message, at);
    }
}

void MidiOutput::NoteOnAt(int channel, int note, int velocity, PlayerTime at) {
    SendShortMessageAt(midi::kNoteOn + channel, note, velocity, at);
}

void MidiOutput::AllNotesOffAt(PlayerTime at) {
    // Hands over 32 messages, all sound off and then all notes off for each channel, all stamped
    // with the same time.
    for (int channel = 0; channel < midi::kChannelCount; ++channel) {
        SendShortMessageAt(midi::kControlChange + channel, midi::kAllSoundOff, 0, at);
        SendShortMessageAt(midi::kControlChange + channel, midi::kAllNotesOff, 0, at);
    }
}

// Cancels on both the open device and the echo, because scheduled messages went to both.
void MidiOutput::CancelScheduled() {
    if (open_ != nullptr) {
        open_->CancelScheduled();
    }
    if (MidiBackend* echo = Echo()) {
        echo->CancelScheduled();
    }
}

void MidiOutput::ControlChange(int channel, int controller, int value) {
    SendShortMessage(midi::kControlChange + channel, controller, value);
}

// Bank select (controller 0) goes out before the program change, so the program is taken from the
// new bank.
void MidiOutput::ProgramChange(int channel, int bank, int program) {
    ControlChange(channel, midi::kBankSelect, bank);
    SendShortMessage(midi::kProgramChange + channel, program, 0);
}

void MidiOutput::NoteOn(int channel, int note, int velocity) {
    SendShortMessage(midi::kNoteOn + channel, note, velocity);
}

void MidiOutput::NoteOff(int channel, int note) {
    // Velocity 0 on a note-on status is used instead of the 0x80 note-off status.
    SendShortMessage(midi::kNoteOn + channel, note, 0);
}

void MidiOutput::PitchBendBytes(int channel, int low, int high) {
    SendShortMessage(midi::kPitchBend + channel, low, high);
}

void MidiOutput::PitchBend(int channel, int value) {
    const PitchBendSplit split = SplitPitchBend(value);
    PitchBendBytes(channel, split.low, split.high);
}

void MidiOutput::SetRpn(int status, int numberHigh, int numberLow, int dataHigh, int dataLow) {
    // SetRpn(0xB3, 0, 0, 2, 0) sends four control changes on channel 3: 101 = 0, 100 = 0, 6 = 2
    // and 38 = 0. The parameter number is selected before its data is entered.
    SendShortMessage(status, midi::kRpnCoarse, numberHigh);
    SendShortMessage(status, midi::kRpnFine, numberLow);
    SendShortMessage(status, midi::kDataEntry, dataHigh);
    SendShortMessage(status, midi::kDataEntryFine, dataLow);
}

void MidiOutput::AllNotesOff() {
    // 32 control changes in all. They reach only the echo when no device is open.
    for (int channel = 0; channel < midi::kChannelCount; ++channel) {
        ControlChange(channel, midi::kAllSoundOff, 0);
        ControlChange(channel, midi::kAllNotesOff, 0);
    }
}

void MidiOutput::ChannelSoundOff(int channel) {
    ControlChange(channel, midi::kAllSoundOff, 0);
}

void MidiOutput::ResetAllControllers() {
    for (int channel = 0; channel < midi::kChannelCount; ++channel) {
        // One reset per channel, 16 in all, with value 0.
        ControlChange(channel, midi::kResetAllControllers, 0);
    }
}

} // namespace fretlore
