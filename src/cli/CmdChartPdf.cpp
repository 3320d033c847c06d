#include "charts/ChartFolder.h"
#include "charts/qt/ChartPdf.h"
#include "cli/ChartArgument.h"
#include "cli/DrawAndPlay.h"
#include "cli/PrintableText.h"
#include "common/FileReplace.h"
#include "neck/NeckLabels.h"

namespace fretlore::cli {

using namespace fretlore::charts;

int RunChartPdf(const CommandLine& line, const Streams& io) {
    // The chart command has checked the words: pdf NAME FILE.
    const std::string& name = line.words[1];
    const std::string& file = line.words[2];
    int status = kExitOk;
    if (!CheckChartName(name, io, status)) {
        return status;
    }
    io.out.flush();
    const ChartPdfResult pdf = WriteChartPdfFile(ChartFileOf(name), name, file, StoredNeckLabels());
    if (!pdf.error.empty()) {
        io.err << "fretlore-cli: " << pdf.error << '\n';
        return kExitFailure;
    }
    // A sheet sent to the standard output is not followed there by this report.
    std::ostream& report = file == kStandardOutput ? io.err : io.out;
    report << "wrote " << Printable(file) << ": " << Printable(name) << " Chart [" << pdf.items
           << " Items], " << pdf.pages << (pdf.pages == 1 ? " page\n" : " pages\n");
    return kExitOk;
}

} // namespace fretlore::cli
