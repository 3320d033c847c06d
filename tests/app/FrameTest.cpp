/*
 * Checks how the main window and its tablature window are placed, moved, hidden and remembered,
 * and what a start writes and when. It also covers the start-up helpers, the single running copy
 * that takes hand-overs through a local socket, and the help and About windows. Pure helpers such
 * as DockedTabWindowAt and FirstStartCheck are tested alone, with geometry in twips. Window tests
 * drive the MainWindowTest fixture's Start, Click and Choose and then read back positions, check
 * marks and the settings the window wrote. Some tests put in their own settings store, URL opener
 * or modal-dialog runner, so effects show without a real desktop.
 */
#include "MainWindowFixture.h"
#include "app/DockPlaces.h"
#include "app/HandOverSocket.h"
#include "app/StartUp.h"
#include "app/WebPage.h"
#include "app/frmAbout.h"
#include "app/frmHelp.h"
#include "app/frmSplash.h"
#include "app/frmTabWindow.h"
#include "charts/qt/ctlChartControls.h"
#include "common/SettingsRegistry.h"
#include "common/qt/QtSettingsStore.h"
#include "midi/qt/ctlMIDI.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <filesystem>
#include <future>

namespace fretlore::test {
namespace {

// --- dock places ------------------------------------------------------------------------------

struct DockCase {
    // Names the test instance through the INSTANTIATE lambda below and in failure output through
    // PrintTo.
    const char* label;
    // The dock value as kept in kTabWinDock; 0 to 5 have a place, and AValueOutOfRangeHasNoPlace
    // shows values outside that have none.
    int dock;
    // Expected top-left corner of the tab window, in twips.
    TwipsPoint at;
};

// Named by its label: printed byte by byte, the padding would be read unset.
void PrintTo(const DockCase& c, std::ostream* out) {
    *out << c.label;
}

class DockPlaceTable : public testing::TestWithParam<DockCase> {};

TEST_P(DockPlaceTable, PutsTheTabWindowBesideTheMainWindow) {
    // The main window at (465, 765), 4470 x 6765; the tab window 4500 x 2205.
    const auto at = DockedTabWindowAt(GetParam().dock, {465, 765, 4470, 6765}, 4500, 2205);
    ASSERT_TRUE(at.has_value());
    // Upper right, for example: x = 465 + 4470 = 4935 and y stays 765; top gives y = 765 - 2205 =
    // -1440, the tab window's height above the main window.
    EXPECT_EQ(*at, GetParam().at);
}

// The lower places bring the tab window's bottom level with the main window's, 765 + 6765 - 2205 =
// 5325; the left places use 465 - 4500 = -4035.
INSTANTIATE_TEST_SUITE_P(Docking, DockPlaceTable,
                         testing::Values(DockCase{"upper_right", 0, {4935, 765}},
                                         DockCase{"bottom", 1, {465, 7530}},
                                         DockCase{"upper_left", 2, {-4035, 765}},
                                         DockCase{"lower_right", 3, {4935, 5325}},
                                         DockCase{"lower_left", 4, {-4035, 5325}},
                                         DockCase{"top", 5, {465, -1440}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(DockPlaces, AValueOutOfRangeHasNoPlace) {
    // 6 is one past top (5) and -1 one below upper right (0); neither maps to a place.
    EXPECT_FALSE(DockedTabWindowAt(6, {0, 0, 10, 10}, 5, 5).has_value());
    EXPECT_FALSE(DockedTabWindowAt(-1, {0, 0, 10, 10}, 5, 5).has_value());
}

TEST_F(MainWindowTest, DockMenuMovesTheTabWindowAndItsCheckMark) {
    frmMain& window = Start();
    EXPECT_TRUE(Item(window.HiddenMenu(), QStringLiteral("Upper Right"))->isChecked());
    // Positions are pixels here; dividing the twips by 15 puts the main window at the table's
    // (465, 765), which is 31 by 51 pixels.
    window.move(465 / 15, 765 / 15);
    Choose(window.HiddenMenu(), QStringLiteral("Lower Left"));
    // Its lower edge on the main window's, 765 + 7125 - 2205 twips down; the left edge of the
    // screen keeps it from going out of sight.
    EXPECT_EQ(window.TabWindowForm()->pos(), QPoint(0, 5685 / 15));
    // 4 is the number lower_left has in the dock table, so the menu stores the table's code.
    EXPECT_EQ(settings::Int(settings::kTabWinDock), 4);
    EXPECT_TRUE(Item(window.HiddenMenu(), QStringLiteral("Lower Left"))->isChecked());
    // The dock items act as one group: choosing Lower Left clears the earlier Upper Right mark.
    EXPECT_FALSE(Item(window.HiddenMenu(), QStringLiteral("Upper Right"))->isChecked());
}

// Docked on top of a main window near the screen's top, the tablature window would start above
// the screen; it is kept where it can be seen, as it is beside a window at the right edge.
TEST_F(MainWindowTest, ADockedTabWindowStaysOnTheScreen) {
    frmMain& window = Start();
    const QRect area = window.screen()->availableGeometry();
    window.move(area.left() + 40, area.top() + 10);
    Choose(window.HiddenMenu(), QStringLiteral("Top"));
    // x keeps the main window's left edge, while y would be the main window's top minus the tab
    // window's height, above the screen, so it is raised to area.top().
    EXPECT_EQ(window.TabWindowForm()->pos(), QPoint(area.left() + 40, area.top()));
    // Flush against the right edge, an upper-right dock would put the tab window wholly past
    // area.right().
    window.move(area.right() + 1 - window.width(), area.top() + 40);
    Choose(window.HiddenMenu(), QStringLiteral("Upper Right"));
    // Pulled back so its right edge meets the screen's instead of sitting beside the main window.
    EXPECT_EQ(window.TabWindowForm()->geometry().right(), area.right());
    EXPECT_TRUE(area.contains(window.TabWindowForm()->geometry()));
}

// The tablature window is made once the main window is painted; a window closed before that
// (a desktop logging out during the start) leaves the remembered choice alone.
TEST_F(MainWindowTest, AWindowClosedBeforeItsFirstPaintKeepsTheTablatureWindowChoice) {
    settings::WriteBool(settings::kTabWindow, true);
    window_ = std::make_unique<frmMain>(WindowTestDictionaries());
    window_->Controller().SetOwnMidiDevices(false);
    window_->Load();
    // Load alone makes no tablature window; that waits for the first paint, which never comes
    // here.
    EXPECT_EQ(window_->TabWindowForm(), nullptr);
    QSignalSpy unloaded(window_.get(), &frmMain::Unloaded);
    window_->close();
    EXPECT_EQ(unloaded.count(), 1);
    // Closing still unloads the window, yet the stored choice stays True and is not rewritten for
    // a tablature window that never existed.
    EXPECT_EQ(settings::Text(settings::kTabWindow), "True");
}

TEST_F(MainWindowTest, WindowButtonTwiceLeavesTheTabWindowShownInItsPlace) {
    frmMain& window = Start();
    window.move(40, 60);
    Click(QStringLiteral("cmdWindow"));
    EXPECT_FALSE(window.TabWindowForm()->isVisible());
    // Each press writes its state at once, so the setting is already False before any close.
    EXPECT_EQ(settings::Text(settings::kTabWindow), "False");
    Click(QStringLiteral("cmdWindow"));
    EXPECT_TRUE(window.TabWindowForm()->isVisible());
    EXPECT_EQ(settings::Text(settings::kTabWindow), "True");
    // Shown again at the default upper-right place: beside the main window and level with its top,
    // 60.
    EXPECT_EQ(window.TabWindowForm()->pos(), QPoint(40 + window.width(), 60));
}

TEST_F(MainWindowTest, DraggingByTheTitleMovesBothWindows) {
    frmMain& window = Start();
    window.move(100, 100);
    auto* title = window.findChild<QLabel*>(QStringLiteral("lblGC"));
    const QPoint grab(10, 5);
    const QPoint screenGrab = title->mapToGlobal(grab);
    // Events go straight to the title label with local and global positions, so the drag is
    // measured in screen coordinates while the window itself moves.
    auto send = [&](QEvent::Type type, QPoint global, Qt::MouseButtons held) {
        QMouseEvent event(type, title->mapFromGlobal(global), global, Qt::LeftButton, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(title, &event);
    };
    send(QEvent::MouseButtonPress, screenGrab, Qt::LeftButton);
    // A 30 by 20 move from the grab point takes the window from (100, 100) to (130, 120).
    send(QEvent::MouseMove, screenGrab + QPoint(30, 20), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, screenGrab + QPoint(30, 20), Qt::NoButton);
    EXPECT_EQ(window.pos(), QPoint(130, 120));
    // The docked tab window moves along and keeps its upper-right place.
    EXPECT_EQ(window.TabWindowForm()->pos(), QPoint(130 + window.width(), 120));
    // After the release the mouse moves freely.
    send(QEvent::MouseMove, screenGrab + QPoint(90, 90), Qt::NoButton);
    EXPECT_EQ(window.pos(), QPoint(130, 120));
}

// --- minimising and ending ----------------------------------------------------------------------

TEST_F(MainWindowTest, RestoringBringsBackOnlyATabWindowThatWasShown) {
    frmMain& window = Start();
    // Minimising hides the tab window with the main one.
    window.Minimise();
    EXPECT_FALSE(window.TabWindowForm()->isVisible());
    window.setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(window.TabWindowForm()->isVisible());

    // Hidden by the button before minimising, the tab window must stay hidden on restore: the
    // restore follows the stored choice, not only what minimising hid.
    Click(QStringLiteral("cmdWindow"));
    window.Minimise();
    window.setWindowState(Qt::WindowNoState);
    EXPECT_FALSE(window.TabWindowForm()->isVisible());
}

TEST_F(MainWindowTest, SettingsSurviveARestart) {
    TempFolder folder;
    const QString ini = QString::fromStdString((folder.Path() / "settings.ini").string());
    {
        // The first run sits in its own block, so its store is gone and the file written before
        // the second start reads it.
        QtSettingsStore store(ini);
        const ScopedInstall settingsFile = SettingsFile(store);
        frmMain& window = Start();
        Click(QStringLiteral("cmdWindow"));
        Choose(window.HiddenMenu(), QStringLiteral("Top"));
        QSignalSpy unloaded(&window, &frmMain::Unloaded);
        window.close();
        EXPECT_EQ(unloaded.count(), 1);
    }
    // Checked in the raw INI text rather than through a store, so what reached the disk is what
    // counts.
    EXPECT_NE(ReadWholeFile(folder.Path() / "settings.ini").find("TabWindow=False"),
              std::string::npos);
    QtSettingsStore store(ini);
    const ScopedInstall settingsFile = SettingsFile(store);
    frmMain& window = Start();
    EXPECT_FALSE(window.TabWindowForm()->isVisible());
    EXPECT_TRUE(Item(window.HiddenMenu(), QStringLiteral("Top"))->isChecked());
    // The second start moves the first-start counter to 2, where
    // FirstStartCheckCountsToTwoAndStops shows it stays.
    EXPECT_EQ(settings::Int(settings::kFirst), 2);
}

TEST_F(MainWindowTest, AFirstStartWritesNothingUntilTheWindowIsPainted) {
    TempFolder folder;
    const std::filesystem::path ini = folder.Path() / "settings.ini";
    QtSettingsStore store(QString::fromStdString(ini.string()));
    store.GatherWrites();
    const ScopedInstall settingsFile = SettingsFile(store);
    // Settings brought from another computer remember one of the default charts.
    settings::WriteText(settings::kChartName, "Prog_Hotel");
    // The path belongs to another computer; after the first paint it is replaced by the same chart
    // in this data folder.
    settings::WriteText(settings::kChartFile, "/elsewhere/Fretlore Pro/Charts/Prog_Hotel.cht");

    window_ = std::make_unique<frmMain>(WindowTestDictionaries());
    window_->Controller().SetOwnMidiDevices(false);
    window_->Load();
    const std::filesystem::path charts = dataDir_.Path() / "Charts";
    // Before the paint nothing reaches the disk: no settings file, instrument list or default
    // chart.
    EXPECT_FALSE(std::filesystem::exists(ini));
    EXPECT_FALSE(std::filesystem::exists(dataDir_.Path() / "genmidi.txt"));
    EXPECT_FALSE(std::filesystem::exists(charts / "Prog_Hotel.cht"));
    EXPECT_EQ(settings::Int(settings::kFirst), 1);
    // The chart about to be written is named already, so the window looks the same before
    // and after the writes.
    EXPECT_EQ(window_->Controller().ChartName(), QStringLiteral("Prog_Hotel"));

    window_->show();
    // FirstActivation is called directly in place of the paint, and WaitForDevice lets the device
    // start finish before files are checked.
    window_->FirstActivation();
    window_->Player()->WaitForDevice();
    EXPECT_TRUE(std::filesystem::exists(dataDir_.Path() / "genmidi.txt"));
    // Six default charts, Prog_Hotel among them, now exist.
    EXPECT_EQ(window_->ChartControl()->ChartCount(), 6);
    EXPECT_EQ(window_->Controller().ChartName(), QStringLiteral("Prog_Hotel"));
    EXPECT_EQ(window_->Controller().ChartFile(),
              QString::fromStdString((charts / "Prog_Hotel.cht").string()));
    const std::string written = ReadWholeFile(ini);
    // First=1 shows the written settings come from this first start and not a later count.
    for (const char* line : {"First=1", "ChartName=Prog_Hotel"}) {
        EXPECT_NE(written.find(line), std::string::npos) << line;
    }
}

TEST(StartUp, ProgramIconIsReadFromTheResources) {
    // Exactly one size is in the resources: 64 by 64.
    EXPECT_EQ(ProgramIcon().availableSizes(), QList<QSize>{QSize(64, 64)});
}

TEST(StartUp, FirstStartCheckCountsToTwoAndStops) {
    MemorySettingsStore store;
    const ScopedInstall settings([&] { InstallSettings(&store); },
                                 [] { InstallSettings(nullptr); });
    // The first call finds no value and reports 1; later calls report 2 and store nothing higher.
    EXPECT_EQ(FirstStartCheck(), 1);
    EXPECT_EQ(FirstStartCheck(), 2);
    EXPECT_EQ(FirstStartCheck(), 2);
    EXPECT_EQ(store.Values().at("First"), "2");
}

TEST(StartUp, SplashShowsTheVersionAndGoesWhenTheMouseMoves) {
    frmSplash splash;
    splash.show();
    EXPECT_TRUE(splash.VersionLabel().contains(VersionText()));
    QTest::mouseMove(&splash, QPoint(20, 20));
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 30), splash.mapToGlobal(QPointF(30, 30)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // Sent straight to the splash so its handler runs now, without waiting for the platform to
    // deliver the cursor move.
    QCoreApplication::sendEvent(&splash, &move);
    EXPECT_FALSE(splash.isVisible());
}

// --- one running copy ---------------------------------------------------------------------------

TEST(SingleInstance, ALaterStartFindsTheFirstAndCallsItForward) {
    TempFolder folder;
    const QString path = QString::fromStdString(folder.Path().string());
    SingleInstance first(path);
    // The first copy holds the folder, so a second SingleInstance on the same path fails to claim
    // it.
    ASSERT_TRUE(first.Claim());
    QSignalSpy forward(&first, &SingleInstance::ComeForward);

    ScriptedPrompter prompter;
    SingleInstance second(path);
    EXPECT_FALSE(second.Claim());
    // With only the program name, the hand-over calls the first copy forward and shows no message.
    HandOverToRunningCopy(second, {QStringLiteral("fretlore")});
    EXPECT_TRUE(forward.wait(2000));
    EXPECT_TRUE(prompter.shown.empty());

    // The extra argument also shows a warning in the later copy, and the first copy is still
    // called forward.
    HandOverToRunningCopy(second, {QStringLiteral("fretlore"), QStringLiteral("fromebook")});
    ASSERT_EQ(prompter.shown.size(), 1U);
    EXPECT_EQ(prompter.shown[0].text,
              "Fretlore Pro is already running!\r\n\r\n(Check behind the ebook or in your "
              "tray...)");
    EXPECT_EQ(prompter.shown[0].icon, MessageIcon::Warning);
    EXPECT_EQ(prompter.shown[0].title, "Fretlore Pro");
    // The second ComeForward may already have arrived while the warning was shown, so a count of 2
    // passes without waiting.
    EXPECT_TRUE(forward.count() == 2 || forward.wait(2000));
}

TEST(SingleInstance, LocksTakenAsTheProgramStartsKeepOneCopyRunning) {
    TempFolder folder;
    const QString path = QString::fromStdString(folder.Path().string());
    // Locks made before SingleInstance, as at program start, are passed in; the empty LockProblem
    // shows the first copy took its lock without trouble.
    EarlyLock firstLock(path);
    SingleInstance first(firstLock);
    ASSERT_TRUE(first.Claim());
    EXPECT_TRUE(first.LockProblem().isEmpty());
    QSignalSpy forward(&first, &SingleInstance::ComeForward);

    EarlyLock secondLock(path);
    SingleInstance second(secondLock);
    EXPECT_FALSE(second.Claim());
    // The later copy can still wake the first even though it lost the claim.
    EXPECT_TRUE(second.WakeFirst());
    EXPECT_TRUE(forward.wait(2000));
}

// A desktop that opens a whole folder of charts hands them over in one long message, more than
// the socket holds at once; a caller that hangs up halfway must not add its files to it.
TEST(SingleInstance, ALongListOfChartFilesArrivesWholeAndAHalfMessageOpensNothing) {
    TempFolder folder;
    const QString path = QString::fromStdString(folder.Path().string());
    SingleInstance first(path);
    ASSERT_TRUE(first.Claim());
    QSignalSpy opened(&first, &SingleInstance::OpenChartFiles);
    QSignalSpy forward(&first, &SingleInstance::ComeForward);
    const QString socket = path + QStringLiteral("/fretlore-pro.socket");
    // Masking out owner and user read and write must leave no bits, so no group or other
    // permission is set on the socket.
    EXPECT_EQ(QFileInfo(socket).permissions() &
                  ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFileDevice::Permissions());

    // This caller sends part of a message and hangs up; the half.cht it names must not join the
    // long list below.
    EXPECT_TRUE(SendHandOver(socket, "open %2Fhalf.cht\n", 1000));
    QStringList files;
    // 20000 names with spaces and a non-ASCII letter make one message larger than the socket takes
    // at once.
    for (int i = 0; i < 20000; ++i) {
        files << QStringLiteral("/home/ann/Charts/Blues in Ä %1.cht").arg(i);
    }
    SingleInstance second(path);
    EXPECT_FALSE(second.Claim());
    // The running copy reads while the later start writes, as two programs do.
    std::future<bool> woken =
        std::async(std::launch::async, [&] { return second.WakeFirst(files); });
    // WakeFirst blocks while the socket is full, so it runs on another thread while forward.wait
    // spins this thread's event loop, letting the first copy read.
    ASSERT_TRUE(forward.wait(5000));
    EXPECT_TRUE(woken.get());
    ASSERT_EQ(opened.size(), 1);
    // A single signal carrying exactly the long list shows the half message added nothing and the
    // long one arrived in one piece.
    EXPECT_EQ(opened[0][0].toStringList(), files);
}

TEST_F(MainWindowTest, ComingForwardRestoresAMinimisedWindow) {
    frmMain& window = Start();
    window.Minimise();
    window.ComeForward();
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());
}

// --- help, about, web page
// ------------------------------------------------------------------------

class ScopedHelpDir {
public:
    // The help folder is chosen by environment for the object's life; the variable is removed when
    // it ends.
    explicit ScopedHelpDir(const QByteArray& folder) { qputenv("FRETLORE_HELP_DIR", folder); }
    ~ScopedHelpDir() { qunsetenv("FRETLORE_HELP_DIR"); }
};

TEST_F(MainWindowTest, AMissingHelpBookIsReported) {
    TempFolder empty;
    ScopedHelpDir help(QByteArray::fromStdString(empty.Path().string()));
    frmMain& window = Start();
    Choose(window.HelpMenu(), QStringLiteral("Help &Contents..."));
    // An empty help folder means no help book: one information message and no help window.
    ASSERT_EQ(prompter_.shown.size(), 1U);
    EXPECT_EQ(prompter_.shown[0].text,
              "Unable to display Help Contents. The Help file is missing.");
    EXPECT_EQ(prompter_.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(window.HelpWindow(), nullptr);
}

TEST_F(MainWindowTest, HelpOpensAtItsContentsOrWithItsSearchBox) {
    // The help pages kept in the source tree's data/help.
    ScopedHelpDir help(QByteArray::fromStdString((SourceDir() / "data" / "help").string()));
    frmMain& window = Start();
    Choose(window.HelpMenu(), QStringLiteral("Help &Contents..."));
    ASSERT_NE(window.HelpWindow(), nullptr);
    EXPECT_TRUE(window.HelpWindow()->isVisible());
    EXPECT_EQ(window.HelpWindow()->CurrentPage(), QStringLiteral("index.html"));
    EXPECT_TRUE(prompter_.shown.empty());

    Choose(window.HelpMenu(), QStringLiteral("&Search For Help On..."));
    EXPECT_EQ(window.HelpWindow()->focusWidget(),
              window.HelpWindow()->findChild<QLineEdit*>(QStringLiteral("txtSearch")));
    // Search returns page titles: both words lead to one page, and a word found nowhere gives an
    // empty list.
    EXPECT_EQ(window.HelpWindow()->Search(QStringLiteral("barre fret")),
              QStringList{QStringLiteral("Reading a chord grid")});
    EXPECT_TRUE(window.HelpWindow()->Search(QStringLiteral("xylophone")).isEmpty());
}

TEST_F(MainWindowTest, AboutBoxShowsTheVersionAndOpensTheWebPage) {
    QList<QUrl> opened;
    // URLs are recorded instead of opened, and the opener is cleared again when the test ends.
    const ScopedInstall opener([&] { InstallUrlOpener([&](const QUrl& url) { opened << url; }); },
                               [] { InstallUrlOpener({}); });
    QString product;
    InstallModalRunner([&](QDialog& dialog) {
        dialog.show();
        // The About box is the only dialog expected, so the runner casts whatever dialog it gets
        // to frmAbout.
        product = static_cast<frmAbout&>(dialog).ProductText();
        auto* link = dialog.findChild<QLabel*>(QStringLiteral("lblWebsite"));
        QTest::mouseClick(link, Qt::LeftButton);
        // The OK button is a QPushButton named Command1 inside the cmdOK widget.
        auto* ok = dialog.findChild<QWidget*>(QStringLiteral("cmdOK"))
                       ->findChild<QPushButton*>(QStringLiteral("Command1"));
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        return dialog.result();
    });
    // kTOD is written as 0 before the start, since the runner above treats every dialog as the
    // About box.
    settings::WriteInt(settings::kTOD, 0);
    frmMain& window = Start();
    Choose(window.HelpMenu(), QStringLiteral("&About"));
    EXPECT_TRUE(product.startsWith(QStringLiteral("Fretlore Pro Version ") + VersionText()));
    Choose(window.HiddenMenu(), QStringLiteral("Fretlore We&bsite..."));
    // Two openings: one from the About box's link, one from the hidden menu's website item.
    EXPECT_EQ(opened, (QList<QUrl>{ProductWebPage(), ProductWebPage()}));
}

} // namespace
} // namespace fretlore::test
