#pragma once

#include "charts/ChartFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Charts as documents: a chart file that came from elsewhere (an e-mail, another computer) is
// taken into the chart folder, a chart is saved anywhere the user likes, and a chart is
// renamed. Each write replaces its file whole or not at all.
namespace fretlore::charts {

// More than any chart holds: a chart of ten thousand items is well under a megabyte.
inline constexpr std::uintmax_t kMaxChartFileBytes = 4u * 1024u * 1024u;

// Why the contents cannot be a chart (a line that is neither a description nor a chord, scale
// or note map item), or nothing when they can. An empty chart is a chart.
std::optional<std::string> NotAChartReason(const ChartContents& contents);

// The name a chart file brings with it: its file name without ".cht" (in any letter case), or
// without its last extension when it has another.
std::string ChartNameOfImportedFile(std::string_view path);

struct ChartToImport {
    std::string name;
    ChartContents contents;
    // Why it cannot be taken in, as a sentence for the user; empty when it can.
    std::string problem;
    // The file already is that chart's file in the chart folder: there is nothing to copy.
    bool alreadyInFolder = false;
};

// Reads a chart file from anywhere and judges whether it can join the chart folder.
ChartToImport ReadChartToImport(const std::string& path);

// The listed chart of that name, letter case not counting ("prog_house" finds "Prog_House"),
// when its file is there.
std::optional<std::string> ListedChartNamed(std::string_view name);

// Writes the chart into the chart folder under `name`, replacing a chart of that name.
std::error_code SaveImportedChart(const std::string& name, const ChartContents& contents);

// Writes the chart of `chartFile` to `targetPath`, in the chart file format.
std::error_code ExportChartFile(const std::string& chartFile, const std::string& targetPath);

// What the "Rename Chart" box's answer asks for.
enum class RenameVerdict {
    Ignore,   // cancelled, empty or the same name: nothing happens, nothing is said
    TooLong,  // "Too many characters!"
    Unusable, // the name cannot name a chart file
    Exists,   // another chart already has that name
    Rename,
};

struct RenameCheck {
    RenameVerdict verdict = RenameVerdict::Ignore;
    std::string name;    // the answer without blanks around it
    std::string message; // what to tell the user; empty for Ignore and Rename
};

// Judges a new name for the chart `currentName` by the rules of "New Chart"; only the letter
// case of its own name may change without another chart being in the way.
RenameCheck CheckChartRename(std::string_view currentName,
                             const std::optional<std::string>& answer);

// Renames a chart's file in the chart folder; another chart's file is never replaced.
std::error_code RenameChartFile(std::string_view oldName, std::string_view newName);

} // namespace fretlore::charts
