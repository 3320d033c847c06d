#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace fretlore {

class ctlChartControls;

// The chart file commands of the main window: open (take chart files into the chart folder),
// export, rename and delete the current chart. The chart manager lists the result and makes it
// the current chart.
class ChartDocumentActions : public QObject {
    Q_OBJECT
public:
    ChartDocumentActions(ctlChartControls& charts, QWidget& window);

    // Takes the files into the chart folder, asking before one replaces a chart of the same
    // name; a file that is no chart is refused with its reason and changes nothing. The last
    // chart taken becomes the current chart. Answers how many were taken.
    int OpenChartFiles(const QStringList& paths);
    // "Open...": the files picked in the file dialog, to give to OpenChartFiles.
    QStringList ChooseChartFiles();
    // "Export...": the current chart, saved where the user picks.
    void ExportChart();
    // "Rename...": a new name for the current chart, judged as "New Chart" judges one.
    void RenameChart();
    // "Delete": the current chart goes to the desktop's trash.
    void DeleteChart();

    bool HasChart() const;

private:
    // The chart's name in the folder once taken in, or empty when it was not.
    QString ImportChartFile(const QString& path);
    // Says so and answers false while a chart plays.
    bool ChartsFree() const;

    ctlChartControls& charts_;
    QWidget& window_;
};

} // namespace fretlore
