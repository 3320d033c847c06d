/*
 * Drives the main window's chart-file work end to end: Open, Export, Rename, Delete and Print
 * Preview from the File menu, plus dropped files, command-line files and a second start of the
 * program. ScriptedFileChooser stands in for the file dialogs while it exists, so each test fills
 * toOpen or toSave before choosing a menu entry. The ChartDocuments fixture adds a trash folder of
 * its own and a temporary folder outside the chart folder. prompter_, settings_ and window_ come
 * from MainWindowTest and record the messages, answers and settings. Most tests call Start(),
 * choose an entry, then check the chart files on disk, the chart label and the chart controls.
 */
#include "MainWindowFixture.h"
#include "app/StartUp.h"
#include "charts/ChartFolder.h"
#include "charts/qt/ChartDocumentActions.h"
#include "charts/qt/FileChooser.h"
#include "charts/qt/PrintPreview.h"
#include "charts/qt/clsChart.h"
#include "charts/qt/ctlChartControls.h"
#include "charts/qt/frmChart.h"
#include "support/ScopedTrash.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QUrl>
#include <filesystem>

namespace fretlore::test {
namespace {

namespace fs = std::filesystem;
using charts::ChartFileOf;

// Chart lines used only as file contents: the tests copy them and compare bytes, and never parse
// them here.
constexpr const char* kGMajor = "Chord: G Major (1)~3,2,2,1,0,0,0,0,0,0,3,3";
constexpr const char* kCMajor = "Chord: C Major (1)~0,6,3,3,2,2,0,0,1,1,0,0";

// Picks the files a test names in place of the file dialogs, and keeps what they proposed.
class ScriptedFileChooser final : public FileChooser {
public:
    // The constructor installs this object as the file chooser and the destructor removes it
    // again. Copying is deleted because a copy's destructor would uninstall the chooser too early.
    ScriptedFileChooser() { InstallFileChooser(this); }
    ~ScriptedFileChooser() override { InstallFileChooser(nullptr); }
    ScriptedFileChooser(const ScriptedFileChooser&) = delete;
    ScriptedFileChooser& operator=(const ScriptedFileChooser&) = delete;

    // std::exchange returns the prepared list and empties it, so each prepared answer serves one
    // dialog only, and a later dialog with nothing prepared gets an empty list.
    QStringList FilesToOpen(QWidget*, const QString&, const QString&) override {
        return std::exchange(toOpen, {});
    }
    // Every proposed path is recorded, and toSave is handed out once in the same way as toOpen.
    QString FileToSave(QWidget*, const QString&, const QString& proposed, const QString&) override {
        proposals << proposed;
        return std::exchange(toSave, {});
    }

    // The tests fill toOpen and toSave before each menu choice, while proposals keeps growing
    // across calls.
    QStringList toOpen;
    QString toSave;
    QStringList proposals;
};

// The main window with charts coming from and going to a folder outside the chart folder, and
// a trash of its own.
class ChartDocuments : public MainWindowTest {
protected:
    // Writes the bytes exactly as given into elsewhere_ and returns the path in the form the
    // chooser and the drop events take.
    QString Outside(const std::string& fileName, const std::string& bytes) {
        const fs::path path = elsewhere_.Path() / fileName;
        WriteWholeFile(path, bytes);
        return QString::fromStdString(path.string());
    }

    // Opens the File menu as the user does, so its entries are enabled as they would be, and
    // chooses one.
    void ChooseFile(const QString& text) {
        // Emitting aboutToShow runs the menu's update, so each entry's enabled state matches what
        // a user would see. The ASSERTs below return only from this helper, and the calling test
        // carries on after a recorded failure.
        emit window_->FileMenu()->aboutToShow();
        QAction* item = Item(window_->FileMenu(), text);
        ASSERT_NE(item, nullptr) << text.toStdString();
        ASSERT_TRUE(item->isEnabled()) << text.toStdString();
        item->trigger();
    }

    QString ChartLabel() const {
        return window_->findChild<QLabel*>(QStringLiteral("lblChart"))->text();
    }
    ctlChartControls& Charts() const { return *window_->ChartControl(); }

    // Members are built after MainWindowTest in declaration order, so the trash and chooser
    // already exist when a test body runs.
    ScopedTrash trash_;
    ScriptedFileChooser chooser_;
    TempFolder elsewhere_;
};

// Opening stores the chart in the chart folder under the file name without its extension, with LF
// line ends turned into CRLF. It records ChartName and ChartFile in the settings and switches the
// window to ChartManager mode, showing one item whose description comes from the DESC line.
TEST_F(ChartDocuments, OpenTakesAChartInAndShowsIt) {
    Start();
    chooser_.toOpen = {Outside("Ann's Song.cht", "DESC:From Ann\n" + std::string(kGMajor) + "\n")};
    ChooseFile(QStringLiteral("&Open..."));
    EXPECT_TRUE(prompter_.shown.empty());
    EXPECT_EQ(ReadWholeFile(ChartFileOf("Ann's Song")),
              "DESC:From Ann\r\n" + std::string(kGMajor) + "\r\n");
    EXPECT_EQ(ChartLabel(), QStringLiteral("Chart: Ann's Song"));
    EXPECT_EQ(settings_.GetText("ChartName", ""), "Ann's Song");
    EXPECT_EQ(settings_.GetText("ChartFile", ""), ChartFileOf("Ann's Song"));
    EXPECT_TRUE(window_->Controller().InMode(WindowMode::ChartManager));
    EXPECT_EQ(Charts().ItemCount(), 1);
    EXPECT_EQ(Charts().Description(), QStringLiteral("From Ann"));
}

// "prog_house.cht" collides with the existing "Prog_House" even though the case differs, so the
// user is asked first. Answering No leaves the file and the window mode alone. Answering Yes
// overwrites the chart under its existing spelling, adds an empty "DESC:" line to the file that
// lacked one, creates no lowercase file, and keeps the count at 6.
TEST_F(ChartDocuments, OpeningOverAChartOfTheSameNameAsksFirst) {
    Start();
    const std::string house = ReadWholeFile(ChartFileOf("Prog_House"));
    const QString mailed = Outside("prog_house.cht", std::string(kCMajor) + "\r\n");

    prompter_.answers = {MessageAnswer::No};
    chooser_.toOpen = {mailed};
    ChooseFile(QStringLiteral("&Open..."));
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.shown[0].text, "A chart named \"Prog_House\" already exists.\n\nReplace "
                                       "it with the chart from \"prog_house.cht\"?");
    EXPECT_EQ(prompter_.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(ReadWholeFile(ChartFileOf("Prog_House")), house);
    EXPECT_FALSE(window_->Controller().InMode(WindowMode::ChartManager));

    prompter_.answers = {MessageAnswer::Yes};
    chooser_.toOpen = {mailed};
    ChooseFile(QStringLiteral("&Open..."));
    EXPECT_EQ(ReadWholeFile(ChartFileOf("Prog_House")),
              "DESC:\r\n" + std::string(kCMajor) + "\r\n");
    EXPECT_FALSE(fs::exists(ChartFileOf("prog_house")));
    EXPECT_EQ(ChartLabel(), QStringLiteral("Chart: Prog_House"));
    EXPECT_EQ(Charts().ItemCount(), 1);
    EXPECT_EQ(Charts().ChartCount(), 6);
}

// A first line that is not a chord, scale, note map or description makes the whole file refused
// with an exclamation message, and neither the chart list nor the current label changes.
TEST_F(ChartDocuments, AFileThatIsNoChartIsRefusedAndChangesNothing) {
    Start();
    const auto before = charts::ListChartNames();
    const QString current = ChartLabel();
    chooser_.toOpen = {Outside("holiday.cht", "Dear Ann,\r\nthe chords are attached.\r\n")};
    ChooseFile(QStringLiteral("&Open..."));
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.shown[0].text,
              "The file \"holiday.cht\" could not be opened as a chart.\n\nIts line \"Dear "
              "Ann,\" is not a chord, a scale, a note map or a description.");
    EXPECT_EQ(prompter_.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(charts::ListChartNames(), before);
    EXPECT_EQ(ChartLabel(), current);
}

// The proposed path ends in "/End_1.cht". A chosen name without an extension gets ".cht", and the
// written file is "DESC:\r\n" followed by the stored chart's bytes.
TEST_F(ChartDocuments, ExportSavesTheCurrentChartAnywhere) {
    Start();
    Charts().SelectChart(QStringLiteral("End_1"));
    chooser_.toSave = QString::fromStdString((elsewhere_.Path() / "for Ann").string());
    ChooseFile(QStringLiteral("&Export..."));
    EXPECT_TRUE(prompter_.shown.empty());
    ASSERT_EQ(chooser_.proposals.size(), 1);
    EXPECT_TRUE(chooser_.proposals[0].endsWith(QStringLiteral("/End_1.cht")));
    // A name without an extension gets the chart's.
    EXPECT_EQ(ReadWholeFile(elsewhere_.Path() / "for Ann.cht"),
              "DESC:\r\n" + ReadWholeFile(ChartFileOf("End_1")));

    // A folder that does not exist makes the export fail with a critical message.
    chooser_.toSave = QString::fromStdString((elsewhere_.Path() / "gone" / "x.cht").string());
    ChooseFile(QStringLiteral("&Export..."));
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_TRUE(
        prompter_.shown[0].text.starts_with("The chart \"End_1\" could not be exported to"));
    EXPECT_EQ(prompter_.shown[0].icon, MessageIcon::Critical);
}

TEST_F(ChartDocuments, RenameKeepsTheChartCurrentUnderItsNewName) {
    Start();
    Charts().SelectChart(QStringLiteral("Prog_Hotel"));
    const std::string hotel = ReadWholeFile(ChartFileOf("Prog_Hotel"));

    struct Refusal {
        const char* answer;
        const char* message;
        MessageIcon icon;
    };
    // "Hotel California 1" has 18 characters, one over the limit. The other two refusals are for a
    // "/" and for a name that matches an existing chart apart from case. Each one shows exactly
    // one message and leaves the file and the label alone.
    for (const Refusal& refusal :
         {Refusal{"Hotel California 1", "Too many characters!", MessageIcon::Critical},
          Refusal{"AC/DC",
                  "The chart name \"AC/DC\" cannot be used: a chart name cannot hold "
                  "\"/\".",
                  MessageIcon::Exclamation},
          Refusal{"prog_house", "The chart \"prog_house\" already exists!",
                  MessageIcon::Exclamation}}) {
        // Clearing shown lets each pass check its own message, and inputs holds the single answer
        // for this pass's name prompt.
        prompter_.shown.clear();
        prompter_.inputs = {std::string(refusal.answer)};
        ChooseFile(QStringLiteral("&Rename..."));
        ASSERT_EQ(prompter_.shown.size(), 1u) << refusal.answer;
        EXPECT_EQ(prompter_.shown[0].text, refusal.message);
        EXPECT_EQ(prompter_.shown[0].icon, refusal.icon);
        EXPECT_EQ(ReadWholeFile(ChartFileOf("Prog_Hotel")), hotel);
        EXPECT_EQ(ChartLabel(), QStringLiteral("Chart: Prog_Hotel"));
    }
    EXPECT_EQ(prompter_.inputTitles.back(), "Rename Chart");
    EXPECT_EQ(prompter_.prompts.back(),
              "Enter a new name for the chart \"Prog_Hotel\".\n\n(17 Char. Max)");

    prompter_.shown.clear();
    // The spaces around " Hotel " are dropped, and the chart moves unchanged to "Hotel". The
    // settings follow the new name, and the chart count stays at 6.
    prompter_.inputs = {std::string(" Hotel ")};
    ChooseFile(QStringLiteral("&Rename..."));
    EXPECT_TRUE(prompter_.shown.empty());
    EXPECT_FALSE(fs::exists(ChartFileOf("Prog_Hotel")));
    EXPECT_EQ(ReadWholeFile(ChartFileOf("Hotel")), hotel);
    EXPECT_EQ(ChartLabel(), QStringLiteral("Chart: Hotel"));
    EXPECT_EQ(Charts().ChartName(), QStringLiteral("Hotel"));
    EXPECT_EQ(Charts().ItemCount(), 8);
    EXPECT_EQ(settings_.GetText("ChartName", ""), "Hotel");
    EXPECT_EQ(settings_.GetText("ChartFile", ""), ChartFileOf("Hotel"));
    EXPECT_EQ(Charts().ChartCount(), 6);
}

// After Yes, the file moves into the fixture's trash. Beside it goes a .trashinfo record that
// begins "[Trash Info]\nPath=" and gives the chart's former path under Charts. The count drops
// from 6 to 5, and the label no longer names End_1.
TEST_F(ChartDocuments, DeleteMovesTheChartToTheTrash) {
    Start();
    Charts().SelectChart(QStringLiteral("End_1"));
    const std::string end = ReadWholeFile(ChartFileOf("End_1"));
    prompter_.answers = {MessageAnswer::Yes};
    ChooseFile(QStringLiteral("&Delete"));
    EXPECT_EQ(prompter_.shown.back().text, "Are you sure you wish to delete \"End_1\" chart?");
    EXPECT_FALSE(fs::exists(ChartFileOf("End_1")));
    EXPECT_EQ(ReadWholeFile(trash_.Files() / "End_1.cht"), end);
    const std::string record = ReadWholeFile(trash_.Info() / "End_1.cht.trashinfo");
    EXPECT_TRUE(record.starts_with("[Trash Info]\nPath=")) << record;
    EXPECT_NE(record.find("/Charts/End_1.cht\n"), std::string::npos) << record;
    EXPECT_EQ(Charts().ChartCount(), 5);
    EXPECT_NE(ChartLabel(), QStringLiteral("Chart: End_1"));
}

TEST_F(ChartDocuments, PrintPreviewShowsTheCurrentChartAsPrinted) {
    Start();
    Charts().SelectChart(QStringLiteral("End_1"));
    QStringList previews;
    // The runner records the dialog's title and returns 0 instead of showing the dialog. It is
    // reset to empty afterwards so later code gets the default runner. The title carries the chart
    // name and its item count, 3.
    InstallPrintPreviewRunner([&](QPrintPreviewDialog& dialog) {
        previews << dialog.windowTitle();
        return 0;
    });
    ChooseFile(QStringLiteral("Print Pre&view..."));
    InstallPrintPreviewRunner({});
    EXPECT_EQ(previews, QStringList{QStringLiteral("Print Preview - End_1 Chart [3 Items]")});
    ASSERT_NE(window_->ChartView(), nullptr);
    window_->ChartView()->ChartForm()->close();
}

TEST_F(ChartDocuments, WithoutACurrentChartOnlyOpenIsOffered) {
    Start();
    // Every chart file is removed and the window is rebuilt, so it starts with no current chart,
    // and then only Open is enabled.
    for (const std::string& name : charts::ListChartNames()) {
        fs::remove(ChartFileOf(name));
    }
    window_.reset();
    Start();
    emit window_->FileMenu()->aboutToShow();
    EXPECT_TRUE(Item(window_->FileMenu(), QStringLiteral("&Open..."))->isEnabled());
    for (const char* entry : {"&Export...", "&Rename...", "&Delete", "Print Pre&view..."}) {
        EXPECT_FALSE(Item(window_->FileMenu(), QString::fromLatin1(entry))->isEnabled()) << entry;
    }
}

TEST_F(ChartDocuments, DroppingAChartFileOnTheWindowOpensIt) {
    Start();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(Outside("Dropped.cht", std::string(kCMajor) + "\r\n"))});
    // A drag that carries a local file URL is accepted on enter and opened on drop, just as the
    // Open entry would open it.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.get(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_TRUE(fs::exists(ChartFileOf("Dropped")));
    EXPECT_EQ(ChartLabel(), QStringLiteral("Chart: Dropped"));

    // Text dragged from an editor is not a file: the window does not take it.
    QMimeData text;
    text.setText(QStringLiteral("Chord: C"));
    QDragEnterEvent textEnter(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton,
                              Qt::NoModifier);
    // Forcing the event to unaccepted first means the check below measures the window's decision
    // and not the event's starting state.
    textEnter.setAccepted(false);
    QApplication::sendEvent(window_.get(), &textEnter);
    EXPECT_FALSE(textEnter.isAccepted());
}

// Files named on the command line come before the window is ready; they are opened once it is.
TEST_F(ChartDocuments, FilesOfTheFirstStartWaitForTheWindow) {
    // The window is loaded but not started or shown. The file passed to OpenChartFiles is held
    // back and only taken in at FirstActivation. ChartFileArguments drops the program name and
    // "-style=fusion".
    window_ = std::make_unique<frmMain>(WindowTestDictionaries());
    window_->Controller().SetOwnMidiDevices(false);
    window_->Load();
    window_->OpenChartFiles(
        ChartFileArguments({QStringLiteral("fretlore"), QStringLiteral("-style=fusion"),
                            Outside("Early.cht", std::string(kGMajor) + "\r\n")}));
    EXPECT_FALSE(fs::exists(ChartFileOf("Early")));
    window_->show();
    window_->FirstActivation();
    EXPECT_TRUE(fs::exists(ChartFileOf("Early")));
    EXPECT_EQ(ChartLabel(), QStringLiteral("Chart: Early"));
}

// The first word is the program and is dropped. Words beginning with "-" are options until "--",
// after which every word is a file. Relative names are resolved against the current folder, and
// file URLs are decoded, so "%20" becomes a space. A lone "fromebook" must yield no file.
TEST(ChartFileArguments, AreTheWordsThatAreNoOptions) {
    const QString here = QDir::currentPath();
    EXPECT_EQ(ChartFileArguments({QStringLiteral("fretlore"), QStringLiteral("a.cht"),
                                  QStringLiteral("--flag"), QStringLiteral("/x/b.cht"),
                                  QStringLiteral("file:///x/c%20d.cht"), QStringLiteral("--"),
                                  QStringLiteral("-e.cht")}),
              (QStringList{here + QStringLiteral("/a.cht"), QStringLiteral("/x/b.cht"),
                           QStringLiteral("/x/c d.cht"), here + QStringLiteral("/-e.cht")}));
    EXPECT_TRUE(
        ChartFileArguments({QStringLiteral("fretlore"), QStringLiteral("fromebook")}).isEmpty());
}

// A second start of the real program with a chart file hands the file to this window, which
// opens it and comes to the front; the second start ends at once.
TEST_F(ChartDocuments, ASecondStartWithAFileOpensItInTheRunningCopy) {
    // The runtime folder is created with owner-only permissions and the running instance claims
    // it. The second process gets HOME, the XDG folders and the runtime folder pointed into this
    // test's temporary home, plus the offscreen platform, so it finds that claim.
    Start();
    TempFolder home;
    const QString run = QString::fromStdString((home.Path() / "run").string());
    QDir().mkpath(run);
    QFile::setPermissions(run,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    SingleInstance running(run);
    ASSERT_TRUE(running.Claim());
    QObject::connect(&running, &SingleInstance::OpenChartFiles, window_.get(),
                     &frmMain::OpenChartFiles);
    int cameForward = 0;
    QObject::connect(&running, &SingleInstance::ComeForward, window_.get(), [&] { ++cameForward; });
    Outside("From Mail.cht", "DESC:sent by Ann\r\n" + std::string(kGMajor) + "\r\n");

    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString root = QString::fromStdString(home.Path().string());
    env.insert(QStringLiteral("HOME"), root);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    second.setProcessEnvironment(env);
    // The file is named as a user in that folder types it.
    second.setWorkingDirectory(QString::fromStdString(elsewhere_.Path().string()));
    // QTRY_VERIFY_WITH_TIMEOUT keeps this process's event loop running while it waits. That lets
    // the handed-over file and the ComeForward signal arrive, within 20 seconds for the second
    // program to exit and 10 seconds for the window to come forward.
    second.start(QStringLiteral(FRETLORE_PROGRAM), {QStringLiteral("From Mail.cht")});
    ASSERT_TRUE(second.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 20000);
    EXPECT_EQ(second.exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(cameForward == 1, 10000);
    EXPECT_EQ(ReadWholeFile(ChartFileOf("From Mail")),
              "DESC:sent by Ann\r\n" + std::string(kGMajor) + "\r\n");
    EXPECT_EQ(ChartLabel(), QStringLiteral("Chart: From Mail"));
    EXPECT_TRUE(window_->Controller().InMode(WindowMode::ChartManager));
}

} // namespace
} // namespace fretlore::test
