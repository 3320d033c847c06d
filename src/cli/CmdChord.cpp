#include "cli/CalculatorSelection.h"
#include "cli/Commands.h"

namespace fretlore::cli {

int RunChord(const CommandLine& line, const Streams& io) {
    return PrintListOrShown(line, io, ResolveChordSelection(line, io, 0));
}

} // namespace fretlore::cli
