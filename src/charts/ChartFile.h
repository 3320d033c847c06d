#pragma once

#include "charts/ChartItem.h"
#include "common/FileReplace.h"

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// A chart file: "DESC:" lines that make up its description, and one item line per chord,
// scale or note map, each line ended by CR LF.
namespace fretlore::charts {

inline constexpr std::string_view kDescriptionStart = "DESC:";

struct ChartContents {
    std::string description;
    std::vector<ChartItem> items;

    bool operator==(const ChartContents&) const = default;
};

// Reads a chart's text. Every "DESC:" line adds its text (the line with each "DESC:" taken
// out) to the description, with nothing between; every other line is an item. Empty lines
// are skipped, so an item after a blank line is neither hidden nor lost by the next rewrite.
ChartContents ParseChart(std::string_view utf8Text);

// Reads a chart file (UTF-8, or Windows-1252 from older charts, line by line). Nothing when
// the file cannot be read, is no regular file or is too large; then `error`, when given, says
// why.
std::optional<ChartContents> ReadChartFile(const std::string& path,
                                           std::error_code* error = nullptr);

// The bytes of a rewritten chart: one description line first (even an empty one, "DESC:"),
// then the items in order.
std::string ChartBytes(const ChartContents& contents);

// Replaces the chart file with the contents, atomically (see FileReplace.h).
std::error_code RewriteChartFile(const std::string& path, const ChartContents& contents,
                                 FileSink* sink = nullptr);

// A new chart is an empty file; an existing file is left as it is.
std::error_code CreateEmptyChartFile(const std::string& path);

// Adds one item line at the end of a chart, as adding the current grid to a chart does. All or
// nothing: on failure the file is exactly as it was.
std::error_code AppendItemLine(const std::string& path, const ChartItem& item,
                               FileSink* sink = nullptr);

} // namespace fretlore::charts
