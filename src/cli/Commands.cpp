#include "cli/Commands.h"

#include "Version.h"

#include <algorithm>
#include <cstdlib>

namespace fretlore::cli {

const std::vector<Command>& AllCommands() {
    static const std::vector<Command> commands = {
        {"key", "KEY", "the key's chromatic scale, then its major scale", {}, RunKey},
        {"types", "", "the 35 chord types: code, name, formula, description", {}, RunTypes},
        {"chord",
         "KEY TYPE [--family open|moveable|root6|root5] [--variation N] [--list]",
         "a chord's voicings",
         {"family", "variation", "list"},
         RunChord},
        {"scale",
         "KEY NAME [--position N] [--list]",
         "a scale's fingering patterns",
         {"position", "list"},
         RunScale},
        {"identify",
         "FRETS [--json]",
         "names the chords that six frets form (x32010, x,3,2,0,1,0 or 48~52~55), best first; "
         "--json prints each as an object with name, root, type, bass, formula, notes and "
         "omitted",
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
         RunRender},
        {"play",
         "chord ...|scale ...|notes MIDICODE [--strum N] [--tempo N] [--tune N] [--instrument N] "
         "(--midi FILE|--wav FILE|--device ID)",
         "plays through the player to a MIDI file, a WAV file or a device",
         {"strum", "tempo", "tune", "instrument", "midi", "wav", "device", "family", "variation",
          "position"},
         RunPlay},
        {"devices", "", "the MIDI devices as the chooser lists them", {}, RunDevices},
        {"chart",
         "init|list|show NAME|pdf NAME FILE",
         "the charts in the data folder",
         {},
         RunChart},
    };
    return commands;
}

namespace {

std::vector<std::string> CommandNames() {
    std::vector<std::string> names;
    for (const Command& command : AllCommands()) {
        names.push_back(command.name);
    }
    return names;
}

void PrintGeneralHelp(std::ostream& out) {
    out << "Usage: fretlore-cli COMMAND [ARGS] [--data-dir DIR]\n\n"
           "Guitar chords, scales and charts without the window.\n\nCommands:\n";
    for (const Command& command : AllCommands()) {
        out << "  " << command.name;
        out << std::string(command.name.size() < 10 ? 10 - command.name.size() : 1, ' ');
        out << command.summary << '\n';
    }
    out << "\nOptions:\n"
           "  --data-dir DIR  use DIR as the program folder (charts, instrument list, tips)\n"
           "  --help          help on a command\n"
           "  --version       the program's version\n";
}

void PrintCommandHelp(const Command& command, std::ostream& out) {
    out << "Usage: fretlore-cli " << command.name;
    if (!command.usage.empty()) {
        out << ' ' << command.usage;
    }
    out << "\n\n" << command.summary << '\n';
}

} // namespace

int Run(const std::vector<std::string>& args, const Streams& io) {
    CommandLine line;
    if (const auto error = ParseCommandLine(args, line)) {
        return UsageError(io, *error + " (see fretlore-cli --help)");
    }
    if (line.Has("version")) {
        io.out << "fretlore-cli " << kVersion << '\n';
        return kExitOk;
    }
    if (line.command.empty()) {
        PrintGeneralHelp(line.Has("help") ? io.out : io.err);
        return line.Has("help") ? kExitOk : kExitUsage;
    }
    const auto& commands = AllCommands();
    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [&](const Command& c) { return c.name == line.command; });
    if (command == commands.end()) {
        return UsageError(io, "unknown command '" + line.command +
                                  "'; choose one of: " + ListChoices(CommandNames()));
    }
    if (line.Has("help")) {
        PrintCommandHelp(*command, io.out);
        return kExitOk;
    }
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
            return UsageError(io, "'" + command->name + "' takes no option --" + option +
                                      "; its options are: " + ListChoices(valid));
        }
    }
    if (const auto dataDir = line.Value("data-dir")) {
        // The program folder is found through this variable everywhere, the window included.
        ::setenv("FRETLORE_DATA_DIR", dataDir->c_str(), 1);
    }
    return command->run(line, io);
}

} // namespace fretlore::cli
