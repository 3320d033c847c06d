/*
 * Runs the init, list and show forms of the `chart` command and checks chart names for other
 * commands. RunChart checks the subcommand, its word count and --json, then sends the work to
 * ChartInit, ChartList or ChartShow. A `chart pdf` line that reaches it gets the usage error.
 * ChartInit writes the default charts and, only if that succeeds, the instrument list. ChartShow
 * passes the name through CheckChartName before reading the chart file. Text output goes through
 * Printable, while the JSON writer is given the raw strings.
 */
#include "charts/ChartFile.h"
#include "charts/ChartFolder.h"
#include "charts/ChartNames.h"
#include "charts/DefaultCharts.h"
#include "cli/ChartArgument.h"
#include "cli/Commands.h"
#include "cli/JsonWriter.h"
#include "cli/PrintableText.h"
#include "common/FileReader.h"
#include "common/FileReplace.h"
#include "common/Text.h"
#include "midi/InstrumentList.h"

#include <algorithm>

namespace fretlore::cli {

namespace {

using namespace fretlore::charts;

// A first start also writes the instrument list ("genmidi.txt") when it is missing, so the
// chooser has its names; an existing list, perhaps edited by the user, is kept.
bool WriteInstrumentListIfMissing(const Streams& io) {
    // Only a missing path is written; a regular file counts as success and any other kind of path
    // is reported and left alone.
    const std::string path = InstrumentListPath();
    switch (KindOfPath(path)) {
    case PathKind::RegularFile:
        return true;
    case PathKind::Missing:
        break;
    default: {
        // The read is tried only for its error text, which says why the path is no list; what it
        // reads is thrown away.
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
    // The count comes from InstrumentNames(), not from reading back the file just written.
    io.out << "wrote genmidi.txt (" << InstrumentNames().size() << " instruments)\n";
    return true;
}

int ChartInit(const Streams& io) {
    const DefaultChartsOutcome outcome = WriteDefaultChartFiles();
    for (const std::string& file : outcome.written) {
        // Each written chart is read back to count its items; a file that cannot be read back is
        // shown with 0 items and is not an error.
        const auto chart = ReadChartFile(ChartFolder() + file);
        io.out << "wrote " << file << " (" << (chart ? chart->items.size() : 0) << " items)\n";
    }
    for (const std::string& file : outcome.kept) {
        io.out << "kept " << file << " (a chart of that name is already there)\n";
    }
    // The error is checked after the written and kept files are reported, so charts written before
    // the failure are still listed.
    if (outcome.error) {
        io.err << "fretlore-cli: could not write the default charts in " << ChartFolder() << ": "
               << outcome.error.message() << '\n';
        return kExitFailure;
    }
    // The instrument list is tried only after the charts were all written, and its failure also
    // gives kExitFailure.
    return WriteInstrumentListIfMissing(io) ? kExitOk : kExitFailure;
}

int ChartList(const Streams& io, bool json) {
    const std::vector<std::string> names = ListChartNames();
    if (json) {
        JsonWriter writer;
        writer.BeginArray();
        for (const std::string& name : names) {
            // Each entry gives both the chart name and the path ChartFileOf derives from it.
            writer.BeginObject().Key("name").String(name).Key("file").String(ChartFileOf(name));
            writer.EndObject();
        }
        io.out << writer.EndArray().Text() << '\n';
        return kExitOk;
    }
    for (const std::string& name : names) {
        io.out << Printable(name) << '\n';
    }
    return kExitOk;
}

} // namespace

// Returns true only for a well-formed name of an existing chart. Otherwise it writes the usage
// error, sets `status` and returns false. On success `status` is left as the caller set it.
bool CheckChartName(const std::string& name, const Streams& io, int& status) {
    if (const auto problem = ChartNameProblem(name)) {
        status = UsageError(io, Printable(*problem));
        return false;
    }
    std::vector<std::string> charts = ListChartNames();
    // The search uses the raw names; they are made printable afterwards, only for the error's list
    // of choices.
    if (std::find(charts.begin(), charts.end(), name) == charts.end()) {
        for (std::string& chart : charts) {
            chart = Printable(chart);
        }
        status = UsageError(io, "no chart '" + Printable(name) + "'; the charts are: " +
                                    (charts.empty() ? std::string("(none)") : ListChoices(charts)));
        return false;
    }
    return true;
}

namespace {

// ChartItemKind::None, and any value the switch does not name, fall through to "other".
const char* KindWord(ChartItemKind kind) {
    switch (kind) {
    case ChartItemKind::Chord:
        return "chord";
    case ChartItemKind::Scale:
        return "scale";
    case ChartItemKind::Map:
        return "map";
    case ChartItemKind::None:
        break;
    }
    return "other";
}

void PrintChartJson(const std::string& name, const ChartContents& chart, const Streams& io) {
    JsonWriter json;
    json.BeginObject()
        .Key("name")
        .String(name)
        .Key("description")
        .String(chart.description)
        .Key("items")
        .BeginArray();
    for (const ChartItem& item : chart.items) {
        json.BeginObject()
            .Key("kind")
            .String(KindWord(KindOfCaption(item.caption)))
            .Key("caption")
            .String(item.caption)
            .Key("name")
            .String(Trimmed(ItemNameOf(item.caption)))
            .Key("code")
            .String(item.code)
            .EndObject();
    }
    io.out << json.EndArray().EndObject().Text() << '\n';
}

int ChartShow(const std::string& name, const Streams& io, bool json) {
    int status = kExitOk;
    if (!CheckChartName(name, io, status)) {
        return status;
    }
    std::error_code error;
    // `error` is filled so the failure message can say why the read failed.
    const auto chart = ReadChartFile(ChartFileOf(name), &error);
    if (!chart) {
        io.err << "fretlore-cli: the chart file " << Printable(ChartFileOf(name))
               << " could not be read: " << Printable(ReadErrorText(error)) << '\n';
        return kExitFailure;
    }
    if (json) {
        PrintChartJson(name, *chart, io);
        return kExitOk;
    }
    // For a chart named Blues with 12 items the header reads "Blues Chart [12 Items]".
    io.out << Printable(name) << " Chart [" << chart->items.size() << " Items]\n";
    io.out << "Description: " << Printable(chart->description) << '\n';
    for (const ChartItem& item : chart->items) {
        io.out << Printable(ItemLine(item)) << '\n';
    }
    return kExitOk;
}

} // namespace

int RunChart(const CommandLine& line, const Streams& io) {
    const std::vector<std::string>& words = line.words;
    const std::string what = words.empty() ? std::string() : words[0];
    // The word count includes the subcommand: "show Blues" is 2 words, "pdf Blues out.pdf" is 3,
    // and init or list must stand alone, so "list extra" is refused.
    const std::size_t wanted = what == "show" ? 2 : what == "pdf" ? 3 : 1;
    if ((what != "init" && what != "list" && what != "show" && what != "pdf") ||
        words.size() != wanted) {
        return UsageError(io, "chart takes one of: init, list, show NAME, pdf NAME FILE");
    }
    const bool json = line.Has("json");
    // Only list and show accept --json.
    if (json && what != "list" && what != "show") {
        return UsageError(io, "'chart " + what + "' takes no option --json");
    }
    if (what == "init") {
        return ChartInit(io);
    }
    if (what == "list") {
        return ChartList(io, json);
    }
    if (what == "show") {
        return ChartShow(words[1], io, json);
    }
    // A well-formed `chart pdf` draws, so it runs with the commands that draw and play.
    return UsageError(io, "chart takes one of: init, list, show NAME, pdf NAME FILE");
}

} // namespace fretlore::cli
