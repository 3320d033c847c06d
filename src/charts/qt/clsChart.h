#pragma once

#include "charts/qt/ChartSelection.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace fretlore {

class frmChart;

// One viewing of a chart: draws the sheet, shows it in its own window and says when that
// window has closed, so its owner can let it go.
class clsChart : public QObject {
    Q_OBJECT
public:
    explicit clsChart(QObject* parent = nullptr);
    ~clsChart() override;

    QString ChartFile() const { return chartFile_; }
    void SetChartFile(const QString& file) { chartFile_ = file; }
    QString ChartName() const { return chartName_; }
    void SetChartName(const QString& name) { chartName_ = name; }
    frmChart* ChartForm() const { return chartForm_; }

    // Draws and shows the sheet of the chosen chart file, or the blank sheet.
    void ShowChart(const ChartSelection& chart);

signals:
    void OnUnload();

private:
    void FormUnloaded();

    QString chartFile_;
    QString chartName_;
    QPointer<frmChart> chartForm_;
};

} // namespace fretlore
