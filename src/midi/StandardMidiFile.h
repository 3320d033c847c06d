#pragma once

#include "midi/RecordingBackend.h"

#include <string>
#include <system_error>
#include <vector>

// A Standard MIDI File (format 0, one track) of exactly the messages given, each at its time
// relative to the first message, in whole milliseconds.
namespace fretlore {

// Ticks per quarter note and microseconds per quarter chosen so one tick is one millisecond.
inline constexpr int kMidiFileTicksPerQuarter = 500;
inline constexpr int kMidiFileMicrosecondsPerQuarter = 500000;

std::string StandardMidiFileBytes(const std::vector<TimedMessage>& messages);

// Writes the file, replacing any file of that name only when the whole file was written ("-"
// is the standard output). SaveStandardMidiFile says why it failed.
bool WriteStandardMidiFile(const std::string& path, const std::vector<TimedMessage>& messages);
std::error_code SaveStandardMidiFile(const std::string& path,
                                     const std::vector<TimedMessage>& messages);

} // namespace fretlore
