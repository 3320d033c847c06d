/*
 * Shows a drawn chart sheet in a scrolling window and prints or exports it. The sheet lives in
 * sheet_, which a child SheetSlide reads by reference on every paint, so SetSheet replaces the
 * picture without rebuilding the slide. The slide is moved rather than scrolled: PlaceSheet shifts
 * it by the scroll bars' values in twips, and the resize handlers set their ranges from the frame
 * and the sheet's height. Printing, preview and PDF export all draw through the sheet printer, and
 * closing the window sends OnUnload.
 */
#include "charts/qt/frmChart.h"

#include "charts/qt/BusyPointer.h"
#include "charts/qt/FileChooser.h"
#include "charts/qt/PrintPreview.h"
#include "charts/qt/SheetPrinter.h"
#include "common/Prompter.h"
#include "common/qt/ScreenPlacement.h"
#include "common/qt/SolidPanel.h"
#include "common/qt/TwipsLayout.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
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
        // Each paint fills its whole rectangle on white, so Qt need not clear the background
        // first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        // event->rect() is in the slide's own pixels, so only the exposed part is drawn.
        charts::PaintSheetRegion(painter, sheet_, event->rect(), PixelsPerTwip());
    }

private:
    // A reference to the owning frmChart's sheet_; the window is the slide's grandparent and so
    // outlives it, and a sheet set later is seen at the next paint.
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
    picFrame_ = SolidPanel(this, QStringLiteral("picFrame"), Qt::white);
    picFrame_->setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(picFrame_);

    // The slide refers to sheet_ before any sheet is set; it starts one row high, and SetSheet
    // gives it the sheet's height.
    auto* slide = new SheetSlide(picFrame_, sheet_);
    slide->setObjectName(QStringLiteral("picSlide"));
    slide->setFont(ListFont());
    picSlide_ = slide;
    PlaceTwips(picSlide_, kSlideLeft, 0, kSheetWidth, charts::kRowHeight);

    vScroll1_ = new QScrollBar(Qt::Vertical, picFrame_);
    vScroll1_->setObjectName(QStringLiteral("VScroll1"));
    // These ranges hold until the first resize, when resizeEvent and FrameResized set the maxima
    // from the frame and the sheet.
    vScroll1_->setRange(0, 30000);
    vScroll1_->setSingleStep(200);
    vScroll1_->setPageStep(700);
    hScroll1_ = new QScrollBar(Qt::Horizontal, picFrame_);
    hScroll1_->setObjectName(QStringLiteral("HScroll1"));
    hScroll1_->setRange(0, 5000);
    hScroll1_->setSingleStep(200);
    hScroll1_->setPageStep(700);
    for (QScrollBar* bar : {vScroll1_, hScroll1_}) {
        // Each move places the slide again and gives the keyboard back to the frame.
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            PlaceSheet();
            picFrame_->setFocus();
        });
    }

    QMenu* file = menuBar()->addMenu(tr("&File"));
    mnuArrange_ = file->addAction(tr("&Arrange"));
    mnuArrange_->setObjectName(QStringLiteral("mnuArrange"));
    mnuArrange_->setVisible(false);
    mnuPrint_ = file->addAction(tr("&Print"), this, &frmChart::PrintChart);
    mnuPrint_->setObjectName(QStringLiteral("mnuPrint"));
    mnuPrintPreview_ = file->addAction(tr("Print Pre&view…"), this, &frmChart::PrintPreview);
    mnuPrintPreview_->setObjectName(QStringLiteral("mnuPrintPreview"));
    mnuExportPdf_ = file->addAction(tr("Export PDF…"), this, &frmChart::ExportPdf);
    mnuExportPdf_->setObjectName(QStringLiteral("mnuExportPdf"));
    file->addSeparator();
    mnuClose_ = file->addAction(tr("&Close"), this, &QWidget::close);
    mnuClose_->setObjectName(QStringLiteral("mnuClose"));

    ResizeTwips(this, 9285, 6240);
    CentreOnPrimaryScreen(*this);
}

void frmChart::SetSheet(charts::ChartSheet sheet) {
    sheet_ = std::move(sheet);
    setWindowTitle(QString::fromStdString(sheet_.title));
    // The slide is repainted and resized in twips to the new height, and FrameResized then fits
    // the vertical range to it.
    picSlide_->update();
    ResizeTwips(picSlide_, kSheetWidth, sheet_.height);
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
    // KeepRepainting runs after each page; the page count answered is not used.
    charts::PrintSheet(printer, sheet_, KeepRepainting);
}

void frmChart::PrintPreview() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    printer.setFullPage(false);
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("dlgPrintPreview"));
    dialog.setWindowTitle(tr("Print Preview - %1").arg(windowTitle()));
    // The preview shows the very pages that printing sends, and prints them from there.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &frmChart::PaintPages);
    RunPrintPreview(dialog);
}

int frmChart::PaintPages(QPrinter* printer) {
    // The preview paints through here; a null printer paints nothing and answers 0.
    return printer == nullptr ? 0 : charts::PrintSheet(*printer, sheet_);
}

void frmChart::ExportPdf() {
    // The suggestion is the title up to the first " [": "Blues [C]" gives "Blues.pdf", and a title
    // without " [" is used whole.
    const QString suggested =
        windowTitle().section(QStringLiteral(" ["), 0, 0) + QStringLiteral(".pdf");
    const QString path =
        ActiveFileChooser().FileToSave(this, tr("Export PDF"), suggested, tr("PDF files (*.pdf)"));
    // An empty path means the user cancelled.
    if (!path.isEmpty()) {
        ExportPdfTo(path);
    }
}

bool frmChart::ExportPdfTo(const QString& pdfPath) {
    const BusyPointer busy;
    const QString error = charts::WriteSheetPdf(sheet_, pdfPath, KeepRepainting);
    if (!error.isEmpty()) {
        ActivePrompter().Inform(tr("The chart could not be exported: %1.").arg(error).toStdString(),
                                MessageIcon::Critical);
        return false;
    }
    return true;
}

void frmChart::ScrollTo(int vertical, int horizontal) {
    vScroll1_->setValue(vertical);
    hScroll1_->setValue(horizontal);
}

void frmChart::closeEvent(QCloseEvent* event) {
    // The event is always accepted; the window is not deleted here, because clsChart turns
    // delete-on-close off and disposes of it on OnUnload.
    event->accept();
    emit OnUnload();
}

void frmChart::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Past this width the whole sheet shows and there is nothing to scroll sideways; below it
    // the sheet scrolls until its right edge is in view.
    const int frameWidth = ZoomedTwips(picFrame_->width());
    const int frameHeight = ZoomedTwips(picFrame_->height());
    const int sideways = ZoomedTwips(width()) >= kWideEnoughWindow
                             ? 0
                             : std::max(0, kSlideLeft + kSheetWidth + 320 - frameWidth);
    hScroll1_->setMaximum(sideways);
    // For example, a sheet 9000 twips high in a frame 6000 twips high gives a vertical maximum of
    // 9000 - 6000 + 300 = 3300; a sheet that fits gives 0.
    vScroll1_->setMaximum(std::max(0, sheet_.height - frameHeight + 300));
    // FrameResized sets the vertical maximum again in the same way and places the scroll bars for
    // the new size.
    FrameResized();
}

void frmChart::FrameResized() {
    const int frameWidth = picFrame_->width();
    const int frameHeight = picFrame_->height();
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Geometry is in pixels, so the fixed offsets are zoomed before use.
    vScroll1_->setGeometry(frameWidth - ZoomedPixels(320), 0, extent,
                           frameHeight - ZoomedPixels(60));
    hScroll1_->setGeometry(0, frameHeight - (extent + ZoomedPixels(60)),
                           frameWidth - ZoomedPixels(320), extent);
    vScroll1_->setMaximum(std::max(0, sheet_.height - ZoomedTwips(frameHeight) + 300));
    PlaceSheet();
}

void frmChart::PlaceSheet() {
    // The slide moves left and up by the scroll values in twips; at zero it sits kSlideLeft twips
    // from the frame's left edge.
    MoveTwips(picSlide_, kSlideLeft - hScroll1_->value(), -vScroll1_->value());
}

} // namespace fretlore
