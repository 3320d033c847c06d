#pragma once

#include "cli/CommandLine.h"

#include <string>
#include <vector>

namespace fretlore::cli {

using CommandHandler = int (*)(const CommandLine& line, const Streams& io);

struct Command {
    std::string name;
    std::string usage;                // the words after the command name
    std::string summary;              // one line for --help
    std::vector<std::string> options; // the options it accepts besides --help and --data-dir
    CommandHandler run;
};

const std::vector<Command>& AllCommands();

// The entry point shared by main() and the tests: args without the program name.
int Run(const std::vector<std::string>& args, const Streams& io);

// One handler per command, each in its own file.
int RunKey(const CommandLine& line, const Streams& io);
int RunTypes(const CommandLine& line, const Streams& io);
int RunChord(const CommandLine& line, const Streams& io);
int RunScale(const CommandLine& line, const Streams& io);
int RunIdentify(const CommandLine& line, const Streams& io);
int RunRender(const CommandLine& line, const Streams& io);
int RunPlay(const CommandLine& line, const Streams& io);
int RunDevices(const CommandLine& line, const Streams& io);
int RunChart(const CommandLine& line, const Streams& io);

} // namespace fretlore::cli
