#include "cli/Commands.h"

namespace fretlore::cli {

int RunScale(const CommandLine& line, const Streams& io) {
    return NotAvailableYet(line, io);
}

} // namespace fretlore::cli
