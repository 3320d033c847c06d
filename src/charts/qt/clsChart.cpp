/*
 * Opens a chart in its own window and follows that window's life. ShowChart checks the selection,
 * reads the chart file (or takes the blank sheet), draws the sheet and hands it to a fresh
 * frmChart, replacing any window this object showed before. When that window closes, FormUnloaded
 * lets it go and passes OnUnload on, so the owner can drop this object too. A failed read becomes
 * a numbered message, and a missing file also clears the remembered chart from the settings.
 */
#include "charts/qt/clsChart.h"

#include "charts/ChartFile.h"
#include "charts/ChartSheet.h"
#include "charts/qt/BusyPointer.h"
#include "charts/qt/frmChart.h"
#include "common/Prompter.h"
#include "common/SettingsRegistry.h"
#include "neck/NeckLabels.h"

#include <QCoreApplication>
#include <cerrno>

namespace fretlore {

namespace {

// A failed read as the user is told of it: a number and a description, as in the program's
// other messages about files.
std::string ReadFailureText(const std::error_code& error) {
    // The value is matched against the errno constants whatever the error's category; any other
    // value falls to the last case, which adds the system's own wording.
    switch (error.value()) {
    case ENOENT:
        return QCoreApplication::translate("fretlore::clsChart",
                                           "Error: 53 - File not found\n\nThe chart file could "
                                           "not be found.")
            .toStdString();
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("fretlore::clsChart", "Error: 70 - Permission denied")
            .toStdString();
    default:
        return QCoreApplication::translate("fretlore::clsChart",
                                           "Error: 75 - Path/File access error (%1)")
            .arg(QString::fromStdString(error.message()))
            .toStdString();
    }
}

} // namespace

clsChart::clsChart(QObject* parent) : QObject(parent) {}

clsChart::~clsChart() {
    delete chartForm_.data();
}

void clsChart::ShowChart(const ChartSelection& chart) {
    const QString& chartFile = chart.file;
    const QString& chartName = chart.name;
    // A blank selection needs no file; any other selection without one is refused before anything
    // is remembered or drawn.
    if (!chart.IsBlank() && chartFile.isEmpty()) {
        ActivePrompter().Message(tr("No chart selected!").toStdString(), tr("Chart").toStdString(),
                                 MessageIcon::Exclamation, MessageButtons::Ok);
        return;
    }
    chartFile_ = chartFile;
    chartName_ = chartName;
    charts::ChartSheet sheet;
    {
        // The busy pointer lasts only while the sheet is drawn, not while the window is built.
        BusyPointer busy;
        if (chart.IsBlank()) {
            sheet = charts::DrawBlankSheet(StoredNeckLabels());
        } else {
            std::error_code error;
            const auto contents = charts::ReadChartFile(chartFile.toStdString(), &error);
            if (!contents) {
                if (error.value() == ENOENT) {
                    // The remembered current chart is gone: forget it.
                    settings::WriteText(settings::kChartFile, "");
                    settings::WriteText(settings::kChartName, "");
                }
                ActivePrompter().Inform(ReadFailureText(error), MessageIcon::Critical);
                return;
            }
            sheet = charts::DrawChartSheet(chartName.toStdString(), *contents, StoredNeckLabels());
        }
    }
    // Each clsChart shows at most one window, so the previous one goes first; the QPointer reads
    // null if that window was already deleted, and deleting null does nothing.
    delete chartForm_.data();
    chartForm_ = new frmChart();
    // Closing must not delete the window while its own close event runs; FormUnloaded schedules
    // the deletion instead.
    chartForm_->setAttribute(Qt::WA_DeleteOnClose, false);
    chartForm_->SetChartName(chartName);
    connect(chartForm_, &frmChart::OnUnload, this, &clsChart::FormUnloaded);
    chartForm_->SetSheet(std::move(sheet));
    chartForm_->show();
}

// Runs from inside the window's close event, so the event loop deletes the window later rather
// than at once; clearing the pointer keeps the destructor from deleting it a second time.
void clsChart::FormUnloaded() {
    if (chartForm_) {
        chartForm_->deleteLater();
        chartForm_ = nullptr;
    }
    emit OnUnload();
}

} // namespace fretlore
