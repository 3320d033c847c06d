#include "charts/qt/clsChart.h"

#include "charts/ChartFile.h"
#include "charts/ChartSheet.h"
#include "charts/qt/BusyPointer.h"
#include "charts/qt/frmChart.h"
#include "common/Prompter.h"
#include "common/SettingsRegistry.h"

#include <cerrno>

namespace fretlore {

namespace {

// A failed read as the user is told of it: a number and a description, as in the program's
// other messages about files.
std::string ReadFailureText(const std::error_code& error) {
    switch (error.value()) {
    case ENOENT:
        return "Error: 53 - File not found\n\nThe chart file could not be found.";
    case EACCES:
    case EPERM:
        return "Error: 70 - Permission denied";
    default:
        return "Error: 75 - Path/File access error (" + error.message() + ")";
    }
}

} // namespace

clsChart::clsChart(QObject* parent) : QObject(parent) {}

clsChart::~clsChart() {
    delete m_ChartForm.data();
}

void clsChart::ShowChart(const QString& chartFile, const QString& chartName) {
    if (chartFile.isEmpty()) {
        ActivePrompter().Message("No chart selected!", "Chart", MessageIcon::Exclamation,
                                 MessageButtons::Ok);
        return;
    }
    m_ChartFile = chartFile;
    m_ChartName = chartName;
    charts::ChartSheet sheet;
    {
        BusyPointer busy;
        if (chartFile == QStringLiteral("BLANK")) {
            sheet = charts::DrawBlankSheet();
        } else {
            std::error_code error;
            const auto chart = charts::ReadChartFile(chartFile.toStdString(), &error);
            if (!chart) {
                if (error.value() == ENOENT) {
                    // The remembered current chart is gone: forget it.
                    settings::WriteText(settings::kChartFile, "");
                    settings::WriteText(settings::kChartName, "");
                }
                ActivePrompter().Inform(ReadFailureText(error), MessageIcon::Critical);
                return;
            }
            sheet = charts::DrawChartSheet(chartName.toStdString(), *chart);
        }
    }
    delete m_ChartForm.data();
    m_ChartForm = new frmChart();
    m_ChartForm->setAttribute(Qt::WA_DeleteOnClose, false);
    m_ChartForm->SetChartName(chartName);
    connect(m_ChartForm, &frmChart::OnUnload, this, &clsChart::FormUnloaded);
    m_ChartForm->SetSheet(std::move(sheet));
    m_ChartForm->show();
}

void clsChart::FormUnloaded() {
    if (m_ChartForm) {
        m_ChartForm->deleteLater();
        m_ChartForm = nullptr;
    }
    emit OnUnload();
}

} // namespace fretlore
