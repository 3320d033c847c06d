#include "charts/ChartFile.h"
#include "charts/ChartFolder.h"
#include "charts/ChartNames.h"
#include "charts/DefaultCharts.h"
#include "charts/qt/ChartPdf.h"
#include "cli/Commands.h"
#include "common/FileReader.h"
#include "common/FileReplace.h"
#include "midi/InstrumentList.h"
#include "neck/NeckLabels.h"

#include <algorithm>

namespace fretlore::cli {

namespace {

using namespace fretlore::charts;

// A first start also writes the instrument list ("genmidi.txt") when it is missing, so the
// chooser has its names; an existing list, perhaps edited by the user, is kept.
bool WriteInstrumentListIfMissing(const Streams& io) {
    const std::string path = InstrumentListPath();
    switch (KindOfPath(path)) {
    case PathKind::RegularFile:
        return true;
    case PathKind::Missing:
        break;
    default: {
        std::string unused;
        io.err << "fretlore-cli: " << path << " is there but is no instrument list ("
               << ReadErrorText(ReadRegularFile(path, kSmallListCap, unused))
               << "); it was left as it is\n";
        return false;
    }
    }
    if (!WriteInstrumentList(path)) {
        io.err << "fretlore-cli: could not write " << path << '\n';
        return false;
    }
    io.out << "wrote genmidi.txt (" << InstrumentNames().size() << " instruments)\n";
    return true;
}

int ChartInit(const Streams& io) {
    const DefaultChartsOutcome outcome = WriteDefaultChartFiles();
    for (const std::string& file : outcome.written) {
        const auto chart = ReadChartFile(ChartFolder() + file);
        io.out << "wrote " << file << " (" << (chart ? chart->items.size() : 0) << " items)\n";
    }
    for (const std::string& file : outcome.kept) {
        io.out << "kept " << file << " (a chart of that name is already there)\n";
    }
    if (outcome.error) {
        io.err << "fretlore-cli: could not write the default charts in " << ChartFolder() << ": "
               << outcome.error.message() << '\n';
        return kExitFailure;
    }
    return WriteInstrumentListIfMissing(io) ? kExitOk : kExitFailure;
}

int ChartList(const Streams& io) {
    for (const std::string& name : ListChartNames()) {
        io.out << name << '\n';
    }
    return kExitOk;
}

// Checks a chart name given on the command line: it must name a chart of the folder, and it is
// never allowed to lead outside it.
bool CheckChartName(const std::string& name, const Streams& io, int& status) {
    if (const auto problem = ChartNameProblem(name)) {
        status = UsageError(io, *problem);
        return false;
    }
    const std::vector<std::string> charts = ListChartNames();
    if (std::find(charts.begin(), charts.end(), name) == charts.end()) {
        status = UsageError(io, "no chart '" + name + "'; the charts are: " +
                                    (charts.empty() ? std::string("(none)") : ListChoices(charts)));
        return false;
    }
    return true;
}

int ChartShow(const std::string& name, const Streams& io) {
    int status = kExitOk;
    if (!CheckChartName(name, io, status)) {
        return status;
    }
    std::error_code error;
    const auto chart = ReadChartFile(ChartFileOf(name), &error);
    if (!chart) {
        io.err << "fretlore-cli: the chart file " << ChartFileOf(name)
               << " could not be read: " << ReadErrorText(error) << '\n';
        return kExitFailure;
    }
    io.out << name << " Chart [" << chart->items.size() << " Items]\n";
    io.out << "Description: " << chart->description << '\n';
    for (const ChartItem& item : chart->items) {
        io.out << ItemLine(item) << '\n';
    }
    return kExitOk;
}

int ChartPdf(const std::string& name, const std::string& file, const Streams& io) {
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
    report << "wrote " << file << ": " << name << " Chart [" << pdf.items << " Items], "
           << pdf.pages << (pdf.pages == 1 ? " page\n" : " pages\n");
    return kExitOk;
}

} // namespace

int RunChart(const CommandLine& line, const Streams& io) {
    const std::vector<std::string>& words = line.words;
    const std::string what = words.empty() ? std::string() : words[0];
    const std::size_t wanted = what == "show" ? 2 : what == "pdf" ? 3 : 1;
    if ((what != "init" && what != "list" && what != "show" && what != "pdf") ||
        words.size() != wanted) {
        return UsageError(io, "chart takes one of: init, list, show NAME, pdf NAME FILE");
    }
    if (what == "init") {
        return ChartInit(io);
    }
    if (what == "list") {
        return ChartList(io);
    }
    if (what == "show") {
        return ChartShow(words[1], io);
    }
    return ChartPdf(words[1], words[2], io);
}

} // namespace fretlore::cli
