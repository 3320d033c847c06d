/*
 * Holds the table of commands and routes one argument list to its handler, printing help and usage
 * errors along the way. Run parses the line, answers --version and --help, looks the command up in
 * AllCommands, and checks each given option against that command's list. It then exports
 * --data-dir to the environment and calls either the command's own handler or the draw-or-play
 * runner the caller supplies. The help printers read the same two tables, AllCommands and
 * KnownOptions, so the help text follows any entry added there.
 */
#include "cli/Commands.h"

#include "Version.h"
#include "cli/PrintableText.h"

#include <algorithm>
#include <cstdlib>

namespace fretlore::cli {

const std::vector<Command>& AllCommands() {
    // Built on the first call. An entry with a null handler must be one that DrawsOrPlays accepts,
    // since Run calls run directly for every other line; each name in an options list must exist
    // in KnownOptions, because the help printers dereference FindOption's result unchecked.
    static const std::vector<Command> commands = {
        {"key",
         "KEY [--json]",
         "the key's chromatic scale, then its major scale",
         {"json"},
         RunKey},
        {"types",
         "[--json]",
         "the 35 chord types: code, name, formula, description",
         {"json"},
         RunTypes},
        {"chord",
         "KEY TYPE [--family open|moveable|root6|root5] [--variation N] [--list|--json|--describe]",
         "a chord's voicings: the display lines, the variation, its fingering code and tablature; "
         "--describe tells the voicing in words, as a screen reader hears it",
         {"family", "variation", "list", "json", "describe"},
         RunChord},
        {"scale",
         "KEY NAME [--position N] [--list|--json]",
         "a scale's fingering patterns: the display lines, the position, its pattern code, "
         "tablature and usage tip",
         {"position", "list", "json"},
         RunScale},
        {"identify",
         "FRETS|- [--json]",
         "names the chords that six frets form (x32010, x,3,2,0,1,0 or 48~52~55), best first; "
         "with - it reads one chord a line from standard input and prints one line each",
         {"json"},
         RunIdentify},
        {"render",
         "chord KEY TYPE [--family F] [--variation N]|scale KEY NAME [--position N]|"
         "map chord KEY TYPE|map scale KEY NAME|map NOTES[~True|~False] [--stars]|"
         "fingering CODE|pattern CODE "
         "--png FILE [--zoom Z] [--left-handed]",
         "draws the fretboard as the window does and writes it as PNG (123 x 364 pixels at zoom "
         "1, zoom 1 to 8); a map marks every place of its notes by name, or by stars with "
         "--stars or ~False; --left-handed mirrors the neck, string 6 on the right",
         {"png", "zoom", "family", "variation", "position", "stars", "left-handed"},
         nullptr},
        {"play",
         "chord ...|scale ...|notes MIDICODE [--strum N] [--tempo N] [--tune N] [--instrument N] "
         "(--midi FILE|--wav FILE|--device ID)",
         "plays through the player to a MIDI file, a WAV file or a device",
         {"strum", "tempo", "tune", "instrument", "midi", "wav", "device", "family", "variation",
          "position"},
         nullptr},
        {"devices", "", "the MIDI devices as the chooser lists them", {}, nullptr},
        {"chart",
         "init|list [--json]|show NAME [--json]|pdf NAME FILE",
         "the charts in the data folder: write the default charts, list them, print one, or "
         "write one's sheet as PDF",
         {"json"},
         RunChart},
    };
    return commands;
}

bool DrawsOrPlays(const CommandLine& line) {
    // Example: "chart pdf a b" goes to the runner, while "chart pdf a" or "chart pdf a b --json"
    // goes to RunChart.
    if (line.command == "chart") {
        // A wrong `chart pdf` line is refused by the chart command itself.
        return line.words.size() == 3 && line.words[0] == "pdf" && !line.Has("json");
    }
    return line.command == "render" || line.command == "play" || line.command == "devices";
}

namespace {

std::vector<std::string> CommandNames() {
    std::vector<std::string> names;
    for (const Command& command : AllCommands()) {
        names.push_back(command.name);
    }
    return names;
}

// "  --family F      the position family ...", the help column lined up.
void PrintOptionLine(std::ostream& out, const std::string& left, const std::string& help) {
    // Pads the left part so the help starts at column 20, counting the two leading spaces; "--zoom
    // Z" is 8 characters, so 20 - 8 - 2 = 10 spaces follow it, and a left part of 18 or more gets
    // just two.
    constexpr std::size_t kColumn = 20;
    out << "  " << left;
    out << std::string(left.size() + 2 < kColumn ? kColumn - left.size() - 2 : 2, ' ');
    out << help << '\n';
}

void PrintOption(std::ostream& out, const OptionSpec& option) {
    std::string left;
    // Only help and version get a short form, the two that LongNameOf accepts.
    if (option.name == "help") {
        left = "-h, ";
    } else if (option.name == "version") {
        left = "-V, ";
    }
    left += "--" + option.name;
    if (option.takesValue) {
        left += " " + option.valueName;
    }
    PrintOptionLine(out, left, option.help);
}

void PrintCommonOptions(std::ostream& out) {
    for (const char* name : {"data-dir", "help", "version"}) {
        PrintOption(out, *FindOption(name));
    }
    PrintOptionLine(out, "--", "ends the options: every later word is an argument");
}

} // namespace

void PrintGeneralHelp(std::ostream& out) {
    out << "Usage: fretlore-cli COMMAND [ARGUMENTS] [OPTIONS]\n\n"
           "Guitar chords, scales and charts without the window, for scripts and quick looks.\n"
           "Options may stand anywhere on the line.\n\nCommands:\n";
    for (const Command& command : AllCommands()) {
        out << "  " << command.name;
        if (!command.usage.empty()) {
            out << ' ' << command.usage;
        }
        out << "\n      " << command.summary << '\n';
    }
    out << "\nOptions of the commands:\n";
    for (const OptionSpec& option : KnownOptions()) {
        // The three common options are left out here because PrintCommonOptions lists them under
        // their own heading below.
        if (option.name != "help" && option.name != "version" && option.name != "data-dir") {
            PrintOption(out, option);
        }
    }
    out << "\nOptions of every command:\n";
    PrintCommonOptions(out);
    out << "\nExit status:\n"
           "  0   done\n"
           "  1   a failure: a file that cannot be read or written, no chord to name, a device "
           "that cannot play\n"
           "  2   a wrong command line: an unknown command, option, key or name, or a missing "
           "word\n"
           "\nEnvironment:\n"
           "  FRETLORE_DATA_DIR   the program folder, as --data-dir gives it\n"
           "\nRun 'fretlore-cli COMMAND --help' for one command's help.\n";
}

void PrintCommandHelp(const Command& command, std::ostream& out) {
    out << "Usage: fretlore-cli " << command.name;
    if (!command.usage.empty()) {
        out << ' ' << command.usage;
    }
    out << "\n\n" << command.summary << "\n\nOptions:\n";
    for (const std::string& name : command.options) {
        PrintOption(out, *FindOption(name));
    }
    PrintCommonOptions(out);
}

int Run(const std::vector<std::string>& args, const Streams& io,
        const DrawOrPlayRunner& drawOrPlay) {
    CommandLine line;
    // A parse error ends the run before --version or --help is looked at, so "--zoom --help"
    // reports zoom's missing value.
    if (const auto error = ParseCommandLine(args, line)) {
        return UsageError(io, *error + " (see fretlore-cli --help)");
    }
    // --version wins over everything after parsing, even an unknown command or options the command
    // does not take.
    if (line.Has("version")) {
        io.out << "fretlore-cli (" << kProductName << ") " << kVersion << '\n';
        return kExitOk;
    }
    // With no command, --help prints the general help; any other line is a usage error listing the
    // command names.
    if (!line.hasCommand) {
        if (line.Has("help")) {
            PrintGeneralHelp(io.out);
            return kExitOk;
        }
        return UsageError(io, "a command is missing; choose one of: " +
                                  ListChoices(CommandNames()) + " (see fretlore-cli --help)");
    }
    const auto& commands = AllCommands();
    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [&](const Command& c) { return c.name == line.command; });
    if (command == commands.end()) {
        return UsageError(io, "unknown command '" + Printable(line.command) +
                                  "'; choose one of: " + ListChoices(CommandNames()));
    }
    // A known command's help is printed before its options are checked, so it shows even alongside
    // options the command does not take.
    if (line.Has("help")) {
        PrintCommandHelp(*command, io.out);
        return kExitOk;
    }
    // Every given option must be in the command's own list; data-dir is allowed everywhere, and
    // help and version never reach this loop because both returned above.
    for (const auto& [option, value] : line.options) {
        if (option == "data-dir") {
            continue;
        }
        if (std::find(command->options.begin(), command->options.end(), option) ==
            command->options.end()) {
            std::vector<std::string> valid;
            for (const std::string& name : command->options) {
                valid.push_back("--" + name);
            }
            valid.push_back("--data-dir");
            valid.push_back("--help");
            valid.push_back("--version");
            return UsageError(io, "'" + command->name + "' takes no option --" + option +
                                      "; its options are: " + ListChoices(valid));
        }
    }
    // Exported before any handler runs, so the handler and any process it starts read the folder
    // from the environment; the 1 overwrites an existing value, so --data-dir beats a
    // FRETLORE_DATA_DIR already set.
    if (const auto dataDir = line.Value("data-dir")) {
        // The program folder is found through this variable everywhere, the window included.
        ::setenv("FRETLORE_DATA_DIR", dataDir->c_str(), 1);
    }
    // Drawing and playing lines go to the runner and never reach command->run, which is null for
    // render, play and devices.
    if (DrawsOrPlays(line)) {
        return drawOrPlay(line, io);
    }
    return command->run(line, io);
}

} // namespace fretlore::cli
