#pragma once

#include "cli/Commands.h"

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

inline CliRun RunCli(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = Run(args, {out, err});
    return {status, out.str(), err.str()};
}

} // namespace fretlore::cli
