#include "charts/ChartFolder.h"
#include "charts/qt/ChartPdf.h"
#include "cli/ChartArgument.h"
#include "cli/DrawAndPlay.h"
#include "cli/PrintableText.h"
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
    const ChartPdfResult pdf = WriteChartPdfFile(ChartFileOf(name), name, file, StoredNeckLabels());
    if (!pdf.error.empty()) {
        io.err << "fretlore-cli: " << pdf.error << '\n';
        return kExitFailure;
    }
    io.out << "wrote " << Printable(file) << ": " << Printable(name) << " Chart [" << pdf.items
           << " Items], " << pdf.pages << (pdf.pages == 1 ? " page\n" : " pages\n");
    return kExitOk;
}

} // namespace fretlore::cli
