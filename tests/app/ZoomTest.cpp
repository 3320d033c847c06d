/*
 * Tests zooming. Keyboard shortcuts, the hidden menu and ZoomController resize the main window,
 * the tablature window and their child controls by a percentage, and the choice is stored under
 * the "Zoom" setting. At the first start a zoom is picked from the screen's height. ApplyZoom is a
 * free function whose effect lasts past each window, so ZoomTest holds a ScopedZoom that resets it
 * after every fixture test. Separate tests render the neck into an ImageSurface at several zoom
 * and device-pixel ratios, and check that fret lines stay whole device pixels wide in a single
 * colour.
 */
#include "MainWindowFixture.h"
#include "app/ZoomController.h"
#include "app/frmTabWindow.h"
#include "common/qt/TwipsLayout.h"
#include "neck/Fretboard.h"
#include "neck/NeckGeometry.h"
#include "neck/qt/ImageSurface.h"
#include "neck/qt/ctlNeck.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <map>
#include <vector>

namespace fretlore::test {
namespace {

// Every window back at 100 % when a test ends, whatever zoom it left them at.
class ScopedZoom {
public:
    ScopedZoom() = default;
    // kZoomLowest is the 100 % step. The reset runs in the destructor, so it also happens when a
    // fatal assertion ends the test early.
    ~ScopedZoom() { ApplyZoom(kZoomLowest); }
    // Not copyable, so no copy can run the reset a second time.
    ScopedZoom(const ScopedZoom&) = delete;
    ScopedZoom& operator=(const ScopedZoom&) = delete;
};

class ZoomTest : public MainWindowTest {
protected:
    // Shortcuts reach only the active window, so this waits for activation before any keys are
    // sent. It uses EXPECT because gtest's ASSERT cannot be used in a function that returns a
    // value.
    frmMain& StartActive() {
        frmMain& window = Start();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        return window;
    }

    // "none" comes back when no zoom has been stored.
    std::string StoredZoom() const { return settings_.GetText("Zoom", "none"); }

    ScopedZoom zoom_;
};

// The main window is 4470 x 7125 twips: 298 x 475 pixels at 100 %.
struct SizeAtZoom {
    int zoom;
    QSize window;
};

TEST_F(ZoomTest, ZoomKeysGrowAndShrinkTheWindowsByTheStepAndRememberIt) {
    frmMain& window = StartActive();
    ASSERT_EQ(window.size(), QSize(298, 475));
    const QSize tabAt100 = window.TabWindowForm()->size();
    // Sizes follow from 298 x 475 at 100 %. At 125 %, 372.5 x 593.75 rounds to 373 x 594; at 150
    // %, 447 x 712.5 rounds to 447 x 713. Ctrl+= acts like Ctrl++, Ctrl+0 returns to 100 %, and
    // Ctrl+- at 100 % stays there.
    const struct {
        const char* keys;
        int key;
        SizeAtZoom expected;
    } steps[] = {
        {"Ctrl++", Qt::Key_Plus, {125, {373, 594}}},
        {"Ctrl+=", Qt::Key_Equal, {150, {447, 713}}},
        {"Ctrl+-", Qt::Key_Minus, {125, {373, 594}}},
        {"Ctrl+0", Qt::Key_0, {100, {298, 475}}},
        {"Ctrl+- at 100 %", Qt::Key_Minus, {100, {298, 475}}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.keys);
        // The key goes where a real key press would: to the focused widget, or to the window when
        // nothing has focus.
        QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                               : &window,
                        static_cast<Qt::Key>(step.key), Qt::ControlModifier);
        EXPECT_EQ(Zoom(), step.expected.zoom);
        EXPECT_EQ(window.size(), step.expected.window);
        EXPECT_EQ(StoredZoom(), std::to_string(step.expected.zoom));
        // The tab window's width and the neck's height, 364 at 100 %, scale by the same factor,
        // within a pixel of rounding.
        const double factor = step.expected.zoom / 100.0;
        EXPECT_NEAR(window.TabWindowForm()->width(), tabAt100.width() * factor, 1.0);
        EXPECT_NEAR(window.Neck()->height(), 364 * factor, 1.0);
    }
}

// Ctrl++ pressed while the tablature window is active zooms the main window as well.
TEST_F(ZoomTest, TheKeysAlsoWorkInTheTablatureWindow) {
    frmMain& window = StartActive();
    frmTabWindow* tab = window.TabWindowForm();
    tab->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tab));
    QTest::keyClick(tab, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(Zoom(), 125);
    EXPECT_EQ(window.size(), QSize(373, 594));
}

// Records the geometry and font size of every control at 100 %, goes to 200 %, then 300 %, then
// back to 100 %, and expects an exact match for each control, so rounding must not pile up across
// steps.
TEST_F(ZoomTest, TheMenuChecksTheCurrentStepAndAZoomThereAndBackRestoresEveryControl) {
    frmMain& window = Start();
    QMenu* zoomMenu = window.HiddenMenu()->findChild<QMenu*>(QStringLiteral("mnuZoom"));
    ASSERT_NE(zoomMenu, nullptr);
    EXPECT_TRUE(Item(zoomMenu, QStringLiteral("100 %"))->isChecked());

    std::map<QWidget*, std::pair<QRect, double>> at100;
    // Collects both top-level windows and all their descendants. Calling it again after the round
    // trip finds the same widgets, which at100 keys by pointer.
    const auto everyControl = [&] {
        std::vector<QWidget*> controls{&window, window.TabWindowForm()};
        for (QWidget* top :
             {static_cast<QWidget*>(&window), static_cast<QWidget*>(window.TabWindowForm())}) {
            for (QWidget* child : top->findChildren<QWidget*>()) {
                controls.push_back(child);
            }
        }
        return controls;
    };
    for (QWidget* control : everyControl()) {
        at100[control] = {control->geometry(), control->font().pointSizeF()};
    }
    auto* title = window.findChild<QLabel*>(QStringLiteral("lblGC"));
    ASSERT_NE(title, nullptr);

    Choose(zoomMenu, QStringLiteral("200 %"));
    // Twice 298 x 475.
    EXPECT_EQ(window.size(), QSize(596, 950));
    EXPECT_EQ(StoredZoom(), "200");
    EXPECT_TRUE(Item(zoomMenu, QStringLiteral("200 %"))->isChecked());
    EXPECT_FALSE(Item(zoomMenu, QStringLiteral("100 %"))->isChecked());
    EXPECT_DOUBLE_EQ(title->font().pointSizeF(), at100[title].second * 2);
    // Placed at 240, 200 twips, 2175 x 255 twips large: at 7.5 twips a pixel now.
    EXPECT_EQ(title->geometry(), QRect(32, 27, 290, 34));

    Choose(zoomMenu, QStringLiteral("300 %"));
    Choose(zoomMenu, QStringLiteral("100 %"));
    for (QWidget* control : everyControl()) {
        // Top-level windows are compared by size only, since the window system may place them
        // anywhere.
        if (control->isWindow()) {
            EXPECT_EQ(control->size(), at100[control].first.size())
                << control->objectName().toStdString();
            continue;
        }
        EXPECT_EQ(control->geometry(), at100[control].first) << control->objectName().toStdString();
        EXPECT_DOUBLE_EQ(control->font().pointSizeF(), at100[control].second)
            << control->objectName().toStdString();
    }
}

// The window is put flush against the bottom-right corner of the available area, so growing to 125
// % would overrun it; ZoomTo must move it back until its geometry fits inside.
TEST_F(ZoomTest, AWindowGrownPastTheScreensEdgeIsMovedBackOnIt) {
    frmMain& window = Start();
    const QRect area = window.screen()->availableGeometry();
    window.move(area.right() + 1 - window.width(), area.bottom() + 1 - window.height());
    window.findChild<ZoomController*>()->ZoomTo(125);
    // The test stops here if even the grown height cannot fit on this screen.
    ASSERT_LE(window.height(), area.height()) << "the screen is too small for this test";
    EXPECT_TRUE(area.contains(window.geometry()))
        << "window at " << window.x() << "," << window.y();
}

// --- the first start ------------------------------------------------------------------------

TEST(FirstStartZoom, MakesTheMainWindowAboutHalfTheScreensHeight) {
    // The main window is 475 pixels tall at 100 %, 594 at 125 %, 713 at 150 %, 1069 at 225 %.
    const struct {
        int availableHeight;
        int zoom;
    } screens[] = {
        {600, kZoomLowest}, // a small screen never goes below 100 %
        {1040, 100},        // 1920 x 1080 less a panel: 520 wanted
        {1400, 150},        // 2560 x 1440: 700 wanted
        {2120, 225},        // 3840 x 2160: 1060 wanted
        {4000, 300},        // never above 300 %
    };
    // The wanted height is half the available height, and each case picks the step whose window
    // height is nearest to it. For 1040, 520 is wanted: 475 at 100 % is 45 off and 594 at 125 % is
    // 74 off, so 100 wins. For 1400, 713 at 150 % is 13 off the wanted 700.
    for (const auto& screen : screens) {
        EXPECT_EQ(FirstStartZoom(screen.availableHeight, frmMain::kHeightTwips), screen.zoom)
            << screen.availableHeight;
    }
}

// A stored number between steps is placed on a step: 130 gives 125. Text that is not a number, or
// a value outside 100–300 such as 50 or 999, gives 100. An empty value counts as nothing stored,
// so the first-start choice for the real primary screen is expected.
TEST(StartingZoom, TakesTheStoredStepAndReadsADamagedValueAsOneHundred) {
    MemorySettingsStore settings;
    // Sends every settings read and write in this test to the in-memory store, and uninstalls it
    // when the scope ends.
    const ScopedInstall installed([&] { InstallSettings(&settings); },
                                  [] { InstallSettings(nullptr); });
    const struct {
        const char* stored;
        int zoom;
    } cases[] = {
        {"200", 200}, {"300", 300}, {"130", 125}, {"garbage", 100},
        {"50", 100},  {"999", 100}, {"", 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        settings.SetText("Zoom", c.stored);
        const int screenHeight = QGuiApplication::primaryScreen()->availableGeometry().height();
        const int expected = std::string(c.stored).empty()
                                 ? FirstStartZoom(screenHeight, frmMain::kHeightTwips)
                                 : c.zoom;
        EXPECT_EQ(StartingZoom(frmMain::kHeightTwips), expected);
    }
}

// With nothing stored, StartingZoom makes the first-start choice and writes it back, so a later
// start reads the stored step.
TEST(StartingZoom, TheFirstStartStoresItsChoice) {
    MemorySettingsStore settings;
    const ScopedInstall installed([&] { InstallSettings(&settings); },
                                  [] { InstallSettings(nullptr); });
    const int zoom = StartingZoom(frmMain::kHeightTwips);
    EXPECT_EQ(settings.GetText("Zoom", "none"), std::to_string(zoom));
}

// --- crisp drawing ----------------------------------------------------------------------------

// The rows a fret line covers down a column of the board, as runs of rows not white.
std::vector<std::pair<int, int>> LinesDown(const QImage& image, int x) {
    // Each run is a pair (first row, row count). A non-white pixel starts a new run unless it
    // directly follows the end of the last one: non-white rows 10, 11 and 14 give (10, 2) and (14,
    // 1).
    std::vector<std::pair<int, int>> runs;
    for (int y = 0; y < image.height(); ++y) {
        const bool white = image.pixel(x, y) == qRgb(255, 255, 255);
        if (!white && (runs.empty() || runs.back().first + runs.back().second != y)) {
            runs.emplace_back(y, 0);
        }
        if (!white) {
            ++runs.back().second;
        }
    }
    return runs;
}

// Every fret line is a whole number of device pixels in one ink: no grey fringe from a bitmap
// stretched to the zoom.
void ExpectSharpFretLines(const QImage& image, int x, int lineWidth) {
    // Requires at least 20 runs, the last starting in the bottom tenth (past row 655 of 728), and
    // each run in a single colour so that a blended edge row fails; at least 20 runs must be
    // exactly lineWidth tall.
    const auto runs = LinesDown(image, x);
    ASSERT_GE(runs.size(), 20U) << "frets drawn down the whole neck";
    EXPECT_GT(runs.back().first, image.height() * 9 / 10);
    int frets = 0;
    for (const auto& [top, rows] : runs) {
        const QRgb ink = image.pixel(x, top);
        for (int y = top; y < top + rows; ++y) {
            EXPECT_EQ(image.pixel(x, y), ink) << "row " << y;
        }
        // The nut and the frets are one line each; a thicker run is the nut.
        if (rows == lineWidth) {
            ++frets;
        }
    }
    EXPECT_GE(frets, 20) << "lines " << lineWidth << " device pixels wide";
}

// Each case's line width is zoom times ratio in device pixels; 1.5 x 2 gives 3.
TEST(ZoomedNeck, FretLinesAreWholeDevicePixelsAtEveryZoomAndRatio) {
    MemorySettingsStore settings;
    const ScopedInstall installed([&] { InstallSettings(&settings); },
                                  [] { InstallSettings(nullptr); });
    const struct {
        double zoom;
        double ratio;
        int lineWidth;
    } cases[] = {{1, 1, 1}, {2, 1, 2}, {3, 1, 3}, {2, 2, 4}, {1.5, 2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zoom << " x " << c.ratio);
        // Bitmap height is 364 * zoom * ratio, so 1092 rows for 1.5 x 2.
        ImageSurface surface(kNeckWidth, kNeckHeight, c.ratio, c.zoom);
        Fretboard board(surface);
        // After Clear the bitmap holds the empty board, frets included, which is all the checks
        // below need.
        board.Clear();
        const QImage& image = surface.Bitmap();
        EXPECT_EQ(image.height(), static_cast<int>(364 * c.zoom * c.ratio));
        // Between strings 2 and 1, clear of the inlays.
        ExpectSharpFretLines(image, static_cast<int>(1430 / 15.0 * c.zoom * c.ratio), c.lineWidth);
    }
}

// grab renders the neck widget at its zoomed size, 728 rows being twice 364, and column 2860 / 15
// = 190 must show frets 2 pixels wide.
TEST_F(ZoomTest, TheNeckInTheWindowAtTwoHundredPercentIsDrawnAtItsNewSize) {
    frmMain& window = Start();
    window.findChild<ZoomController*>()->ZoomTo(200);
    const QImage image = window.Neck()->grab().toImage();
    ASSERT_EQ(image.size(), QSize(245, 728));
    ExpectSharpFretLines(image, 1430 * 2 / 15, 2);
}

} // namespace
} // namespace fretlore::test
