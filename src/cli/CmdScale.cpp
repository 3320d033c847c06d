/*
 * Runs the scale command: resolves the scale from the first word on and prints the selection.
 */
#include "cli/CalculatorSelection.h"
#include "cli/Commands.h"

namespace fretlore::cli {

int RunScale(const CommandLine& line, const Streams& io) {
    return PrintListOrShown(line, io, ResolveScaleSelection(line, io, 0));
}

} // namespace fretlore::cli
