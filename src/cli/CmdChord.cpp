#include "cli/ChordSelection.h"
#include "cli/Commands.h"

namespace fretlore::cli {

int RunChord(const CommandLine& line, const Streams& io) {
    const std::optional<ChordSelection> chord = ResolveChordSelection(line, io, 0);
    if (!chord) {
        return kExitUsage;
    }
    if (line.Has("list")) {
        io.out << chord->voicingList << '\n';
        return kExitOk;
    }
    // The display lines with their titles and "Variation N of M" go here, before the code, and
    // the tablature after it, once the calculator and the tab writer give them.
    io.out << (chord->Available() ? chord->code : std::string("Not Available")) << '\n';
    return kExitOk;
}

} // namespace fretlore::cli
