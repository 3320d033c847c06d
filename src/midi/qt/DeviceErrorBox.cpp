#include "midi/qt/DeviceErrorBox.h"

#include "common/Prompter.h"

namespace fretlore {

std::string DeviceErrorText() {
    return "\nMIDI Device in use. Check your MIDI devices and make sure they are \n"
           "working correctly and\\or are not already in use, then re-start the application.";
}

bool ShowDeviceError(const MidiDeviceResult& result) {
    if (result.Ok()) {
        return false;
    }
    ActivePrompter().Message(DeviceErrorText(), kDeviceErrorTitle, MessageIcon::Exclamation,
                             MessageButtons::Ok);
    return true;
}

} // namespace fretlore
