/*
 * Links the drawing and playing commands into this process: RunDrawOrPlay picks one by command
 * name, and the two-argument Run passes it to the shared Run.
 */
#include "cli/DrawAndPlay.h"

namespace fretlore::cli {

int RunDrawOrPlay(const CommandLine& line, const Streams& io) {
    if (line.command == "render") {
        return RunRender(line, io);
    }
    if (line.command == "play") {
        return RunPlay(line, io);
    }
    if (line.command == "devices") {
        return RunDevices(line, io);
    }
    // Any other line is taken as chart pdf, the one remaining kind of line that DrawsOrPlays sends
    // here.
    return RunChartPdf(line, io);
}

int Run(const std::vector<std::string>& args, const Streams& io) {
    return Run(args, io, RunDrawOrPlay);
}

} // namespace fretlore::cli
