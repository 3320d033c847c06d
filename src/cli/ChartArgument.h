#pragma once

#include "cli/CommandLine.h"

#include <string>

namespace fretlore::cli {

// Checks a chart name given on the command line: it must name a chart of the folder, and it is
// never allowed to lead outside it. Writes the one-line error and sets `status` when it fails.
bool CheckChartName(const std::string& name, const Streams& io, int& status);

} // namespace fretlore::cli
