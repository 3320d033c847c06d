#include "cli/CalculatorDisplay.h"
#include "cli/Commands.h"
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

// The frets of strings 6 to 1 as the fingering code a tab entry gives ("x" mutes a string), or
// an error text.
std::optional<std::string> FingeringOfFrets(const std::vector<std::string>& fields,
                                            std::string& error) {
    if (fields.size() != kStringCount) {
        error = "'identify' needs six frets, one for each string; " + std::string(kFretsHelp);
        return std::nullopt;
    }
    std::vector<std::string> pairs;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string field = Trimmed(fields[i]);
        const int stringNumber = kStringCount - static_cast<int>(i);
        int fret = 0;
        if (ToLower(field) == "x") {
            pairs.push_back("0,6");
        } else if (ParseInt(field, fret) && field[0] != '-' && field[0] != '+' && fret >= 0 &&
                   fret <= kHighestFret) {
            pairs.push_back(std::to_string(fret) + ",0");
        } else {
            error = "the fret '" + field + "' of string " + std::to_string(stringNumber) +
                    " is neither x nor a fret from 0 to 24; " + kFretsHelp;
            return std::nullopt;
        }
    }
    return JoinText(pairs, ",");
}

// The MIDI code to identify, checked note by note, or an error text.
std::optional<std::string> MidiCodeOfWord(const std::string& word, std::string& error) {
    if (word.find('~') != std::string::npos) {
        for (const std::string& part : SplitText(word, "~")) {
            int note = 0;
            if (!ParseInt(Trimmed(part), note) || note < kLowestNeckNote ||
                note > kHighestNeckNote) {
                error =
                    "the note '" + part + "' is not a fretboard note from 40 to 88; " + kFretsHelp;
                return std::nullopt;
            }
        }
        return word;
    }
    std::vector<std::string> fields;
    if (word.find(',') != std::string::npos) {
        fields = SplitText(word, ",");
    } else {
        for (const char c : word) {
            fields.emplace_back(1, c);
        }
    }
    const std::optional<std::string> fingering = FingeringOfFrets(fields, error);
    if (!fingering) {
        return std::nullopt;
    }
    return MidiCodeOf(ReadFingeringCode(*fingering));
}

// A text as a JSON string; chord and note names hold no character that needs more than this.
std::string JsonText(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "\"";
}

std::string JsonList(const std::vector<std::string>& texts) {
    std::vector<std::string> quoted;
    for (const std::string& text : texts) {
        quoted.push_back(JsonText(text));
    }
    return "[" + JoinText(quoted, ",") + "]";
}

// Every chord the notes form, best first, one object a line inside one array, for scripts.
void PrintJson(std::ostream& out, const std::string& midiCode) {
    std::vector<int> notes;
    for (const std::string& part : SplitText(midiCode, "~")) {
        int note = 0;
        if (ParseInt(Trimmed(part), note)) {
            notes.push_back(note);
        }
    }
    const ChordMatches found = IdentifyChords(notes);
    out << "[";
    for (std::size_t i = 0; i < found.count; ++i) {
        const ChordMatch& match = found.items[i];
        const std::string root(ChordRootName(match));
        const std::string bass = BassName(match, found.bass);
        std::string name;
        WriteChordName(name, match, found.bass);
        std::vector<std::string> spelled;
        std::vector<std::string> omitted;
        for (const std::string& token : SplitText(match.type->formula, "-")) {
            spelled.push_back(SpellDegree(root, token));
            const int semitones = SemitonesOfToken(token);
            if (semitones >= 0 && (match.omitted & (1u << semitones)) != 0) {
                omitted.push_back(token);
            }
        }
        out << (i == 0 ? "\n" : ",\n") << "  {\"name\":" << JsonText(name)
            << ",\"root\":" << JsonText(root) << ",\"type\":" << JsonText(match.type->name)
            << ",\"bass\":" << JsonText(bass) << ",\"formula\":" << JsonText(match.type->formula)
            << ",\"notes\":" << JsonList(spelled) << ",\"omitted\":" << JsonList(omitted) << "}";
    }
    out << (found.count == 0 ? "]\n" : "\n]\n");
}

} // namespace

int RunIdentify(const CommandLine& line, const Streams& io) {
    if (line.words.size() != 1) {
        return UsageError(io, "'identify' takes one FRETS word; " + std::string(kFretsHelp));
    }
    std::string error;
    const std::optional<std::string> midiCode = MidiCodeOfWord(line.words[0], error);
    if (!midiCode) {
        return UsageError(io, error);
    }
    if (line.Has("json")) {
        PrintJson(io.out, *midiCode);
        return kExitOk;
    }
    // Naming chords needs no dictionary.
    clsCalculator calculator{CalculatorDictionaries{}};
    CalculatorDisplay display;
    calculator.SetMode(kChordGeneratorMode);
    calculator.SetListener(&display);
    calculator.ChordGenerator(*midiCode);
    for (const std::string& match : display.matches) {
        io.out << match << '\n';
    }
    PrintDisplayLines(io.out, {"Chord:", "Formula:", "Total Possibilities:"}, display.lines);
    return kExitOk;
}

} // namespace fretlore::cli
