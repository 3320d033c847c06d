/*
 * Keeps one process-wide pointer to the active MidiOutput and forwards every MIDI_OUT and MIDI_CMD
 * call to whatever output it points at when the call is made. The pointer starts at, and falls
 * back to, a static output built with no backends. With nothing installed, the device list is
 * therefore empty and every send goes nowhere. ScopedMidiOutput swaps an output in for one scope
 * and then puts the previous one back.
 */
#include "midi/MidiOut.h"

namespace fretlore {

namespace {

// Default-constructed with no synthesizer and no ports, so it lists no devices and never has one
// open.
MidiOutput gSilent;
MidiOutput* gActive = &gSilent;

} // namespace

MidiOutput& ActiveMidiOutput() {
    return *gActive;
}

void InstallMidiOutput(MidiOutput* output) {
    // Null is mapped back to gSilent, so gActive is never null and ActiveMidiOutput can
    // dereference it without a check.
    gActive = output != nullptr ? output : &gSilent;
}

// previous_ is set in the initializer list, before the body installs the new output, so it holds
// the output that was active until now.
ScopedMidiOutput::ScopedMidiOutput(MidiOutput& output) : previous_(&ActiveMidiOutput()) {
    InstallMidiOutput(&output);
}

// Nested guards put the outputs back in reverse order, as long as they are destroyed in reverse
// order.
ScopedMidiOutput::~ScopedMidiOutput() {
    InstallMidiOutput(previous_);
}

namespace MIDI_OUT {

std::vector<MidiDeviceEntry> DeviceList() {
    return ActiveMidiOutput().DeviceList();
}

void FillDeviceList(DeviceListControl& list) {
    // Clearing first means a refill replaces the entries instead of adding to them. Each item's
    // data is the device id, with -1 for the built-in synthesizer.
    list.Clear();
    for (const MidiDeviceEntry& entry : DeviceList()) {
        list.AddItem(entry.name, entry.id);
    }
}

void UseSynthOptions(const SynthOptions& options) {
    ActiveMidiOutput().UseSynthOptions(options);
}

MidiDeviceResult OpenDevice(int deviceId) {
    return ActiveMidiOutput().OpenDevice(deviceId);
}

MidiDeviceResult CloseDevice() {
    return ActiveMidiOutput().CloseDevice();
}

bool IsDeviceOpen() {
    return ActiveMidiOutput().IsDeviceOpen();
}

int OpenDeviceId() {
    return ActiveMidiOutput().OpenDeviceId();
}

void SendShortMessage(int status, int data1, int data2) {
    ActiveMidiOutput().SendShortMessage(status, data1, data2);
}

void ControlChange(int channel, int controller, int value) {
    ActiveMidiOutput().ControlChange(channel, controller, value);
}

void ProgramChange(int channel, int bank, int program) {
    ActiveMidiOutput().ProgramChange(channel, bank, program);
}

} // namespace MIDI_OUT

namespace MIDI_CMD {

void AllNotesOff() {
    ActiveMidiOutput().AllNotesOff();
}

void ChannelSoundOff(int channel) {
    ActiveMidiOutput().ChannelSoundOff(channel);
}

void ResetAllControllers() {
    ActiveMidiOutput().ResetAllControllers();
}

void NoteOn(int channel, int note, int velocity) {
    ActiveMidiOutput().NoteOn(channel, note, velocity);
}

void NoteOff(int channel, int note) {
    ActiveMidiOutput().NoteOff(channel, note);
}

void PitchBendBytes(int channel, int low, int high) {
    ActiveMidiOutput().PitchBendBytes(channel, low, high);
}

void PitchBend(int channel, int value) {
    ActiveMidiOutput().PitchBend(channel, value);
}

void SetRpn(int status, int numberHigh, int numberLow, int dataHigh, int dataLow) {
    ActiveMidiOutput().SetRpn(status, numberHigh, numberLow, dataHigh, dataLow);
}

void NoteOnAt(int channel, int note, int velocity, PlayerTime at) {
    ActiveMidiOutput().NoteOnAt(channel, note, velocity, at);
}

void AllNotesOffAt(PlayerTime at) {
    ActiveMidiOutput().AllNotesOffAt(at);
}

void CancelScheduled() {
    ActiveMidiOutput().CancelScheduled();
}

} // namespace MIDI_CMD

} // namespace fretlore
