#pragma once

#include "midi/MidiOutput.h"

#include <QString>

class QMessageBox;
class QWidget;

// How the window tells the guitarist that a MIDI device failed them: one notice beside the
// window, which does not stop anything, names the cause and can be turned off for good.
namespace fretlore {

inline constexpr const char* kDeviceErrorTitle =
    QT_TRANSLATE_NOOP("DeviceErrorBox", "MIDI Device Error");
inline constexpr const char* kDeviceNoticeName = "DeviceNotice";

// What the notice says about a failed device: what failed, why, and what still works.
QString DeviceNoticeText(const MidiDeviceResult& result);

// Why the player is silent, for the Play button's tool tip; empty when the device works.
QString SilentReason(const MidiDeviceResult& result);

// Shows the notice over `window` when `result` is a failure, unless the guitarist turned it off
// and `asked` is false (a device chosen in the chooser is always answered). A notice already
// showing is reused, so one failure after another never stacks boxes. The notice when one shows.
QMessageBox* ShowDeviceNotice(QWidget* window, const MidiDeviceResult& result, bool asked);

} // namespace fretlore
