#include "charts/ChartFolder.h"

#include "common/AppFolder.h"
#include "common/FileReader.h"
#include "common/FileReplace.h"
#include "common/Text.h"

#include <algorithm>
#include <utility>

namespace fretlore::charts {

std::string ChartFolder() {
    return AppFolder() + "Charts/";
}

bool EnsureChartFolder() {
    return EnsureFolder(ChartFolder());
}

std::string ChartFileOf(std::string_view chartName) {
    return ChartFolder() + std::string(chartName) + std::string(kChartExtension);
}

std::string ChartNameOfFileName(std::string_view fileName) {
    return std::string(fileName.substr(0, fileName.size() > 4 ? fileName.size() - 4 : 0));
}

namespace {

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The file names in the chart folder, leaving out folders and rewrites that never finished. A
// folder that cannot be searched lists what could be read, perhaps nothing.
std::vector<std::string> ChartFolderFileNames() {
    std::vector<std::string> names;
    for (FolderEntry& entry : ListFolder(ChartFolder())) {
        if (entry.isFolder || entry.name.size() <= 4 || EndsWith(entry.name, kPendingSuffix)) {
            continue;
        }
        names.push_back(std::move(entry.name));
    }
    return names;
}

} // namespace

std::vector<std::string> ListChartNames() {
    // Each name is folded to lower case once, not at every comparison of the sort.
    std::vector<std::pair<std::string, std::string>> keyed;
    for (const std::string& fileName : ChartFolderFileNames()) {
        std::string name = ChartNameOfFileName(fileName);
        std::string folded = ToLower(name);
        keyed.emplace_back(std::move(folded), std::move(name));
    }
    std::sort(keyed.begin(), keyed.end());
    std::vector<std::string> charts;
    charts.reserve(keyed.size());
    for (auto& [folded, name] : keyed) {
        charts.push_back(std::move(name));
    }
    return charts;
}

bool ChartFileExistsIgnoringCase(std::string_view chartName) {
    const std::string wanted = ToLower(std::string(chartName) + std::string(kChartExtension));
    const std::vector<std::string> names = ChartFolderFileNames();
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& name) { return ToLower(name) == wanted; });
}

} // namespace fretlore::charts
