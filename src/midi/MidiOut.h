#pragma once

#include "midi/MidiBackend.h"

#include <string>
#include <vector>

// The program's only contact with MIDI devices: the one open device, the device list, and the
// channel messages every player and chooser sends.
namespace fretlore {

// The identifier of the built-in synthesizer, first in the device list.
inline constexpr int kSynthesizerDevice = -1;

struct MidiDeviceEntry {
    std::string name;
    int id = 0; // -1 the built-in synthesizer, 0..n-1 the ports
};

// A list control that shows the devices (the chooser's list, the main window's hidden list).
class DeviceListControl {
public:
    virtual ~DeviceListControl() = default;
    virtual void Clear() = 0;
    virtual void AddItem(const std::string& text, int itemData) = 0;
};

// Where the devices come from: `synthesizer` answers for identifier -1 (its first device) and
// `ports` for 0..n-1. Either may be null. Not owned; any open device is closed first.
void InstallMidiBackends(MidiBackend* synthesizer, MidiBackend* ports);

namespace MIDI_OUT {

std::vector<MidiDeviceEntry> DeviceList();
void FillDeviceList(DeviceListControl& list);

// Closes the open device, then opens `deviceId`; a failure shows the device error box once.
// True when a device is open afterwards.
bool OpenDevice(int deviceId);
void CloseDevice();
bool IsDeviceOpen();
// The identifier of the open device; meaningful only while one is open.
int OpenDeviceId();

void SendShortMessage(int status, int data1, int data2);
void ControlChange(int channel, int controller, int value);
void ProgramChange(int channel, int bank, int program);
void ShowDeviceError(int resultCode);

inline constexpr const char* kDeviceErrorTitle = "MIDI Device Error";
std::string DeviceErrorText();

} // namespace MIDI_OUT

namespace MIDI_CMD {

// Controllers 120 (all sound off) and 123 (all notes off) on every channel, channel 0 first.
void AllNotesOff();
void ChannelSoundOff(int channel);
void ResetAllControllers();
void NoteOn(int channel, int note, int velocity);
void NoteOff(int channel, int note);
void PitchBendBytes(int channel, int low, int high);
void PitchBend(int channel, int value);
void SetRpn(int status, int numberHigh, int numberLow, int dataHigh, int dataLow);

struct PitchBendSplit {
    int low = 0;
    int high = 0;
};
PitchBendSplit SplitPitchBend(int value);

} // namespace MIDI_CMD

} // namespace fretlore
