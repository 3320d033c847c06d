#pragma once

#include <QIcon>

// The player strip's pictures, drawn by the program in dark ink, so the strip looks the same on
// every desktop and its first showing reads no icon theme from the disk.
namespace fretlore {

QIcon MidiDevicesIcon(); // a MIDI socket: the device chooser
QIcon InstrumentIcon();  // a loudspeaker: the instrument (General MIDI sound) chooser
QIcon StrumIcon();       // a stroke across the strings: the strum pattern chooser
QIcon StopIcon();
QIcon PlayIcon();

} // namespace fretlore
