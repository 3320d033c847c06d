#include "cli/Commands.h"
#include "theory/ChordTypes.h"

namespace fretlore::cli {

int RunTypes(const CommandLine& line, const Streams& io) {
    if (!line.words.empty()) {
        return UsageError(io, "'types' takes no arguments");
    }
    for (const ChordType& type : ChordTypes()) {
        io.out << type.code << '\t' << type.name << '\t' << type.formula << '\t' << type.description
               << '\n';
    }
    return kExitOk;
}

} // namespace fretlore::cli
