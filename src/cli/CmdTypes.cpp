/*
 * Prints every chord type that ChordTypes yields, either as one JSON array of objects or as one
 * tab-separated line per type, in the same field order: code, name, formula, description.
 */
#include "cli/Commands.h"
#include "cli/JsonWriter.h"
#include "theory/ChordTypes.h"

namespace fretlore::cli {

int RunTypes(const CommandLine& line, const Streams& io) {
    // Any positional word is refused with the usage status before anything is printed.
    if (!line.words.empty()) {
        return UsageError(io, "'types' takes no arguments");
    }
    if (line.Has("json")) {
        JsonWriter json;
        json.BeginArray();
        for (const ChordType& type : ChordTypes()) {
            json.BeginObject()
                .Key("code")
                .Number(type.code)
                .Key("name")
                .String(type.name)
                .Key("formula")
                .String(type.formula)
                .Key("description")
                .String(type.description)
                .EndObject();
        }
        // EndArray closes the array opened before the loop, so Text is the whole document, written
        // on one line.
        io.out << json.EndArray().Text() << '\n';
        return kExitOk;
    }
    for (const ChordType& type : ChordTypes()) {
        io.out << type.code << '\t' << type.name << '\t' << type.formula << '\t' << type.description
               << '\n';
    }
    return kExitOk;
}

} // namespace fretlore::cli
