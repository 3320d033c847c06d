#include "cli/Commands.h"
#include "theory/Notes.h"

namespace fretlore::cli {

int RunKey(const CommandLine& line, const Streams& io) {
    if (line.words.size() != 1) {
        return UsageError(io, "'key' takes one key name, for example: fretlore-cli key Eb");
    }
    const std::string& key = line.words[0];
    if (!IsSelectableKeyName(key)) {
        return UsageError(io, "unknown key '" + key + "'; choose one of: " + kKeyChoices);
    }
    const KeyNotes notes = ParseKeyNotes(key);
    io.out << notes.chromaticScale << '\n' << notes.keyScale << '\n';
    return kExitOk;
}

} // namespace fretlore::cli
