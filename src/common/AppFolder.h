#pragma once

#include <string>

namespace fretlore {

// The program folder: charts, the instrument list and the tips live here. It is
// $FRETLORE_DATA_DIR when set, else the per-user data folder ("~/.local/share/Fretlore Pro/").
// Always ends in exactly one "/". Finding it creates nothing: a command that only reads leaves
// a mistyped folder uncreated; whoever writes into it makes it with EnsureFolder.
std::string AppFolder();

// Creates a folder and those above it when missing; false when it is not there afterwards.
// Never throws.
bool EnsureFolder(const std::string& folder);

} // namespace fretlore
