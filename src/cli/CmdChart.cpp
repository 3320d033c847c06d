#include "cli/Commands.h"

namespace fretlore::cli {

int RunChart(const CommandLine& line, const Streams& io) {
    return NotAvailableYet(line, io);
}

} // namespace fretlore::cli
