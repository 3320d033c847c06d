/*
 * Splits the argument list into a command, positional words and options, checked against one fixed
 * table of known options, and holds the helpers that commands share for reading numbers and keys
 * and for writing one-line usage errors. ParseCommandLine walks the words once, asking FindOption
 * whether each option takes a value, and fills a CommandLine that is later read through Has and
 * Value. Parse errors come back as text for the caller to print, while ReadNumberOption and
 * ReadKeyAndName write their own error through UsageError.
 */
#include "cli/CommandLine.h"

#include "cli/PrintableText.h"
#include "common/Text.h"
#include "theory/Notes.h"

namespace fretlore::cli {

const std::vector<OptionSpec>& KnownOptions() {
    // A function-local static built on the first call; FindOption hands out pointers into it,
    // which stay valid because the vector is const.
    static const std::vector<OptionSpec> options = {
        {"help", false, "", "this help; after a command, that command's help"},
        {"version", false, "", "the program's version"},
        {"data-dir", true, "DIR", "use DIR as the program folder (charts, instrument list, tips)"},
        {"list", false, "", "exactly the list the dictionary answers, on one line"},
        {"family", true, "F", "the position family: open, moveable, root6 or root5 (open)"},
        {"variation", true, "N", "the chord's variation, from 1 (1)"},
        {"position", true, "N", "the scale's position, from 1 (1)"},
        {"png", true, "FILE", "the PNG file to write"},
        {"zoom", true, "Z", "the drawing's size, 1 to 8 (1)"},
        {"strum", true, "N", "the strum pattern (as the chooser numbers them)"},
        {"tempo", true, "N", "the tempo"},
        {"tune", true, "N", "the tuning, in semitones up or down"},
        {"instrument", true, "N", "the General MIDI instrument, 0 to 127"},
        {"midi", true, "FILE", "write a Standard MIDI File"},
        {"wav", true, "FILE", "write a WAV file rendered by the built-in synthesizer"},
        {"device", true, "ID", "play live on the device ID (see fretlore-cli devices)"},
        {"stars", false, "", "mark a map's notes by stars, not by name"},
        {"json", false, "", "print JSON (see docs/command-line-json.md)"},
        {"describe", false, "", "tell the voicing in words, as a screen reader hears it"},
        {"left-handed", false, "", "draw the neck for a left-handed player, string 6 on the right"},
    };
    return options;
}

const OptionSpec* FindOption(const std::string& name) {
    // A linear search over the table that compares names without their leading dashes; the first
    // entry with that exact name wins.
    for (const OptionSpec& option : KnownOptions()) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

std::optional<std::string> CommandLine::Value(const std::string& option) const {
    const auto found = options.find(option);
    if (found == options.end()) {
        return std::nullopt;
    }
    return found->second;
}

namespace {

// The long name of a short option, or nothing.
std::optional<std::string> LongNameOf(const std::string& word) {
    if (word == "-h") {
        return "help";
    }
    if (word == "-V") {
        return "version";
    }
    return std::nullopt;
}

// A word that starts an option rather than giving the value the option before it needs:
// "--data-dir --json" has lost its folder. A lone "-" and negative numbers are values.
bool LooksLikeOption(const std::string& word) {
    if (word == "--" || LongNameOf(word)) {
        return true;
    }
    // The && stops substr from running on words without "--". The name is cut at the first '=', so
    // "--png=x" counts; with no '=', find gives npos, and npos - 2 as a length takes the rest of
    // the word. Only known names count, so "--nonsense" can still be a value.
    return word.starts_with("--") && FindOption(word.substr(2, word.find('=') - 2)) != nullptr;
}

} // namespace

std::optional<std::string> ParseCommandLine(const std::vector<std::string>& args,
                                            CommandLine& line) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A word shorter than two characters or not starting with '-' is positional, so a lone "-"
        // and an empty word land here; the first such word becomes the command, even when empty,
        // and every later one is appended to words.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            if (line.hasCommand) {
                line.words.push_back(arg);
            } else {
                line.hasCommand = true;
                line.command = arg;
            }
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (const std::optional<std::string> longName = LongNameOf(arg)) {
            line.options[*longName] = "";
            continue;
        }
        if (!arg.starts_with("--")) {
            return "unknown option '" + Printable(arg) +
                   "'; the short options are -h and -V (a word that starts with '-' goes after --)";
        }
        std::string name = arg.substr(2);
        std::optional<std::string> inlineValue;
        // Only the first '=' splits: "--png=a=b.png" gives the name png and the value "a=b.png".
        if (const std::size_t equals = name.find('='); equals != std::string::npos) {
            inlineValue = name.substr(equals + 1);
            name.resize(equals);
        }
        const OptionSpec* option = FindOption(name);
        if (option == nullptr) {
            return "unknown option --" + Printable(name);
        }
        if (!option->takesValue) {
            if (inlineValue) {
                return "option --" + name + " takes no value";
            }
            line.options[name] = "";
            continue;
        }
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size() && !LooksLikeOption(args[i + 1])) {
            value = args[++i];
        } else {
            return "option --" + name + " needs a value: --" + name + " " + option->valueName;
        }
        // An empty value, from "--png=" or a separate empty word, is refused here once instead of
        // by each command.
        if (value.empty()) {
            return "option --" + name + " needs a value, not an empty one: --" + name + " " +
                   option->valueName;
        }
        // Options are a map keyed by name, so an option given twice keeps its last value.
        line.options[name] = value;
    }
    return std::nullopt;
}

int UsageError(const Streams& io, const std::string& message) {
    // The message quotes what was typed; escaped, it stays one harmless line.
    io.err << "fretlore-cli: " << Printable(message) << '\n';
    return kExitUsage;
}

std::string ListChoices(const std::vector<std::string>& choices) {
    return JoinText(choices, ", ");
}

bool ReadNumberOption(const CommandLine& line, const Streams& io, const std::string& option,
                      int low, int high, int& value) {
    const std::optional<std::string> text = line.Value(option);
    if (!text) {
        // An absent option leaves value untouched and succeeds, so the caller's starting value
        // acts as the default, as zoom's 1 does in RunRender.
        return true;
    }
    int number = 0;
    // With low 1 and high 8, "9" parses but is above high and fails, "3" is stored, and text that
    // ParseInt rejects fails too; the error quotes the text as typed.
    if (!ParseInt(*text, number) || number < low || number > high) {
        UsageError(io, "--" + option + " takes a whole number from " + std::to_string(low) +
                           " to " + std::to_string(high) + ", not \"" + Printable(*text) + "\"");
        return false;
    }
    value = number;
    return true;
}

std::optional<KeyAndName> ReadKeyAndName(const CommandLine& line, const Streams& io,
                                         std::size_t firstWord, const std::string& example) {
    // Exactly two words must follow firstWord; a missing or an extra word both get the caller's
    // example as the message.
    if (line.words.size() != firstWord + 2) {
        UsageError(io, example);
        return std::nullopt;
    }
    KeyAndName words{line.words[firstWord], line.words[firstWord + 1]};
    // Only the key is checked here; the name goes back unchecked for the caller to look up.
    if (!IsSelectableKeyName(words.key)) {
        UsageError(io, "unknown key '" + Printable(words.key) + "'; choose one of: " + kKeyChoices);
        return std::nullopt;
    }
    return words;
}

} // namespace fretlore::cli
