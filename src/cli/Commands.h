#pragma once

#include "cli/CommandLine.h"

#include <functional>
#include <string>
#include <vector>

namespace fretlore::cli {

using CommandHandler = int (*)(const CommandLine& line, const Streams& io);

struct Command {
    std::string name;
    std::string usage;                // the words after the command name
    std::string summary;              // one line for --help
    std::vector<std::string> options; // the options it accepts besides --help and --data-dir
    CommandHandler run;               // nullptr for the commands that draw or play
};

const std::vector<Command>& AllCommands();

// Drawing and playing need Qt Gui and the synthesizer's libraries, which looking up chords and
// scales never should load: those commands run through this, linked in (the tests, the drawing
// helper program) or by starting the helper program.
using DrawOrPlayRunner = std::function<int(const CommandLine& line, const Streams& io)>;

// True for render, play, devices and chart pdf.
bool DrawsOrPlays(const CommandLine& line);

// The entry point shared by main() and the tests: args without the program name.
int Run(const std::vector<std::string>& args, const Streams& io,
        const DrawOrPlayRunner& drawOrPlay);

// The general help, which the manual page is made from, and one command's help.
void PrintGeneralHelp(std::ostream& out);
void PrintCommandHelp(const Command& command, std::ostream& out);

// One handler per command, each in its own file.
int RunKey(const CommandLine& line, const Streams& io);
int RunTypes(const CommandLine& line, const Streams& io);
int RunChord(const CommandLine& line, const Streams& io);
int RunScale(const CommandLine& line, const Streams& io);
int RunIdentify(const CommandLine& line, const Streams& io);
int RunChart(const CommandLine& line, const Streams& io);

} // namespace fretlore::cli
