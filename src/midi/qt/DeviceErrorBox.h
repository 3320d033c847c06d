#pragma once

#include "midi/MidiOutput.h"

#include <string>

// How the windows tell the guitarist that a MIDI device failed them: one box per failed open or
// close, with the same words whatever the cause.
namespace fretlore {

inline constexpr const char* kDeviceErrorTitle = "MIDI Device Error";
std::string DeviceErrorText();

// Shows the device error box when `result` is a failure; true when it did.
bool ShowDeviceError(const MidiDeviceResult& result);

} // namespace fretlore
