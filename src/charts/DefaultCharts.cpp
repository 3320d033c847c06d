/*
 * Builds the six default charts from a lettered table of item lines and writes the missing ones
 * into the chart folder. DefaultCharts assembles each chart once, looking up every letter of its
 * reference string in the table. WriteDefaultChartFiles first makes sure the folder exists. It
 * then skips each chart already present under any letter case, joins the lines of the rest and
 * replaces each file atomically, stopping at the first failure. WriteDefaultCharts shows only
 * failures that IsAccessFailure does not count as an unreachable folder or file.
 */
#include "charts/DefaultCharts.h"

#include "charts/ChartFolder.h"
#include "charts/ChartText.h"
#include "common/Prompter.h"

#include <cerrno>
#include <map>

namespace fretlore::charts {

namespace {

// The item lines the default charts are built from, stored exactly as written, including the
// trailing ";" of two of them.
const std::map<char, std::string>& DefaultItemLines() {
    // Built once, on the first call, and shared by every ChartOf call; the letters are the keys
    // that the reference strings in DefaultCharts use.
    static const std::map<char, std::string> lines = {
        {'A', "Chord: F Major (1)~1,1,0,6,3,4,2,3,1,2,0,6"},
        {'B', "Chord: F Minor (1)~4,4,0,6,3,3,1,1,1,7,1,1;1,3,1"},
        {'C', "Chord: C Major (1)~0,6,3,3,2,2,0,0,1,1,0,0"},
        {'D', "Chord: A Minor (1)~0,6,0,0,2,2,2,3,1,1,0,0"},
        {'E', "Chord: D Major (1)~0,6,0,6,0,0,2,1,3,3,2,2"},
        {'F', "Chord: F Major (1)~0,6,0,0,3,3,2,2,1,1,1,1"},
        {'G', "Chord: E Major (1)~0,0,2,2,2,3,1,1,0,0,0,0"},
        {'H', "Chord: B Minor (1)~7,1,9,3,9,4,7,7,7,7,7,1;7,6,1"},
        {'I', "Chord: Gb Major (1)~2,1,4,3,4,4,3,2,2,7,2,1;2,6,1"},
        {'J', "Chord: A Major (1)~0,6,0,0,2,1,2,2,2,3,0,0"},
        {'K', "Chord: G Major (1)~3,2,2,1,0,0,0,0,0,0,3,3"},
        {'L', "Chord: A 13 (2)~5,1,7,3,5,7,6,2,7,4,7,4;5,6,1;7,2,1;"},
        {'M', "Chord: A 13 (1)~5,1,7,3,5,7,6,2,7,4,5,1;5,6,1"},
        {'N', "Chord: D 9 (3)~0,6,5,2,4,1,5,3,5,7,5,3;5,3,1"},
        {'O', "Chord: D 13 (1)~5,2,0,6,4,1,5,3,5,3,7,4;5,3,2"},
        {'P', "Chord: A 11 (1)~5,1,5,7,5,7,6,2,5,1,7,3;5,6,2"},
        {'Q', "Chord: A 9 (1)~5,1,7,3,5,7,6,2,5,1,7,4;5,6,2"},
        {'R', "Chord: E 9 (3)~0,6,5,2,6,3,4,1,7,4,0,6"},
        {'S', "Chord: E 9 (4)~0,6,7,2,6,1,7,3,7,7,7,3;7,3,1"},
        {'T', "Chord: D 9 (4)~8,2,0,6,7,1,9,4,7,1,0,6;7,4,2"},
        {'U', "Chord: A 9 (3)~0,6,4,1,5,3,4,2,5,4,0,6"},
        {'V', "Chord: E 7 (3)~0,6,7,3,6,2,7,4,5,1,0,6"},
        {'W', "Chord: A Major (1)~5,1,7,3,7,4,6,2,5,7,5,1;5,6,1"},
        {'X', "Chord: D Major (1)~0,6,5,1,7,3,7,7,7,3,5,1;5,5,1;7,4,2;"},
    };
    return lines;
}

// Each character of `refs` picks one line, in order, so "ABC" gives the lines under A, B and C. A
// letter may repeat, as K does five times in "KKCKCKEK"; a letter missing from the table makes
// at() throw std::out_of_range.
DefaultChart ChartOf(std::string fileName, std::string_view refs) {
    DefaultChart chart{std::move(fileName), {}};
    for (const char ref : refs) {
        chart.lines.push_back(DefaultItemLines().at(ref));
    }
    return chart;
}

// Judges by the errno value alone, whatever the category. Missing permissions, missing or wrong
// path parts, a read-only disk and an overlong name count as unreachable; any other code, such as
// a full disk, is left for WriteDefaultCharts to show.
bool IsAccessFailure(const std::error_code& error) {
    switch (error.value()) {
    case EACCES:
    case EPERM:
    case ENOENT:
    case ENOTDIR:
    case EISDIR:
    case EROFS:
    case ENAMETOOLONG:
        return true;
    default:
        return false;
    }
}

} // namespace

// Built on the first call and kept for the program's life, so every later call returns the same
// charts.
const std::vector<DefaultChart>& DefaultCharts() {
    static const std::vector<DefaultChart> charts = {
        ChartOf("End_1.cht", "ABC"),
        ChartOf("Prog_House.cht", "DCEFDCGGDCEFDGDG"),
        ChartOf("Prog_Hotel.cht", "HIJGKEGI"),
        ChartOf("Prog_Blues_1.cht", "LMNOPQRSTNUV"),
        ChartOf("Prog_145_Open_G.cht", "KKCKCKEK"),
        ChartOf("Prog_145_R6_A.cht", "WWXXVVW"),
    };
    return charts;
}

DefaultChartsOutcome WriteDefaultChartFiles(FileSink* sink) {
    DefaultChartsOutcome outcome;
    // A folder that cannot be made is reported as EACCES with accessFailure set, so the
    // first-start writer stays silent about it.
    if (!EnsureChartFolder()) {
        outcome.error = std::error_code(EACCES, std::generic_category());
        outcome.accessFailure = true;
        return outcome;
    }
    for (const DefaultChart& chart : DefaultCharts()) {
        const std::string name = ChartNameOfFileName(chart.fileName);
        // The check goes by chart name rather than file name and ignores case, so a user's
        // "end_1.cht" keeps End_1.cht from being written and lists it as kept.
        if (ChartFileExistsIgnoringCase(name)) {
            outcome.kept.push_back(chart.fileName);
            continue;
        }
        // Every line, the last included, ends with kLineEnd.
        std::string bytes;
        for (const std::string& line : chart.lines) {
            bytes += line;
            bytes += kLineEnd;
        }
        // On failure the error stays in the outcome. Charts written before it remain in `written`,
        // and later charts appear in neither list.
        outcome.error = ReplaceFileAtomically(ChartFolder() + chart.fileName, bytes, sink);
        if (outcome.error) {
            outcome.accessFailure = IsAccessFailure(outcome.error);
            return outcome;
        }
        outcome.written.push_back(chart.fileName);
    }
    return outcome;
}

std::string DefaultChartsFailureText(const std::error_code& error) {
    return std::to_string(error.value()) + "\n" + error.message();
}

void WriteDefaultCharts() {
    const DefaultChartsOutcome outcome = WriteDefaultChartFiles();
    // Unreachable folders and files stay silent; only other failures reach the user.
    if (outcome.error && !outcome.accessFailure) {
        ActivePrompter().Inform(DefaultChartsFailureText(outcome.error), MessageIcon::Exclamation);
    }
}

} // namespace fretlore::charts
