#pragma once

#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The words of one fretlore-cli call: the command, its positional words and its options.
// Options may stand anywhere on the line.
namespace fretlore::cli {

// Every name the key keypad can report, as an unknown key's error lists them.
inline constexpr const char* kKeyChoices =
    "C, C#, Db, D, D#, Eb, E, F, F#, Gb, G, G#, Ab, A, A#, Bb, B, b, #, Cb, Fb, B#, E#";

struct OptionSpec {
    std::string name; // without the leading "--"
    bool takesValue;
    std::string valueName = ""; // what --help calls its value: "DIR", "N"
    std::string help = "";      // one line for --help
};

// Every option any command knows, with whether it takes a value.
const std::vector<OptionSpec>& KnownOptions();

// The option of that name, or nullptr.
const OptionSpec* FindOption(const std::string& name);

struct CommandLine {
    bool hasCommand = false; // the first word was read, even an empty one
    std::string command;
    std::vector<std::string> words;             // positional words after the command
    std::map<std::string, std::string> options; // flags map to "", e.g. "list"

    bool Has(const std::string& option) const { return options.count(option) > 0; }
    std::optional<std::string> Value(const std::string& option) const;
};

// Splits argv (without the program name). "-h" is --help and "-V" --version; after "--" every
// word is a positional word, so a chart or file may be named "-x". Returns an error text for an
// unknown option, an option whose value is missing or empty, and a value given to a flag.
std::optional<std::string> ParseCommandLine(const std::vector<std::string>& args,
                                            CommandLine& line);

// Where a command writes, so tests can run commands in-process against string streams.
struct Streams {
    std::ostream& out;
    std::ostream& err;
    std::istream* in = nullptr; // what `identify -` reads; nothing to read when null
};

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// Writes the one-line error "fretlore-cli: <message>", control characters escaped, and returns
// the usage exit status.
int UsageError(const Streams& io, const std::string& message);

// Joins choices for an error message: "a, b, c".
std::string ListChoices(const std::vector<std::string>& choices);

// Reads a whole number option within [low, high]; writes the error and returns false when the
// option is present but not such a number.
bool ReadNumberOption(const CommandLine& line, const Streams& io, const std::string& option,
                      int low, int high, int& value);

// A chord or a scale as the line names it: a key, then the chord type or scale name.
struct KeyAndName {
    std::string key; // as typed, for titles ("Gb", or a lone "b")
    std::string name;
};

// Reads KEY and NAME from line.words[firstWord] and the word after it (no further words). When
// the words are not two, writes `example` as the error; when the key is not one the keypad
// offers, the unknown-key error; and returns nothing.
std::optional<KeyAndName> ReadKeyAndName(const CommandLine& line, const Streams& io,
                                         std::size_t firstWord, const std::string& example);

} // namespace fretlore::cli
