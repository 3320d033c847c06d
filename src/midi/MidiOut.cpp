#include "midi/MidiOut.h"

#include "common/Prompter.h"

#include <cstdint>

namespace fretlore {

int ShortMessageLength(std::uint32_t message) {
    const std::uint32_t status = message & 0xFFu;
    if (status < 0x80u || status >= 0xF0u) {
        return 0;
    }
    const std::uint32_t kind = status & 0xF0u;
    return kind == 0xC0u || kind == 0xD0u ? 2 : 3;
}

namespace {

struct OutputState {
    MidiBackend* synthesizer = nullptr;
    MidiBackend* ports = nullptr;
    MidiBackend* open = nullptr; // the backend holding the one open device
    int openId = 0;
};

OutputState& State() {
    static OutputState state;
    return state;
}

// Forgets the open device; true when it closed without a failure.
bool CloseOpenDevice() {
    OutputState& state = State();
    if (state.open == nullptr) {
        return true;
    }
    MidiBackend* backend = state.open;
    state.open = nullptr;
    return backend->Close();
}

} // namespace

void InstallMidiBackends(MidiBackend* synthesizer, MidiBackend* ports) {
    CloseOpenDevice();
    State().synthesizer = synthesizer;
    State().ports = ports;
}

namespace MIDI_OUT {

std::vector<MidiDeviceEntry> DeviceList() {
    const OutputState& state = State();
    std::vector<MidiDeviceEntry> entries;
    if (state.synthesizer != nullptr) {
        const std::vector<std::string> names = state.synthesizer->DeviceNames();
        if (!names.empty()) {
            entries.push_back({names.front(), kSynthesizerDevice});
        }
    }
    if (state.ports != nullptr) {
        const std::vector<std::string> names = state.ports->DeviceNames();
        for (std::size_t i = 0; i < names.size(); ++i) {
            entries.push_back({names[i], static_cast<int>(i)});
        }
    }
    return entries;
}

void FillDeviceList(DeviceListControl& list) {
    list.Clear();
    for (const MidiDeviceEntry& entry : DeviceList()) {
        list.AddItem(entry.name, entry.id);
    }
}

bool OpenDevice(int deviceId) {
    CloseDevice();
    OutputState& state = State();
    MidiBackend* backend = deviceId == kSynthesizerDevice ? state.synthesizer : state.ports;
    bool opened = false;
    if (backend != nullptr && deviceId >= kSynthesizerDevice) {
        const std::size_t index =
            deviceId == kSynthesizerDevice ? 0 : static_cast<std::size_t>(deviceId);
        opened = backend->Open(index);
    }
    if (!opened) {
        ShowDeviceError(1);
        return false;
    }
    state.open = backend;
    state.openId = deviceId;
    return true;
}

void CloseDevice() {
    if (State().open == nullptr) {
        return;
    }
    if (!CloseOpenDevice()) {
        ShowDeviceError(1);
    }
}

bool IsDeviceOpen() {
    return State().open != nullptr;
}

int OpenDeviceId() {
    return State().openId;
}

void SendShortMessage(int status, int data1, int data2) {
    MidiBackend* backend = State().open;
    if (backend == nullptr) {
        return;
    }
    const auto message = static_cast<std::uint32_t>(status) +
                         static_cast<std::uint32_t>(data1) * 256u +
                         static_cast<std::uint32_t>(data2) * 65536u;
    backend->Send(message);
}

void ControlChange(int channel, int controller, int value) {
    SendShortMessage(0xB0 + channel, controller, value);
}

void ProgramChange(int channel, int bank, int program) {
    ControlChange(channel, 0, bank);
    SendShortMessage(0xC0 + channel, program, 0);
}

std::string DeviceErrorText() {
    return "\nMIDI Device in use. Check your MIDI devices and make sure they are \n"
           "working correctly and\\or are not already in use, then re-start the application.";
}

void ShowDeviceError(int /*resultCode*/) {
    ActivePrompter().Message(DeviceErrorText(), kDeviceErrorTitle, MessageIcon::Exclamation,
                             MessageButtons::Ok);
}

} // namespace MIDI_OUT

namespace MIDI_CMD {

void AllNotesOff() {
    for (int channel = 0; channel < 16; ++channel) {
        MIDI_OUT::ControlChange(channel, 120, 0);
        MIDI_OUT::ControlChange(channel, 123, 0);
    }
}

void ChannelSoundOff(int channel) {
    MIDI_OUT::ControlChange(channel, 120, 0);
}

void ResetAllControllers() {
    for (int channel = 0; channel < 16; ++channel) {
        MIDI_OUT::ControlChange(channel, 121, 0);
    }
}

void NoteOn(int channel, int note, int velocity) {
    MIDI_OUT::SendShortMessage(0x90 + channel, note, velocity);
}

void NoteOff(int channel, int note) {
    MIDI_OUT::SendShortMessage(0x90 + channel, note, 0);
}

void PitchBendBytes(int channel, int low, int high) {
    MIDI_OUT::SendShortMessage(0xE0 + channel, low, high);
}

PitchBendSplit SplitPitchBend(int value) {
    return {value & 0x7F, (value & 0x7F80) / 128};
}

void PitchBend(int channel, int value) {
    const PitchBendSplit split = SplitPitchBend(value);
    PitchBendBytes(channel, split.low, split.high);
}

void SetRpn(int status, int numberHigh, int numberLow, int dataHigh, int dataLow) {
    MIDI_OUT::SendShortMessage(status, 101, numberHigh);
    MIDI_OUT::SendShortMessage(status, 100, numberLow);
    MIDI_OUT::SendShortMessage(status, 6, dataHigh);
    MIDI_OUT::SendShortMessage(status, 38, dataLow);
}

} // namespace MIDI_CMD

} // namespace fretlore
