#pragma once

#include "cli/Commands.h"

// The commands that draw or play, linked into the program that runs them: the drawing helper
// program and the tests.
namespace fretlore::cli {

int RunRender(const CommandLine& line, const Streams& io);
int RunPlay(const CommandLine& line, const Streams& io);
int RunDevices(const CommandLine& line, const Streams& io);
int RunChartPdf(const CommandLine& line, const Streams& io);

// Runs whichever of them the line names.
int RunDrawOrPlay(const CommandLine& line, const Streams& io);

// Every command, the drawing and playing ones in this process.
int Run(const std::vector<std::string>& args, const Streams& io);

} // namespace fretlore::cli
