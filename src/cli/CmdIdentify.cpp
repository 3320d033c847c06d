#include "cli/Commands.h"

namespace fretlore::cli {

int RunIdentify(const CommandLine& line, const Streams& io) {
    return NotAvailableYet(line, io);
}

} // namespace fretlore::cli
