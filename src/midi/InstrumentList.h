#pragma once

#include <array>
#include <string>
#include <vector>

// The instrument list file "genmidi.txt" in the program folder: one short name per General
// MIDI program, in program order, so a list position is the program number.
namespace fretlore {

const std::array<std::string, 128>& InstrumentNames();

// The program folder's "genmidi.txt".
std::string InstrumentListPath();

// Writes the 128 names, each line ended by CR LF, replacing any file of that name.
bool WriteInstrumentList(const std::string& path);

// The lines of an instrument list file (CR LF or LF); empty when it is missing or unreadable.
std::vector<std::string> ReadInstrumentList(const std::string& path);

} // namespace fretlore
