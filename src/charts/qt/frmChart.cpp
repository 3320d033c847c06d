#include "charts/qt/frmChart.h"

#include "charts/qt/BusyPointer.h"
#include "charts/qt/SheetPrinter.h"
#include "common/Prompter.h"
#include "common/qt/ScreenPlacement.h"
#include "common/qt/TwipsLayout.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace fretlore {

namespace {

using charts::kSheetWidth;

constexpr int kSlideLeft = 1000;
constexpr int kWideEnoughWindow = 10710;

// The sheet itself: each paint draws just the rows it uncovers from the sheet's drawing steps,
// so even a chart of a thousand grids opens at once and holds no picture of itself.
class SheetSlide final : public QWidget {
public:
    explicit SheetSlide(QWidget* parent, const charts::ChartSheet& sheet)
        : QWidget(parent), sheet_(sheet) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        charts::PaintSheetRegion(painter, sheet_, event->rect());
    }

private:
    const charts::ChartSheet& sheet_;
};

// A chart of a hundred pages takes a moment to print: the windows keep repainting between
// pages. What the user clicks or types waits until the pages are out, so nothing can change the
// chart or close its window halfway.
void KeepRepainting() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

frmChart::frmChart(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmChart"));
    picFrame = new QWidget(this);
    picFrame->setObjectName(QStringLiteral("picFrame"));
    picFrame->setAutoFillBackground(true);
    QPalette white = picFrame->palette();
    white.setColor(QPalette::Window, Qt::white);
    picFrame->setPalette(white);
    picFrame->setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(picFrame);

    auto* slide = new SheetSlide(picFrame, m_sheet);
    slide->setObjectName(QStringLiteral("picSlide"));
    slide->setFont(ListFont());
    picSlide = slide;
    PlaceTwips(picSlide, kSlideLeft, 0, kSheetWidth, charts::kRowHeight);

    VScroll1 = new QScrollBar(Qt::Vertical, picFrame);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setRange(0, 30000);
    VScroll1->setSingleStep(200);
    VScroll1->setPageStep(700);
    HScroll1 = new QScrollBar(Qt::Horizontal, picFrame);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setRange(0, 5000);
    HScroll1->setSingleStep(200);
    HScroll1->setPageStep(700);
    for (QScrollBar* bar : {VScroll1, HScroll1}) {
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            PlaceSheet();
            picFrame->setFocus();
        });
    }

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    mnuArrange = file->addAction(QStringLiteral("&Arrange"));
    mnuArrange->setObjectName(QStringLiteral("mnuArrange"));
    mnuArrange->setVisible(false);
    mnuPrint = file->addAction(QStringLiteral("&Print"), this, &frmChart::PrintChart);
    mnuPrint->setObjectName(QStringLiteral("mnuPrint"));
    mnuExportPdf = file->addAction(QStringLiteral("Export PDF…"), this, &frmChart::ExportPdf);
    mnuExportPdf->setObjectName(QStringLiteral("mnuExportPdf"));
    file->addSeparator();
    mnuClose = file->addAction(QStringLiteral("&Close"), this, &QWidget::close);
    mnuClose->setObjectName(QStringLiteral("mnuClose"));

    ResizeTwips(this, 9285, 6240);
    CentreOnPrimaryScreen(*this);
}

void frmChart::SetSheet(charts::ChartSheet sheet) {
    m_sheet = std::move(sheet);
    setWindowTitle(QString::fromStdString(m_sheet.title));
    picSlide->update();
    ResizeTwips(picSlide, kSheetWidth, m_sheet.height);
    FrameResized();
}

void frmChart::PrintChart() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    printer.setFullPage(false);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // Printer errors are not reported: the print system tells the user itself.
    const BusyPointer busy;
    charts::PrintSheet(printer, m_sheet, KeepRepainting);
}

void frmChart::ExportPdf() {
    const QString suggested =
        windowTitle().section(QStringLiteral(" ["), 0, 0) + QStringLiteral(".pdf");
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Export PDF"), suggested,
                                                      QStringLiteral("PDF files (*.pdf)"));
    if (!path.isEmpty()) {
        ExportPdfTo(path);
    }
}

bool frmChart::ExportPdfTo(const QString& pdfPath) {
    const BusyPointer busy;
    const QString error = charts::WriteSheetPdf(m_sheet, pdfPath, KeepRepainting);
    if (!error.isEmpty()) {
        ActivePrompter().Inform("The chart could not be exported: " + error.toStdString() + ".",
                                MessageIcon::Critical);
        return false;
    }
    return true;
}

void frmChart::ScrollTo(int vertical, int horizontal) {
    VScroll1->setValue(vertical);
    HScroll1->setValue(horizontal);
}

void frmChart::closeEvent(QCloseEvent* event) {
    event->accept();
    emit OnUnload();
}

void frmChart::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Past this width the whole sheet shows and there is nothing to scroll sideways; below it
    // the sheet scrolls until its right edge is in view.
    const int frameWidth = PixelsToTwips(picFrame->width());
    const int frameHeight = PixelsToTwips(picFrame->height());
    const int sideways = PixelsToTwips(width()) >= kWideEnoughWindow
                             ? 0
                             : std::max(0, kSlideLeft + kSheetWidth + 320 - frameWidth);
    HScroll1->setMaximum(sideways);
    VScroll1->setMaximum(std::max(0, m_sheet.height - frameHeight + 300));
    FrameResized();
}

void frmChart::FrameResized() {
    const int frameWidth = picFrame->width();
    const int frameHeight = picFrame->height();
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    VScroll1->setGeometry(frameWidth - TwipsToPixelsRounded(320), 0, extent,
                          frameHeight - TwipsToPixelsRounded(60));
    HScroll1->setGeometry(0, frameHeight - (extent + TwipsToPixelsRounded(60)),
                          frameWidth - TwipsToPixelsRounded(320), extent);
    VScroll1->setMaximum(std::max(0, m_sheet.height - PixelsToTwips(frameHeight) + 300));
    PlaceSheet();
}

void frmChart::PlaceSheet() {
    MoveTwips(picSlide, kSlideLeft - HScroll1->value(), -VScroll1->value());
}

} // namespace fretlore
