#include "charts/ChartFile.h"

#include "charts/ChartText.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace fretlore::charts {

namespace {
std::error_code StreamError() {
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

// The description lines joined, with every "DESC:" taken out, also those that only form once
// another is gone ("DESDESC:C:") or where two lines meet ("DES" and "C:"). A description kept
// with a "DESC:" inside would lose it the next time the chart is rewritten and read.
std::string WithoutDescriptionMarks(std::string text) {
    std::size_t at = text.find(kDescriptionStart);
    while (at != std::string::npos) {
        text.erase(at, kDescriptionStart.size());
        // A mark that the erasure closed up starts at most four characters before it.
        const std::size_t back = kDescriptionStart.size() - 1;
        at = text.find(kDescriptionStart, at > back ? at - back : 0);
    }
    return text;
}
} // namespace

ChartContents ParseChart(std::string_view utf8Text) {
    ChartContents contents;
    for (const std::string& line : SplitChartLines(utf8Text)) {
        if (line.empty()) {
            continue;
        }
        if (line.starts_with(kDescriptionStart)) {
            contents.description += line;
            continue;
        }
        contents.items.push_back(ReadItemLine(line));
    }
    contents.description = WithoutDescriptionMarks(std::move(contents.description));
    return contents;
}

std::optional<ChartContents> ReadChartFile(const std::string& path, std::error_code* error) {
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    const bool isFolder = std::filesystem::is_directory(path);
    if (!file || isFolder) {
        if (error != nullptr) {
            *error = isFolder ? std::make_error_code(std::errc::is_a_directory) : StreamError();
        }
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (file.bad()) {
        if (error != nullptr) {
            *error = StreamError();
        }
        return std::nullopt;
    }
    return ParseChart(DecodeChartBytes(bytes.str()));
}

std::string ChartBytes(const ChartContents& contents) {
    std::string bytes;
    bytes += kDescriptionStart;
    bytes += contents.description;
    bytes += kLineEnd;
    for (const ChartItem& item : contents.items) {
        bytes += ItemLine(item);
        bytes += kLineEnd;
    }
    return bytes;
}

std::error_code RewriteChartFile(const std::string& path, const ChartContents& contents,
                                 FileSink* sink) {
    return ReplaceFileAtomically(path, ChartBytes(contents), sink);
}

std::error_code CreateEmptyChartFile(const std::string& path) {
    errno = 0;
    std::ofstream file(path, std::ios::binary | std::ios::app);
    return file ? std::error_code() : StreamError();
}

std::error_code AppendItemLine(const std::string& path, const ChartItem& item) {
    errno = 0;
    std::ofstream file(path, std::ios::binary | std::ios::app);
    file << ItemLine(item) << kLineEnd;
    file.close();
    return file ? std::error_code() : StreamError();
}

} // namespace fretlore::charts
