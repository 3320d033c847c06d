#include "cli/CalculatorSelection.h"
#include "cli/Commands.h"
#include "cli/ScaleSelection.h"

namespace fretlore::cli {

int RunScale(const CommandLine& line, const Streams& io) {
    const std::optional<ScaleSelection> selection = ResolveScaleSelection(line, io, 0);
    if (!selection) {
        return kExitUsage;
    }
    if (line.Has("list")) {
        io.out << selection->patternList << '\n';
        return kExitOk;
    }
    PrintScaleSelection(io.out,
                        SelectScale(selection->key, selection->row->name, selection->position));
    return kExitOk;
}

} // namespace fretlore::cli
