/*
 * Runs the `key` command. It checks the one key name and prints that key's chromatic and major
 * scales from ParseKeyNotes, either as two comma-joined lines or as a JSON object.
 */
#include "cli/Commands.h"
#include "cli/JsonWriter.h"
#include "cli/PrintableText.h"
#include "common/Text.h"
#include "theory/Notes.h"

namespace fretlore::cli {

int RunKey(const CommandLine& line, const Streams& io) {
    // Exactly one word is accepted; none or two gives the usage error.
    if (line.words.size() != 1) {
        return UsageError(io, "'key' takes one key name, for example: fretlore-cli key Eb");
    }
    const std::string& key = line.words[0];
    // The name is checked before ParseKeyNotes, so only selectable names are parsed.
    if (!IsSelectableKeyName(key)) {
        return UsageError(io,
                          "unknown key '" + Printable(key) + "'; choose one of: " + kKeyChoices);
    }
    const KeyNotes notes = ParseKeyNotes(key);
    if (line.Has("json")) {
        JsonWriter json;
        // The comma-joined scales are split into JSON arrays, and the key is echoed exactly as
        // typed.
        json.BeginObject()
            .Key("key")
            .String(key)
            .Key("chromatic")
            .StringList(SplitText(notes.chromaticScale, ","))
            .Key("major")
            .StringList(SplitText(notes.keyScale, ","))
            .EndObject();
        io.out << json.Text() << '\n';
        return kExitOk;
    }
    // Plain output prints both scales exactly as ParseKeyNotes joined them with commas.
    io.out << notes.chromaticScale << '\n' << notes.keyScale << '\n';
    return kExitOk;
}

} // namespace fretlore::cli
