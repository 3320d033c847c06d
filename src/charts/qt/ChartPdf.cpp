/*
 * Turns a chart file into a PDF sheet without any window. It reads the chart, creates an offscreen
 * application for the drawing toolkit, draws the sheet and hands it to WriteSheetPdf. A failure
 * comes back as text, a success as page and item counts.
 */
#include "charts/qt/ChartPdf.h"

#include "charts/ChartFile.h"
#include "charts/ChartSheet.h"
#include "charts/qt/SheetPrinter.h"
#include "common/qt/OffscreenApplication.h"

#include <memory>
#include <system_error>

namespace fretlore::charts {

ChartPdfResult WriteChartPdfFile(const std::string& chartFile, const std::string& chartName,
                                 const std::string& pdfPath, NeckLabels labels) {
    ChartPdfResult result;
    std::error_code readError;
    const std::optional<ChartContents> chart = ReadChartFile(chartFile, &readError);
    // A chart that cannot be read stops here with the reason; pages and items stay 0.
    if (!chart) {
        result.error = "the chart file " + chartFile + " could not be read: " + readError.message();
        return result;
    }
    // Made only after the chart has been read. It lives until the function returns, covering both
    // the drawing and the writing.
    const std::unique_ptr<QGuiApplication> application = MakeOffscreenApplication();
    const ChartSheet sheet = DrawChartSheet(chartName, *chart, labels);
    const QString error = WriteSheetPdf(sheet, QString::fromStdString(pdfPath));
    if (!error.isEmpty()) {
        result.error = error.toStdString();
        return result;
    }
    result.pages = PageCount(sheet);
    result.items = sheet.itemCount;
    return result;
}

} // namespace fretlore::charts
