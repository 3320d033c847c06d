#pragma once

#include "midi/MidiOutput.h"

#include <string>
#include <vector>

// The front the player and the choosers send through: thin functions over the active output,
// the one the window (or the command being run) owns. With none installed they speak to an
// output without devices, where every message is lost.
namespace fretlore {

MidiOutput& ActiveMidiOutput();

// Installs an output (not owned); nullptr restores the one without devices.
void InstallMidiOutput(MidiOutput* output);

// Makes `output` the active one for the life of the guard, then restores the one before.
class ScopedMidiOutput {
public:
    explicit ScopedMidiOutput(MidiOutput& output);
    ~ScopedMidiOutput();
    ScopedMidiOutput(const ScopedMidiOutput&) = delete;
    ScopedMidiOutput& operator=(const ScopedMidiOutput&) = delete;

private:
    MidiOutput* previous_;
};

// A list control that shows the devices (the chooser's list, the main window's hidden list).
class DeviceListControl {
public:
    virtual ~DeviceListControl() = default;
    virtual void Clear() = 0;
    virtual void AddItem(const std::string& text, int itemData) = 0;
};

namespace MIDI_OUT {

std::vector<MidiDeviceEntry> DeviceList();
void FillDeviceList(DeviceListControl& list);

// The built-in synthesizer's audio settings, taken when it opens next.
void UseSynthOptions(const SynthOptions& options);

MidiDeviceResult OpenDevice(int deviceId);
MidiDeviceResult CloseDevice();
bool IsDeviceOpen();
int OpenDeviceId();

void SendShortMessage(int status, int data1, int data2);
void ControlChange(int channel, int controller, int value);
void ProgramChange(int channel, int bank, int program);

} // namespace MIDI_OUT

namespace MIDI_CMD {

void AllNotesOff();
void ChannelSoundOff(int channel);
void ResetAllControllers();
void NoteOn(int channel, int note, int velocity);
void NoteOff(int channel, int note);
void PitchBendBytes(int channel, int low, int high);
void PitchBend(int channel, int value);
void SetRpn(int status, int numberHigh, int numberLow, int dataHigh, int dataLow);

// Handed to the device ahead of time, to sound at `at` on the player's clock.
void NoteOnAt(int channel, int note, int velocity, PlayerTime at);
void AllNotesOffAt(PlayerTime at);
// Takes back everything handed over that has not sounded yet.
void CancelScheduled();

} // namespace MIDI_CMD

} // namespace fretlore
