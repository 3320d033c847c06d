#include "charts/ChartFolder.h"

#include "common/AppFolder.h"
#include "common/FileReplace.h"
#include "common/Text.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fretlore::charts {

namespace fs = std::filesystem;

std::string ChartFolder() {
    return AppFolder() + "Charts/";
}

bool EnsureChartFolder() {
    std::error_code error;
    fs::create_directories(ChartFolder(), error);
    return fs::is_directory(ChartFolder(), error);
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

// The file names in the chart folder, leaving out rewrites that never finished.
std::vector<std::string> ChartFolderFileNames() {
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator entry(ChartFolder(), error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        std::error_code kindError;
        if (entry->is_directory(kindError)) {
            continue;
        }
        std::string name = entry->path().filename().string();
        if (name.size() <= 4 || EndsWith(name, kPendingSuffix)) {
            continue;
        }
        names.push_back(std::move(name));
    }
    return names;
}

} // namespace

std::vector<std::string> ListChartNames() {
    std::vector<std::string> charts;
    for (const std::string& fileName : ChartFolderFileNames()) {
        charts.push_back(ChartNameOfFileName(fileName));
    }
    std::sort(charts.begin(), charts.end(), [](const std::string& a, const std::string& b) {
        const std::string lowerA = ToLower(a);
        const std::string lowerB = ToLower(b);
        return lowerA != lowerB ? lowerA < lowerB : a < b;
    });
    return charts;
}

bool ChartFileExistsIgnoringCase(std::string_view chartName) {
    const std::string wanted = ToLower(std::string(chartName) + std::string(kChartExtension));
    const std::vector<std::string> names = ChartFolderFileNames();
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& name) { return ToLower(name) == wanted; });
}

} // namespace fretlore::charts
