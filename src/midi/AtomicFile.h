#pragma once

#include <string>

namespace fretlore {

// Writes a whole file under a temporary name and renames it into place, so a failed write
// never leaves a half-written file behind nor destroys the one it was replacing.
bool WriteFileAtomically(const std::string& path, const std::string& bytes);

} // namespace fretlore
