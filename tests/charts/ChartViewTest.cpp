/*
 * Drives the chart window through clsChart::ShowChart, with a selection that is either a chart
 * file or a blank sheet, and checks the frmChart it opens. The fixture installs in-memory
 * settings, makes the chart folder and writes chord charts into it, while a ScriptedPrompter
 * records message boxes instead of showing them. From the open form the tests read the drawn
 * Sheet, trigger menu actions by object name, scroll, grab the frame's pixels and export PDFs.
 * Print preview runs through a replaced runner that paints into a RecordingPrinter.
 */
#include "RecordingPrinter.h"
#include "Version.h"
#include "charts/ChartFolder.h"
#include "charts/ChartSheet.h"
#include "charts/DefaultCharts.h"
#include "charts/qt/PrintPreview.h"
#include "charts/qt/clsChart.h"
#include "charts/qt/frmChart.h"
#include "common/SettingsStore.h"
#include "support/PdfPages.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace fretlore {
namespace {

namespace fs = std::filesystem;
using charts::ChartFolder;
using test::PdfPageCount;

class ChartView : public testing::Test {
protected:
    void SetUp() override {
        InstallSettings(&settings_);
        // Both remembered settings hold a value beforehand, so a test can see them cleared.
        settings_.SetText("ChartFile", "remembered");
        settings_.SetText("ChartName", "remembered");
        ASSERT_TRUE(charts::EnsureChartFolder());
    }
    // Uninstalls the store before the settings_ member is destroyed, so the installed pointer does
    // not outlive it.
    void TearDown() override { InstallSettings(nullptr); }

    // Writes extra first, then the given number of G Major chord lines, each ending in CRLF, and
    // returns the path it wrote.
    std::string WriteChart(const std::string& name, int items, const std::string& extra = "") {
        std::string bytes = extra;
        for (int i = 0; i < items; ++i) {
            bytes += "Chord: G Major (1)~3,2,2,1,0,0,0,0,0,0,3,3\r\n";
        }
        test::WriteWholeFile(ChartFolder() + name + ".cht", bytes);
        return ChartFolder() + name + ".cht";
    }

    test::ScopedDataDir data_;
    test::ScriptedPrompter prompter_;
    MemorySettingsStore settings_;
    clsChart chart_;
};

TEST_F(ChartView, TitleCountsItemsButNotDescriptions) {
    charts::WriteDefaultChartFiles();
    const std::string file = ChartFolder() + "Prog_House.cht";
    // The default file is wrapped in two DESC lines, one before and one after; the title must
    // still give the 16 items of the default chart.
    test::WriteWholeFile(file, "DESC:Four chords\r\n" + test::ReadWholeFile(file) + "DESC:!\r\n");
    chart_.ShowChart(
        ChartSelection::File(QString::fromStdString(file), QStringLiteral("Prog_House")));
    ASSERT_NE(chart_.ChartForm(), nullptr);
    EXPECT_EQ(chart_.ChartForm()->windowTitle(), QStringLiteral("Prog_House Chart [16 Items]"));
    EXPECT_TRUE(chart_.ChartForm()->isVisible());
    EXPECT_TRUE(prompter_.shown.empty());
}

TEST_F(ChartView, BlankSheetNeedsNoChart) {
    chart_.ShowChart(ChartSelection::Blank());
    ASSERT_NE(chart_.ChartForm(), nullptr);
    EXPECT_EQ(chart_.ChartForm()->windowTitle(), QStringLiteral("Blank Chart"));
    EXPECT_EQ(chart_.ChartForm()->Sheet().height, 12000);
}

// The sheet is drawn for the hand the window's setting names, and so printed and exported.
TEST_F(ChartView, LeftHandedSettingMirrorsTheSheet) {
    const std::string file = WriteChart("Lefty", 1);
    // Shows the chart again and reports whether its first red " 0" starts at left. That text
    // stands 80 short of its string line: right-handed, string 3 is at 1050; left-handed, it is at
    // 800.
    const auto openGAt = [this, &file](int left) {
        chart_.ShowChart(
            ChartSelection::File(QString::fromStdString(file), QStringLiteral("Lefty")));
        for (const DrawOp& op : chart_.ChartForm()->Sheet().picture.ops) {
            // G Major 320003: the red " 0" above the nut is the open G of string 3.
            if (op.kind == DrawOp::Kind::Text && op.text == " 0" && op.colour == kRed) {
                return op.x1 == left;
            }
        }
        return false;
    };
    EXPECT_TRUE(openGAt(1050 - 80));
    // Changing the setting between two ShowChart calls is enough; the second drawing follows it.
    settings_.SetBool("LeftHanded", true);
    EXPECT_TRUE(openGAt(800 - 80)) << "string 3 stands where string 4 does for the right hand";
}

TEST_F(ChartView, NoChartSelectedIsSaidUnderTheTitleChart) {
    // An empty path and an empty name count as nothing selected.
    chart_.ShowChart(ChartSelection::File(QString(), QString()));
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.shown[0].text, "No chart selected!");
    EXPECT_EQ(prompter_.shown[0].title, "Chart");
    EXPECT_EQ(prompter_.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(chart_.ChartForm(), nullptr);
}

TEST_F(ChartView, DeletedChartFileIsReportedAndForgotten) {
    chart_.ShowChart(ChartSelection::File(QString::fromStdString(ChartFolder() + "Gone.cht"),
                                          QStringLiteral("Gone")));
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.shown[0].text,
              "Error: 53 - File not found\n\nThe chart file could not be found.");
    EXPECT_EQ(prompter_.shown[0].title, "Fretlore Pro");
    EXPECT_EQ(prompter_.shown[0].icon, MessageIcon::Critical);
    // Both settings must be set to empty rather than removed; otherwise the "?" default would come
    // back.
    EXPECT_EQ(settings_.GetText("ChartFile", "?"), "");
    EXPECT_EQ(settings_.GetText("ChartName", "?"), "");
    EXPECT_EQ(chart_.ChartForm(), nullptr);
}

TEST_F(ChartView, ClosingTheWindowUnloadsTheViewing) {
    chart_.ShowChart(
        ChartSelection::File(QString::fromStdString(WriteChart("Two", 2)), QStringLiteral("Two")));
    int unloads = 0;
    // Choosing Close must emit OnUnload exactly once and leave clsChart without a form.
    QObject::connect(&chart_, &clsChart::OnUnload, [&] { ++unloads; });
    chart_.ChartForm()->findChild<QAction*>(QStringLiteral("mnuClose"))->trigger();
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(chart_.ChartForm(), nullptr);
}

TEST_F(ChartView, ScrollBarsMoveTheSheet) {
    chart_.ShowChart(ChartSelection::File(QString::fromStdString(WriteChart("Twelve", 12)),
                                          QStringLiteral("Twelve")));
    frmChart* form = chart_.ChartForm();
    auto* vertical = form->findChild<QScrollBar*>(QStringLiteral("VScroll1"));
    // The frame's height in pixels times 15 gives twips. For 12 items (3 rows, 18000) the largest
    // scroll leaves one frame's worth of sheet in view, plus 300 to spare.
    const int frameHeight = form->findChild<QWidget*>(QStringLiteral("picFrame"))->height() * 15;
    EXPECT_EQ(vertical->maximum(), 18000 - frameHeight + 300);
    // The first argument is the vertical position: 600 twips down is 600 / 15 = 40 pixels, so the
    // slide moves up by 40.
    form->ScrollTo(600, 300);
    EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("picSlide"))->pos(), QPoint(47, -40));
}

int DarkPixels(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Counts a pixel as ink when its grey level, on the 0 to 255 scale, is below 96.
            dark += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
        }
    }
    return dark;
}

// The window draws only what it shows, so the grids must be there wherever it is scrolled to.
TEST_F(ChartView, AThousandGridsAreDrawnAtTheTopAndTheBottomOfTheSheet) {
    chart_.ShowChart(ChartSelection::File(QString::fromStdString(WriteChart("Thousand", 1000)),
                                          QStringLiteral("Thousand")));
    frmChart* form = chart_.ChartForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Thousand Chart [1000 Items]"));
    auto* vertical = form->findChild<QScrollBar*>(QStringLiteral("VScroll1"));
    auto* frame = form->findChild<QWidget*>(QStringLiteral("picFrame"));
    // 1000 items make 200 rows, so the scroll range must be larger than 200 x 5000 twips.
    ASSERT_GT(vertical->maximum(), 1000 / 5 * 5000);
    std::vector<int> dark;
    // Samples the top, the middle and the bottom of the scroll range.
    for (const int value : {0, vertical->maximum() / 2, vertical->maximum()}) {
        form->ScrollTo(value, 0);
        dark.push_back(DarkPixels(frame->grab().toImage()));
    }
    // Each view shows a row or more of grids with their strings, frets and dots.
    for (const int count : dark) {
        EXPECT_GT(count, 2000);
    }
}

class ChartPdfPages : public ChartView, public testing::WithParamInterface<std::pair<int, int>> {};

// Each export must have one page per two rows and draw its text as text: no embedded image
// objects, and at least one font.
TEST_P(ChartPdfPages, TwoRowsAPageDrawnNotCopied) {
    const auto [items, pages] = GetParam();
    chart_.ShowChart(ChartSelection::File(QString::fromStdString(WriteChart("Sheet", items)),
                                          QStringLiteral("Sheet")));
    const fs::path pdf = data_.Path() / "sheet.pdf";
    ASSERT_TRUE(chart_.ChartForm()->ExportPdfTo(QString::fromStdString(pdf.string())));
    EXPECT_EQ(PdfPageCount(pdf), pages);
    const std::string bytes = test::ReadWholeFile(pdf);
    EXPECT_EQ(bytes.find("/Subtype /Image"), std::string::npos);
    EXPECT_NE(bytes.find("/Type /Font"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Items, ChartPdfPages,
                         testing::Values(std::pair{3, 1}, std::pair{6, 1}, std::pair{11, 2},
                                         std::pair{25, 3}));

// A folder that does not exist makes the export return false and show one critical message.
TEST_F(ChartView, ExportToAnUnwritablePlaceIsReported) {
    chart_.ShowChart(ChartSelection::Blank());
    EXPECT_FALSE(chart_.ChartForm()->ExportPdfTo(
        QString::fromStdString((data_.Path() / "no such folder" / "x.pdf").string())));
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.shown[0].icon, MessageIcon::Critical);
}

// File > Print Preview shows the pages as printing paints them: the header with the program's
// address, then the chart's name and description as the title block, on every page.
TEST_F(ChartView, PrintPreviewShowsTheTitleBlockOnEveryPage) {
    const std::string file = WriteChart("Prog_Blues", 11, "DESC:Shuffle feel, capo 2\r\n");
    chart_.ShowChart(
        ChartSelection::File(QString::fromStdString(file), QStringLiteral("Prog_Blues")));
    ASSERT_NE(chart_.ChartForm(), nullptr);

    int previewPages = -1;
    QString previewTitle;
    test::RecordingPrinter printer;
    // The runner receives the dialog instead of showing it. It records the title, renders the
    // preview to count its pages, then paints once more into the recording printer and returns 0.
    InstallPrintPreviewRunner([&](QPrintPreviewDialog& dialog) {
        previewTitle = dialog.windowTitle();
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        if (preview != nullptr) {
            preview->updatePreview();
            previewPages = preview->pageCount();
        }
        emit dialog.paintRequested(&printer);
        return 0;
    });
    chart_.ChartForm()->findChild<QAction*>(QStringLiteral("mnuPrintPreview"))->trigger();
    // An empty runner goes back in, so later tests do not call this lambda, whose captures end
    // with this test.
    InstallPrintPreviewRunner({});

    EXPECT_EQ(previewTitle, QStringLiteral("Print Preview - Prog_Blues Chart [11 Items]"));
    EXPECT_EQ(previewPages, 2);
    ASSERT_EQ(printer.Pages().size(), 2u);
    const QString header = QStringLiteral("Fretlore - ") + QString::fromLatin1(kProductWebAddress);
    for (std::size_t page = 0; page < 2; ++page) {
        ASSERT_EQ(printer.TextsReading(page, header).size(), 1u) << page;
        const auto name = printer.TextsReading(page, QStringLiteral("Prog_Blues"));
        const auto description = printer.TextsReading(page, QStringLiteral("Shuffle feel, capo 2"));
        ASSERT_EQ(name.size(), 1u) << page;
        ASSERT_EQ(description.size(), 1u) << page;
        // Each stands at its line's left, above the line it is written on.
        EXPECT_NEAR(name[0].x, charts::kPageLeft, 15);
        // The name's drawn y lies between kTitleNameTop and the first writing line at 1700, and
        // the description's between kTitleLineTops[0] and the second line at 2100.
        EXPECT_GT(name[0].y, charts::kTitleNameTop);
        EXPECT_LT(name[0].y, 1700);
        EXPECT_NEAR(description[0].x, charts::kPageLeft, 15);
        EXPECT_GT(description[0].y, charts::kTitleLineTops[0]);
        EXPECT_LT(description[0].y, 2100);
    }
    // The header carries kProductWebAddress only; the longer form checked here must not appear
    // anywhere on page one.
    EXPECT_TRUE(printer.TextsReading(0, QStringLiteral("https://www.fretlore.example/")).empty());
}

} // namespace
} // namespace fretlore
