#include "cli/CalculatorSelection.h"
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
    PrintChordSelection(
        io.out, SelectChord(chord->keyName, chord->typeCode, chord->family, chord->variation));
    return kExitOk;
}

} // namespace fretlore::cli
