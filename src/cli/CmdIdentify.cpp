#include "cli/CalculatorDisplay.h"
#include "cli/Commands.h"
#include "cli/JsonWriter.h"
#include "cli/PrintableText.h"
#include "common/Text.h"
#include "dictionary/FingeringCode.h"
#include "engine/ChordIdentification.h"
#include "engine/clsCalculator.h"
#include "neck/NeckGeometry.h"
#include "theory/ChordTypes.h"
#include "theory/NoteSpelling.h"
#include "theory/Notes.h"

#include <optional>

namespace fretlore::cli {

namespace {

const char* const kFretsHelp =
    "FRETS names strings 6 to 1 as x32010, as x,3,2,0,1,0 or as a MIDI code such as 48~52~55";

// The chord generator names chords of three notes or more; fewer name none.
constexpr std::size_t kFewestNotes = 3;
// Six strings sound at most; a longer MIDI code is read, but only its first notes count.
constexpr std::size_t kMostNotes = 24;

// Reads the frets of strings 6 to 1 ("x" mutes a string) into the notes they sound.
bool ReadFrets(std::string_view word, std::vector<int>& notes, std::string& error) {
    std::vector<std::string_view> fields;
    if (word.find(',') != std::string_view::npos) {
        std::size_t from = 0;
        for (std::size_t at = 0; at <= word.size(); ++at) {
            if (at == word.size() || word[at] == ',') {
                fields.push_back(word.substr(from, at - from));
                from = at + 1;
            }
        }
    } else {
        for (std::size_t at = 0; at < word.size(); ++at) {
            fields.push_back(word.substr(at, 1));
        }
    }
    if (fields.size() != kStringCount) {
        error = "'identify' needs six frets, one for each string; " + std::string(kFretsHelp);
        return false;
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string_view field = TrimmedView(fields[i]);
        if (field == "x" || field == "X") {
            continue;
        }
        int fret = 0;
        if (field.empty() || field[0] == '-' || field[0] == '+' || !ParseInt(field, fret) ||
            fret > kHighestFret) {
            error = "the fret '" + Printable(field) + "' of string " +
                    std::to_string(kStringCount - static_cast<int>(i)) +
                    " is neither x nor a fret from 0 to 24; " + kFretsHelp;
            return false;
        }
        notes.push_back(kOpenStringNotes[i] + fret);
    }
    return true;
}

// Reads a MIDI code ("48~52~55") into its notes, each a fretboard note.
bool ReadMidiCode(std::string_view word, std::vector<int>& notes, std::string& error) {
    std::size_t from = 0;
    for (std::size_t at = 0; at <= word.size(); ++at) {
        if (at < word.size() && word[at] != '~') {
            continue;
        }
        const std::string_view part = word.substr(from, at - from);
        int note = 0;
        if (!ParseInt(TrimmedView(part), note) || note < kLowestNeckNote ||
            note > kHighestNeckNote) {
            error = "the note '" + Printable(part) + "' is not a fretboard note from 40 to 88; " +
                    kFretsHelp;
            return false;
        }
        if (notes.size() < kMostNotes) {
            notes.push_back(note);
        }
        from = at + 1;
    }
    return true;
}

// The notes a FRETS word sounds, or false with the error naming what is wrong.
bool ReadNotesOfWord(std::string_view word, std::vector<int>& notes, std::string& error) {
    notes.clear();
    if (word.find('~') != std::string_view::npos) {
        return ReadMidiCode(word, notes, error);
    }
    return ReadFrets(word, notes, error);
}

std::string MidiCodeOfNotes(const std::vector<int>& notes) {
    std::string code;
    for (const int note : notes) {
        if (!code.empty()) {
            code += '~';
        }
        code += std::to_string(note);
    }
    return code;
}

ChordMatches ChordsOf(const std::vector<int>& notes) {
    if (notes.size() < kFewestNotes) {
        return {};
    }
    return IdentifyChords(notes);
}

// Why the notes name no chord, for the one-line error.
std::string NoChordCause(const std::vector<int>& notes) {
    if (notes.empty()) {
        return "no chord: no string sounds";
    }
    std::vector<std::string> names;
    for (const int note : notes) {
        names.push_back(SplitText(NoteNamesOf(note), ",")[0]);
    }
    return "no chord: the notes " + JoinText(names, ", ") + " form none of the chord types";
}

// One chord the notes form, as an object with name, root, type, bass, formula, notes and
// omitted.
void WriteMatch(JsonWriter& json, const ChordMatch& match, int bass, std::string& name) {
    const std::string root(ChordRootName(match));
    WriteChordName(name, match, bass);
    json.BeginObject()
        .Key("name")
        .String(name)
        .Key("root")
        .String(root)
        .Key("type")
        .String(match.type->name)
        .Key("bass")
        .String(BassName(match, bass))
        .Key("formula")
        .String(match.type->formula)
        .Key("notes")
        .BeginArray();
    for (const std::string& token : SplitText(match.type->formula, "-")) {
        json.String(SpellDegree(root, token));
    }
    json.EndArray().Key("omitted").BeginArray();
    for (const std::string& token : SplitText(match.type->formula, "-")) {
        const int semitones = SemitonesOfToken(token);
        if (semitones >= 0 && (match.omitted & (1u << semitones)) != 0) {
            json.String(token);
        }
    }
    json.EndArray().EndObject();
}

// Every chord the notes form, best first, one object a line inside one array, for scripts.
void PrintJson(std::ostream& out, const ChordMatches& found) {
    JsonWriter json;
    std::string name;
    out << "[";
    for (std::size_t i = 0; i < found.count; ++i) {
        json.Clear();
        WriteMatch(json, found.items[i], found.bass, name);
        out << (i == 0 ? "\n  " : ",\n  ") << json.Text();
    }
    out << (found.count == 0 ? "]\n" : "\n]\n");
}

int IdentifyOne(const CommandLine& line, const Streams& io) {
    std::vector<int> notes;
    std::string error;
    if (!ReadNotesOfWord(line.words[0], notes, error)) {
        return UsageError(io, error);
    }
    const ChordMatches found = ChordsOf(notes);
    if (line.Has("json")) {
        PrintJson(io.out, found);
    } else if (found.count > 0) {
        // Naming chords needs no dictionary.
        clsCalculator calculator{CalculatorDictionaries{}};
        CalculatorDisplay display;
        calculator.SetMode(kChordGeneratorMode);
        calculator.SetListener(&display);
        calculator.ChordGenerator(MidiCodeOfNotes(notes));
        for (const std::string& match : display.matches) {
            io.out << match << '\n';
        }
        PrintDisplayLines(io.out, {"Chord:", "Formula:", "Total Possibilities:"}, display.lines);
    }
    if (found.count == 0) {
        io.err << "fretlore-cli: " << NoChordCause(notes) << '\n';
        return kExitFailure;
    }
    return kExitOk;
}

// `identify -`: one chord a line in, one line out, so a script can name many chords at once.
// A line that names no chord gives "no chord" ([] with --json); a line that cannot be read
// gives an empty line (null with --json) and its error, and the exit status 1 at the end.
int IdentifyStream(const CommandLine& line, const Streams& io) {
    if (io.in == nullptr) {
        io.err << "fretlore-cli: there is no standard input to read\n";
        return kExitFailure;
    }
    const bool json = line.Has("json");
    int status = kExitOk;
    std::vector<int> notes;
    std::string error;
    std::string name;
    std::string out;
    JsonWriter writer;
    std::size_t lineNumber = 0;
    // Answers are handed on in blocks, not a write per chord, and whenever the input has no more
    // lines waiting, so a person typing chords sees each answer at once.
    std::string block;
    const auto handOn = [&] {
        io.out << block;
        io.out.flush();
        block.clear();
    };
    constexpr std::size_t kBlockSize = 64 * 1024;
    for (std::string text; std::getline(*io.in, text);) {
        ++lineNumber;
        // Lines may come from a Windows editor, ended by CR LF.
        std::string_view word = text;
        if (!word.empty() && word.back() == '\r') {
            word.remove_suffix(1);
        }
        word = TrimmedView(word);
        if (word.empty()) {
            continue;
        }
        out.clear();
        if (!ReadNotesOfWord(word, notes, error)) {
            io.err << "fretlore-cli: line " << lineNumber << ": " << error << '\n';
            status = kExitFailure;
            out = json ? "null" : "";
        } else if (const ChordMatches found = ChordsOf(notes); json) {
            writer.Clear();
            writer.BeginArray();
            for (std::size_t i = 0; i < found.count; ++i) {
                WriteMatch(writer, found.items[i], found.bass, name);
            }
            out = writer.EndArray().Text();
        } else if (found.count == 0) {
            out = "no chord";
        } else {
            for (std::size_t i = 0; i < found.count; ++i) {
                if (i > 0) {
                    out += '\t';
                }
                out += ChordRootName(found.items[i]);
                out += ' ';
                out += MatchExtension(found.items[i]);
            }
        }
        block += out;
        block += '\n';
        if (block.size() >= kBlockSize || io.in->rdbuf()->in_avail() <= 0) {
            handOn();
        }
    }
    handOn();
    if (io.in->bad()) {
        io.err << "fretlore-cli: standard input could not be read to its end\n";
        return kExitFailure;
    }
    return status;
}

} // namespace

int RunIdentify(const CommandLine& line, const Streams& io) {
    if (line.words.size() != 1) {
        return UsageError(io, "'identify' takes one FRETS word, or - to read them from standard "
                              "input; " +
                                  std::string(kFretsHelp));
    }
    if (line.words[0] == "-") {
        return IdentifyStream(line, io);
    }
    return IdentifyOne(line, io);
}

} // namespace fretlore::cli
