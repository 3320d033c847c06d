#include "charts/qt/ChartPdf.h"

#include "charts/ChartFile.h"
#include "charts/ChartSheet.h"
#include "charts/qt/SheetPrinter.h"

#include <QGuiApplication>
#include <cstdlib>
#include <system_error>

namespace fretlore::charts {

namespace {

// Fonts and PDF pages need a GUI application; the command line has none, so one is made on
// the offscreen platform for as long as the process lives.
void EnsureGuiApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    static int argc = 1;
    static char name[] = "fretlore-cli";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    static_cast<void>(application);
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
    EnsureGuiApplication();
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
