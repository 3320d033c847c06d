#pragma once

#include "neck/NeckLabels.h"

#include <string>

// The chart sheet as a PDF, for the command line: no widgets, only the drawing toolkit. This
// header keeps the toolkit out of its callers.
namespace fretlore::charts {

struct ChartPdfResult {
    std::string error; // empty when the file was written
    int pages = 0;
    int items = 0;
};

// Reads the chart file, draws its sheet and writes it to `pdfPath` exactly as printing does.
ChartPdfResult WriteChartPdfFile(const std::string& chartFile, const std::string& chartName,
                                 const std::string& pdfPath, NeckLabels labels);

} // namespace fretlore::charts
