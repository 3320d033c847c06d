#include "charts/qt/ChartPdf.h"

#include "charts/ChartFile.h"
#include "charts/ChartSheet.h"
#include "charts/qt/SheetPrinter.h"

#include <QGuiApplication>
#include <memory>
#include <system_error>

namespace fretlore::charts {

namespace {

// Fonts and PDF pages need a GUI application; the command line has none, so one is made on
// the offscreen platform for the length of the call.
std::unique_ptr<QGuiApplication> MakeOffscreenApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    static int argc = 3;
    static char name[] = "fretlore-cli";
    static char platformOption[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {name, platformOption, platform, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

ChartPdfResult WriteChartPdfFile(const std::string& chartFile, const std::string& chartName,
                                 const std::string& pdfPath) {
    ChartPdfResult result;
    std::error_code readError;
    const std::optional<ChartContents> chart = ReadChartFile(chartFile, &readError);
    if (!chart) {
        result.error = "the chart file " + chartFile + " could not be read: " + readError.message();
        return result;
    }
    const std::unique_ptr<QGuiApplication> application = MakeOffscreenApplication();
    const ChartSheet sheet = DrawChartSheet(chartName, *chart);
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
