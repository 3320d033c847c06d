#pragma once

#include <string>

namespace fretlore {

// The program folder: charts, the instrument list and the tips live here. It is
// $FRETLORE_DATA_DIR when set, else the per-user data folder ("~/.local/share/Fretlore Pro/").
// Created when missing; always ends in exactly one "/".
std::string AppFolder();

} // namespace fretlore
