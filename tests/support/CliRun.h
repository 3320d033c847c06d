#pragma once

#include "cli/DrawAndPlay.h"

#include <sstream>
#include <string>
#include <vector>

namespace fretlore::cli {

// One fretlore-cli call run in-process, with what it wrote to each stream.
struct CliRun {
    int status;
    std::string out;
    std::string err;
};

// Runs the call with `input` as its standard input.
inline CliRun RunCliWithInput(const std::vector<std::string>& args, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = Run(args, {out, err, &in});
    return {status, out.str(), err.str()};
}

inline CliRun RunCli(const std::vector<std::string>& args) {
    return RunCliWithInput(args, "");
}

} // namespace fretlore::cli
