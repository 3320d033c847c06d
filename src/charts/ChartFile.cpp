#include "charts/ChartFile.h"

#include "charts/ChartText.h"
#include "common/FileReader.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace fretlore::charts {

namespace {
// The description lines joined, with every "DESC:" taken out, also those that only form once
// another is gone ("DESDESC:C:") or where two lines meet ("DES" and "C:"). A description kept
// with a "DESC:" inside would lose it the next time the chart is rewritten and read.
std::string WithoutDescriptionMarks(std::string_view text) {
    // One pass: a mark is taken out as soon as its last character arrives, so the marks that
    // only form once another is gone are caught the same way, and a long description costs
    // time in proportion to its length.
    std::string kept;
    kept.reserve(text.size());
    for (const char c : text) {
        kept += c;
        if (kept.ends_with(kDescriptionStart)) {
            kept.resize(kept.size() - kDescriptionStart.size());
        }
    }
    return kept;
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
    contents.description = WithoutDescriptionMarks(contents.description);
    return contents;
}

std::optional<ChartContents> ReadChartFile(const std::string& path, std::error_code* error) {
    std::string bytes;
    if (const std::error_code readError = ReadRegularFile(path, kChartFileCap, bytes)) {
        if (error != nullptr) {
            *error = readError;
        }
        return std::nullopt;
    }
    return ParseChart(DecodeChartBytes(bytes));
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
    // Made only when no file of that name is there, so an existing chart is never emptied.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        return errno == EEXIST ? std::error_code()
                               : std::error_code(errno, std::generic_category());
    }
    return ::close(fd) == 0 ? std::error_code() : std::error_code(errno, std::generic_category());
}

std::error_code AppendItemLine(const std::string& path, const ChartItem& item, FileSink* sink) {
    // The chart is rewritten whole with the line added, so a full disk leaves it exactly as it
    // was rather than with half a line the next addition would be glued to.
    std::string bytes;
    if (const std::error_code error = ReadRegularFile(path, kChartFileCap, bytes);
        error && error != std::errc::no_such_file_or_directory) {
        return error;
    }
    if (!bytes.empty() && bytes.back() != '\n') {
        bytes += kLineEnd;
    }
    bytes += ItemLine(item);
    bytes += kLineEnd;
    return ReplaceFileAtomically(path, bytes, sink);
}

} // namespace fretlore::charts
