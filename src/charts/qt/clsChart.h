#pragma once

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

    QString ChartFile() const { return m_ChartFile; }
    void SetChartFile(const QString& file) { m_ChartFile = file; }
    QString ChartName() const { return m_ChartName; }
    void SetChartName(const QString& name) { m_ChartName = name; }
    frmChart* ChartForm() const { return m_ChartForm; }

    // Draws and shows the sheet of the chart file, or the blank sheet for "BLANK".
    void ShowChart(const QString& chartFile, const QString& chartName);

signals:
    void OnUnload();

private:
    void FormUnloaded();

    QString m_ChartFile;
    QString m_ChartName;
    QPointer<frmChart> m_ChartForm;
};

} // namespace fretlore
