#pragma once

#include <string>
#include <string_view>
#include <vector>

// Where charts live: one file per chart, named after it with ".cht", in "Charts/" under the
// program folder.
namespace fretlore::charts {

inline constexpr std::string_view kChartExtension = ".cht";

// The chart folder, ending in "/". Computing it does not create it.
std::string ChartFolder();

// Creates the chart folder when it is missing; false when it could not be made.
bool EnsureChartFolder();

// The chart folder + name + ".cht". The name must have passed ChartNameProblem.
std::string ChartFileOf(std::string_view chartName);

// A chart's name from its file name: the file name without its last four characters.
std::string ChartNameOfFileName(std::string_view fileName);

// The charts in the folder, one per file whatever its extension, sorted as the chart list
// shows them (letter case not counting). Half-finished rewrites are not charts. A missing or
// unreadable folder gives what could be read.
std::vector<std::string> ListChartNames();

// True when the folder holds a file named chartName + ".cht", letter case not counting, so
// "prog_house" finds "Prog_House.cht".
bool ChartFileExistsIgnoringCase(std::string_view chartName);

} // namespace fretlore::charts
