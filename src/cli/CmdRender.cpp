#include "cli/Commands.h"

namespace fretlore::cli {

int RunRender(const CommandLine& line, const Streams& io) {
    return NotAvailableYet(line, io);
}

} // namespace fretlore::cli
