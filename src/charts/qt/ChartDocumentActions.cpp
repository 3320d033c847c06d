#include "charts/qt/ChartDocumentActions.h"

#include "charts/ChartDocuments.h"
#include "charts/ChartFolder.h"
#include "charts/qt/FileChooser.h"
#include "charts/qt/ctlChartControls.h"
#include "common/Prompter.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace fretlore {

namespace {

using namespace fretlore::charts;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

std::string Quoted(const QString& text) {
    return "\"" + text.toStdString() + "\"";
}

const char* const kChartFilter = "Charts (*.cht);;All files (*)";

} // namespace

ChartDocumentActions::ChartDocumentActions(ctlChartControls& charts, QWidget& window)
    : QObject(&window), charts_(charts), window_(window) {}

bool ChartDocumentActions::HasChart() const {
    return !charts_.ChartFile().isEmpty();
}

bool ChartDocumentActions::ChartsFree() const {
    if (charts_.ListsEnabled()) {
        return true;
    }
    ActivePrompter().Inform("A chart is playing. Stop it first, then try again.",
                            MessageIcon::Information);
    return false;
}

int ChartDocumentActions::OpenChartFiles(const QStringList& paths) {
    if (paths.isEmpty() || !ChartsFree()) {
        return 0;
    }
    QString last;
    int taken = 0;
    for (const QString& path : paths) {
        const QString name = ImportChartFile(path);
        if (!name.isEmpty()) {
            last = name;
            ++taken;
        }
    }
    if (taken > 0) {
        charts_.ListChartFiles();
        charts_.ShowListedChart(last);
    }
    return taken;
}

QString ChartDocumentActions::ImportChartFile(const QString& path) {
    const std::string file = Quoted(QFileInfo(path).fileName());
    const ChartToImport chart = ReadChartToImport(path.toStdString());
    if (!chart.problem.empty()) {
        ActivePrompter().Inform("The file " + file + " could not be opened as a chart.\n\n" +
                                    chart.problem,
                                MessageIcon::Exclamation);
        return {};
    }
    if (chart.alreadyInFolder) {
        return Q(chart.name);
    }
    std::string target = chart.name;
    if (const std::optional<std::string> existing = ListedChartNamed(chart.name)) {
        const MessageAnswer answer = ActivePrompter().Message(
            "A chart named \"" + *existing +
                "\" already exists.\n\nReplace it with the chart from " + file + "?",
            kMessageTitle, MessageIcon::Question, MessageButtons::YesNo);
        if (answer != MessageAnswer::Yes) {
            return {};
        }
        target = *existing;
    }
    if (const std::error_code error = SaveImportedChart(target, chart.contents)) {
        ActivePrompter().Inform("The chart \"" + target + "\" could not be saved (" +
                                    error.message() + "). Nothing was changed.",
                                MessageIcon::Critical);
        return {};
    }
    return Q(target);
}

QStringList ChartDocumentActions::ChooseChartFiles() {
    if (!ChartsFree()) {
        return {};
    }
    return ActiveFileChooser().FilesToOpen(&window_, QStringLiteral("Open Chart"),
                                           QString::fromLatin1(kChartFilter));
}

void ChartDocumentActions::ExportChart() {
    if (!HasChart()) {
        ActivePrompter().Inform("Choose a chart in \"Manage Charts\" first; then it can be "
                                "exported.",
                                MessageIcon::Information);
        return;
    }
    const QString name = charts_.ChartName();
    QString path = ActiveFileChooser().FileToSave(
        &window_, QStringLiteral("Export Chart"),
        QDir::home().filePath(name + Q(std::string(kChartExtension))),
        QString::fromLatin1(kChartFilter));
    if (path.isEmpty()) {
        return;
    }
    if (QFileInfo(path).suffix().isEmpty()) {
        path += Q(std::string(kChartExtension));
    }
    if (const std::error_code error =
            ExportChartFile(charts_.ChartFile().toStdString(), path.toStdString())) {
        ActivePrompter().Inform("The chart " + Quoted(name) + " could not be exported to " +
                                    Quoted(path) + " (" + error.message() + ").",
                                MessageIcon::Critical);
        return;
    }
    // A chart exported into the chart folder itself is a new chart there.
    charts_.ListChartFiles();
}

void ChartDocumentActions::RenameChart() {
    if (!HasChart()) {
        ActivePrompter().Inform("Choose a chart in \"Manage Charts\" first; then it can be "
                                "renamed.",
                                MessageIcon::Information);
        return;
    }
    if (!ChartsFree()) {
        return;
    }
    const std::string current = charts_.ChartName().toStdString();
    const RenameCheck check =
        CheckChartRename(current, ActivePrompter().Input("Enter a new name for the chart \"" +
                                                             current + "\".\n\n(17 Char. Max)",
                                                         "Rename Chart", current));
    switch (check.verdict) {
    case RenameVerdict::Ignore:
        return;
    case RenameVerdict::TooLong:
        ActivePrompter().Inform(check.message, MessageIcon::Critical);
        return;
    case RenameVerdict::Unusable:
    case RenameVerdict::Exists:
        ActivePrompter().Inform(check.message, MessageIcon::Exclamation);
        return;
    case RenameVerdict::Rename:
        break;
    }
    if (const std::error_code error = RenameChartFile(current, check.name)) {
        ActivePrompter().Inform("The chart \"" + current + "\" could not be renamed (" +
                                    error.message() + ").",
                                MessageIcon::Critical);
        return;
    }
    charts_.RenameListedChart(Q(current), Q(check.name));
}

void ChartDocumentActions::DeleteChart() {
    if (ChartsFree()) {
        charts_.DeleteChart();
    }
}

} // namespace fretlore
