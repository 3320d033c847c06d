#include "cli/Commands.h"

namespace fretlore::cli {

int RunChord(const CommandLine& line, const Streams& io) {
    return NotAvailableYet(line, io);
}

} // namespace fretlore::cli
