#pragma once

#include "common/FileReplace.h"

#include <string>
#include <system_error>
#include <vector>

// The six charts a first start puts in the chart folder, so a new user has progressions to
// look at and play.
namespace fretlore::charts {

struct DefaultChart {
    std::string fileName;
    std::vector<std::string> lines; // item lines, written with CR LF
};

const std::vector<DefaultChart>& DefaultCharts();

struct DefaultChartsOutcome {
    std::vector<std::string> written; // file names, in writing order
    std::vector<std::string> kept;    // already there (any letter case), left untouched
    std::error_code error;            // the failure that stopped the writer
    bool accessFailure = false;       // the folder or a file could not be reached
};

// Writes each default chart that the folder does not hold yet, never replacing a chart the
// user already has under that name. Stops at the first failure.
DefaultChartsOutcome WriteDefaultChartFiles(FileSink* sink = nullptr);

// The first start's writer: as above, and a failure other than an unreachable folder or file
// is shown (its number, a line break and its description; exclamation icon).
void WriteDefaultCharts();

// The message shown for a failure: the number, a line break and the description.
std::string DefaultChartsFailureText(const std::error_code& error);

} // namespace fretlore::charts
