#pragma once

#include <ostream>

// The bash completion of fretlore-cli, written from the same tables the program reads its
// command line with, so commands, options, keys, chord types and scales never drift apart.
namespace fretlore::cli {

void WriteBashCompletion(std::ostream& out);

} // namespace fretlore::cli
