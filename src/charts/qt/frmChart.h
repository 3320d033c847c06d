#pragma once

#include "charts/ChartSheet.h"

#include <QImage>
#include <QMainWindow>
#include <QString>

class QAction;
class QPrinter;
class QScrollBar;

namespace fretlore {

// The chart window: the sheet of grids in a white frame with its own scroll bars, and a File
// menu to print it, see it as printed, or export it as PDF.
class frmChart : public QMainWindow {
    Q_OBJECT
public:
    explicit frmChart(QWidget* parent = nullptr);

    QString ChartName() const { return chartName_; }
    void SetChartName(const QString& name) { chartName_ = name; }

    // Puts a drawn sheet in the window and names the window after it.
    void SetSheet(charts::ChartSheet sheet);
    const charts::ChartSheet& Sheet() const { return sheet_; }

    // "&Print": the print dialog, then the pages on the chosen printer.
    void PrintChart();
    // "Print Preview…": the printed pages, title block and all, in the preview window, which can
    // print them as they are.
    void PrintPreview();
    // Paints the printed pages on the printer (or the preview's stand-in for one); answers how
    // many.
    int PaintPages(QPrinter* printer);
    // "Export PDF…": asks for a file and writes the same pages to it.
    void ExportPdf();
    // Writes the pages to the named file; false (after telling the user) when it failed.
    bool ExportPdfTo(const QString& pdfPath);

    // Scroll values in twips, as the scroll bars hold them.
    void ScrollTo(int vertical, int horizontal);

signals:
    void OnUnload();
    void OnPrintChart();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceSheet();
    void FrameResized();

    QString chartName_;
    charts::ChartSheet sheet_;

    QWidget* picFrame_;
    QWidget* picSlide_;
    QScrollBar* vScroll1_;
    QScrollBar* hScroll1_;
    QAction* mnuArrange_;
    QAction* mnuPrint_;
    QAction* mnuPrintPreview_;
    QAction* mnuExportPdf_;
    QAction* mnuClose_;
};

} // namespace fretlore
