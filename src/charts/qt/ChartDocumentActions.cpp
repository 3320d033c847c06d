/*
 * Implements the main window's chart file commands on top of the chart manager widget and the core
 * chart functions. Before any command that changes the folder, ChartsFree refuses to proceed while
 * the manager's lists are disabled. All messages go through ActivePrompter and all dialogs through
 * ActiveFileChooser. Opening imports the files one by one through ImportChartFile, then refreshes
 * the list once and shows the last chart taken. Export and rename update the manager's list after
 * the file operation succeeds.
 */
#include "charts/qt/ChartDocumentActions.h"

#include "charts/ChartDocuments.h"
#include "charts/ChartFolder.h"
#include "charts/qt/FileChooser.h"
#include "charts/qt/ctlChartControls.h"
#include "common/Prompter.h"
#include "common/qt/TranslatedCoreMessage.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace fretlore {

namespace {

using namespace fretlore::charts;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Wraps text in double quotes for messages, so a.cht reads as "a.cht".
std::string Quoted(const QString& text) {
    return "\"" + text.toStdString() + "\"";
}

// QT_TRANSLATE_NOOP only marks the text for translation. Its context matches the tr() context of
// this Q_OBJECT class, so tr(kChartFilter) finds the translation at use.
const char* const kChartFilter =
    QT_TRANSLATE_NOOP("fretlore::ChartDocumentActions", "Charts (*.cht);;All files (*)");

} // namespace

// Parented to the window, so Qt deletes it with the window; the chart controls and the window must
// outlive it.
ChartDocumentActions::ChartDocumentActions(ctlChartControls& charts, QWidget& window)
    : QObject(&window), charts_(charts), window_(window) {}

// A chart is current exactly when the manager holds a non-empty file path for it.
bool ChartDocumentActions::HasChart() const {
    return !charts_.ChartFile().isEmpty();
}

bool ChartDocumentActions::ChartsFree() const {
    if (charts_.ListsEnabled()) {
        return true;
    }
    ActivePrompter().Inform(tr("A chart is playing. Stop it first, then try again.").toStdString(),
                            MessageIcon::Information);
    return false;
}

// An empty list takes nothing, with no message. A file that fails is skipped and the rest still go
// in. The list is refreshed only once, and only when something was taken; with paths a and b where
// b fails, a is shown.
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
        ActivePrompter().Inform(tr("The file %1 could not be opened as a chart.\n\n%2")
                                    .arg(Q(file), Q(TranslatedCoreMessage(chart.problem)))
                                    .toStdString(),
                                MessageIcon::Exclamation);
        return {};
    }
    // A file already in the chart folder is taken as it is, with nothing saved.
    if (chart.alreadyInFolder) {
        return Q(chart.name);
    }
    std::string target = chart.name;
    // On a name clash the chart is saved under the listed chart's existing name, so the folder
    // keeps a single entry. Any answer but Yes takes nothing.
    if (const std::optional<std::string> existing = ListedChartNamed(chart.name)) {
        const MessageAnswer answer = ActivePrompter().Message(
            tr("A chart named \"%1\" already exists.\n\nReplace it with the chart from %2?")
                .arg(Q(*existing), Q(file))
                .toStdString(),
            kMessageTitle, MessageIcon::Question, MessageButtons::YesNo);
        if (answer != MessageAnswer::Yes) {
            return {};
        }
        target = *existing;
    }
    // Nothing is saved before every question has been answered, so a failed save leaves the folder
    // as it was.
    if (const std::error_code error = SaveImportedChart(target, chart.contents)) {
        ActivePrompter().Inform(tr("The chart \"%1\" could not be saved (%2). Nothing was changed.")
                                    .arg(Q(target), Q(error.message()))
                                    .toStdString(),
                                MessageIcon::Critical);
        return {};
    }
    return Q(target);
}

QStringList ChartDocumentActions::ChooseChartFiles() {
    if (!ChartsFree()) {
        return {};
    }
    return ActiveFileChooser().FilesToOpen(&window_, tr("Open Chart"), tr(kChartFilter));
}

void ChartDocumentActions::ExportChart() {
    if (!HasChart()) {
        ActivePrompter().Inform(
            tr("Choose a chart in \"Manage Charts\" first; then it can be exported.").toStdString(),
            MessageIcon::Information);
        return;
    }
    const QString name = charts_.ChartName();
    // The dialog proposes the chart's name with the chart extension in the home folder.
    QString path = ActiveFileChooser().FileToSave(
        &window_, tr("Export Chart"), QDir::home().filePath(name + Q(std::string(kChartExtension))),
        tr(kChartFilter));
    if (path.isEmpty()) {
        return;
    }
    // A path with no suffix gets the chart extension; a path with any other suffix is kept as the
    // user typed it.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += Q(std::string(kChartExtension));
    }
    if (const std::error_code error =
            ExportChartFile(charts_.ChartFile().toStdString(), path.toStdString())) {
        ActivePrompter().Inform(tr("The chart %1 could not be exported to %2 (%3).")
                                    .arg(Q(Quoted(name)), Q(Quoted(path)), Q(error.message()))
                                    .toStdString(),
                                MessageIcon::Critical);
        return;
    }
    // A chart exported into the chart folder itself is a new chart there.
    charts_.ListChartFiles();
}

// HasChart is checked before ChartsFree, so with no chart the user gets that message even while a
// chart plays.
void ChartDocumentActions::RenameChart() {
    if (!HasChart()) {
        ActivePrompter().Inform(
            tr("Choose a chart in \"Manage Charts\" first; then it can be renamed.").toStdString(),
            MessageIcon::Information);
        return;
    }
    if (!ChartsFree()) {
        return;
    }
    const std::string current = charts_.ChartName().toStdString();
    // The prompt's answer, with the current name offered as default, goes straight to
    // CheckChartRename. The verdict decides the message and its icon, and only Rename goes on.
    const RenameCheck check = CheckChartRename(
        current,
        ActivePrompter().Input(tr("Enter a new name for the chart \"%1\".\n\n(17 Char. Max)")
                                   .arg(Q(current))
                                   .toStdString(),
                               tr("Rename Chart").toStdString(), current));
    switch (check.verdict) {
    case RenameVerdict::Ignore:
        return;
    case RenameVerdict::TooLong:
        ActivePrompter().Inform(TranslatedCoreMessage(check.message), MessageIcon::Critical);
        return;
    case RenameVerdict::Unusable:
    case RenameVerdict::Exists:
        ActivePrompter().Inform(TranslatedCoreMessage(check.message), MessageIcon::Exclamation);
        return;
    case RenameVerdict::Rename:
        break;
    }
    if (const std::error_code error = RenameChartFile(current, check.name)) {
        ActivePrompter().Inform(tr("The chart \"%1\" could not be renamed (%2).")
                                    .arg(Q(current), Q(error.message()))
                                    .toStdString(),
                                MessageIcon::Critical);
        return;
    }
    // The list entry is renamed only after the file rename has succeeded, so the list and the
    // folder keep the same names.
    charts_.RenameListedChart(Q(current), Q(check.name));
}

void ChartDocumentActions::DeleteChart() {
    if (ChartsFree()) {
        // The deletion itself, and its confirmation, belong to the chart manager.
        charts_.DeleteChart();
    }
}

} // namespace fretlore
