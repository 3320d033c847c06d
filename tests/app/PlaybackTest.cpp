/*
 * Drives the main window end to end as a user would, clicking its buttons, menu items, choosers
 * and fretboard, then checks the MIDI messages recorded by midi_, the settings written and the
 * prompts shown. Each test writes the settings it needs first and only then calls Start, because
 * the window reads tempo, tuning, device, sound and the remembered chart when it starts. Calling
 * window_.reset() and then Start again acts as a restart against the same stored settings. Tests
 * clear midi_'s messages before Play so that NotesPlayed holds only that play's notes. Single-shot
 * timers armed before Play fire while Play is still running, which is how tests act in the middle
 * of a play.
 */
#include "PlaybackFixture.h"
#include "ScopedInstall.h"
#include "app/controls/ctlDis.h"
#include "app/frmEnterTab.h"
#include "app/frmTabWindow.h"
#include "charts/ChartFolder.h"
#include "charts/qt/clsChart.h"
#include "charts/qt/ctlChartControls.h"
#include "charts/qt/frmChart.h"
#include "common/SettingsRegistry.h"
#include "engine/clsCalculator.h"
#include "midi/InstrumentList.h"
#include "midi/MidiInput.h"
#include "midi/MidiOut.h"
#include "midi/MidiPlayer.h"
#include "midi/qt/ctlMIDI.h"
#include "midi/qt/frmMaint.h"
#include "neck/NeckGeometry.h"
#include "neck/qt/ctlNeck.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <thread>

namespace fretlore::test {
namespace {

TEST_F(PlaybackTest, StartOpensTheFirstDeviceWithTheRememberedInstrumentAndTuning) {
    // Both values are stored before Start so the window picks them up as remembered ones; the
    // later checks see 40 in the program change and 4 in the tuning label, bar and player.
    settings::WriteInt(settings::kLastSound, 40);
    settings::WriteInt(settings::kTune, 4);
    Start();
    EXPECT_TRUE(midi_.IsOpen());
    EXPECT_EQ(window_->findChild<QListWidget*>(QStringLiteral("lstDevices"))->count(), 1);
    EXPECT_EQ(window_->findChild<QListWidget*>(QStringLiteral("lstDevices"))->currentRow(), 0);
    // back() on an empty vector is undefined, so this must stop the test rather than only record a
    // failure.
    ASSERT_FALSE(midi_.Messages().empty());
    const TimedMessage& last = midi_.Messages().back();
    // The last message after start-up is the program change, so the instrument is sent once the
    // device is open.
    EXPECT_EQ(last.Status(), kProgramChange);
    EXPECT_EQ(last.Data1(), 40);
    EXPECT_EQ(window_->findChild<QLabel*>(QStringLiteral("lblTune"))->text(),
              QString::fromStdString(TuneCaption(4)));
    EXPECT_EQ(window_->findChild<QScrollBar*>(QStringLiteral("HScroll1"))->value(), 4);
    EXPECT_EQ(window_->Player()->Tune(), 4);

    // The default charts and the instrument list are there for a new user.
    EXPECT_EQ(charts::ListChartNames().size(), 6U);
    // kFirst is not written in this test, so this is a first start and the default charts are
    // created; the test at 413 shows that with kFirst set to 1 there are none.
    EXPECT_TRUE(std::filesystem::exists(InstrumentListPath()));
    // Without a chosen chart the label shows the placeholder and the controller holds no chart
    // file.
    EXPECT_EQ(ChartLabel(), QStringLiteral("Chart: *****"));
    EXPECT_TRUE(window_->Controller().ChartFile().isEmpty());
}

TEST_F(PlaybackTest, TheTuningBarRetunesThePlayerAndIsRemembered) {
    Start();
    // setValue fires the bar's change handler at once, so player, setting and label are all
    // updated by the time it returns.
    window_->findChild<QScrollBar*>(QStringLiteral("HScroll1"))->setValue(5);
    EXPECT_EQ(window_->Player()->Tune(), 5);
    EXPECT_EQ(settings::Int(settings::kTune), 5);
    EXPECT_EQ(window_->findChild<QLabel*>(QStringLiteral("lblTune"))->text(),
              QString::fromStdString(TuneCaption(5)));
}

TEST_F(PlaybackTest, ClosingSilencesAndClosesTheDevice) {
    Start();
    // Clears the start-up traffic so that Silenced can only see an all-notes-off sent by the close
    // itself.
    midi_.ClearMessages();
    window_->close();
    EXPECT_TRUE(Silenced());
    EXPECT_FALSE(midi_.IsOpen());
}

TEST_F(PlaybackTest, PlayInChordModeStrumsTheFretboardsChord) {
    Start();
    // Play stays disabled until a chord is drawn on the fretboard.
    EXPECT_FALSE(PlayEnabled()); // nothing drawn yet
    ShowCm7();
    EXPECT_TRUE(PlayEnabled());
    midi_.ClearMessages();
    Play();
    // The default strum runs up the strings, then sounds them together.
    const std::vector<int> chord = NotesOfMidiCode(window_->Neck()->Board().MIDICode());
    // With chord notes a, b, c the expected list is a, b, c, a, b, c: the run up the strings
    // followed by the same notes sounded together.
    std::vector<int> expected = chord;
    expected.insert(expected.end(), chord.begin(), chord.end());
    EXPECT_EQ(NotesPlayed(), expected);
    ExpectReady();
    // A chord play leaves the off timer running after Play returns; the test at 309 shows what it
    // does next.
    EXPECT_TRUE(window_->Controller().OffTimer()->isActive());
}

TEST_F(PlaybackTest, PlayInScaleModeRunsTheFretboardsScaleUpAndDown) {
    Start();
    Choose(window_->HiddenMenu(), QStringLiteral("Scale Dictionary"));
    Click(QStringLiteral("Key/cmdKey2"));
    // Type index 1 with cmdExt1 is the same setup that yields the "C Harmonic Minor" caption in
    // the scale case at 569.
    window_->findChild<QComboBox*>(QStringLiteral("cboType"))->setCurrentIndex(1);
    Click(QStringLiteral("ScaleExt/cmdExt1"));
    ASSERT_TRUE(PlayEnabled());
    midi_.ClearMessages();
    Play();
    const std::vector<int> scale = NotesOfMidiCode(window_->Neck()->Board().MIDICode());
    std::vector<int> expected = scale;
    // Starting at rbegin() + 1 skips the top note so it is not struck twice; scale 60, 62, 63
    // gives 60, 62, 63, 62, 60.
    expected.insert(expected.end(), scale.rbegin() + 1, scale.rend());
    EXPECT_EQ(NotesPlayed(), expected);
    ExpectReady();
}

TEST_F(PlaybackTest, StopDuringAChordSilencesAtOnceAndLeavesTheWindowReady) {
    // Slowest tempo, so the chord is still sounding when the 50 ms timer fires.
    settings::WriteInt(settings::kTempo, kMinTempo);
    Start();
    ShowCm7();
    midi_.ClearMessages();
    // Armed before Play, this fires during the play; it first confirms the play is under way and
    // Stop is live, then clicks Stop.
    QTimer::singleShot(50, window_.get(), [this] {
        EXPECT_TRUE(window_->Controller().Playing());
        EXPECT_TRUE(StopEnabled());
        QTest::mouseClick(PlayerButton("cmdStop"), Qt::LeftButton);
    });
    Play();
    // Fewer than five struck notes shows the play ended early instead of running its full strum.
    EXPECT_LT(NotesPlayed().size(), 5U);
    ExpectReady();
}

TEST_F(PlaybackTest, NothingToPlayWhenTheChordIsNotAvailableOrANoteMapIsShown) {
    Start();
    ShowCm7();
    // A note map on show disables Play even though a chord was drawn.
    Click(QStringLiteral("ctlButtons/cmdNoteMap"));
    EXPECT_FALSE(PlayEnabled());
    // Type index 2 is the setup that gives "No chord available" at 588; Play and Stop both stay
    // off.
    window_->findChild<QComboBox*>(QStringLiteral("cboType"))->setCurrentIndex(2);
    EXPECT_FALSE(PlayEnabled());
    EXPECT_FALSE(StopEnabled());
}

TEST_F(PlaybackTest, StopOutsideChartPlayChangesNothing) {
    Start();
    ShowCm7();
    // The stop signal is emitted directly, outside any chart play; the buttons must keep their
    // state and a later Play must still sound.
    emit window_->Player()->OnStop();
    EXPECT_TRUE(PlayEnabled());
    EXPECT_FALSE(StopEnabled());
    Play();
    EXPECT_FALSE(NotesPlayed().empty());
}

TEST_F(PlaybackTest, TheOffTimerSilencesOnItsFifthTickFirstAndItsFourthLater) {
    Start();
    ShowCm7();
    Play();
    QTimer& off = *window_->Controller().OffTimer();
    // invokeMethod emits the timer's timeout signal synchronously, so each tick is handled at once
    // without waiting for the timer's interval.
    const auto tick = [&] { QMetaObject::invokeMethod(&off, "timeout"); };
    midi_.ClearMessages();
    // Four ticks are not enough to silence on this first round.
    for (int i = 0; i < 4; ++i) {
        tick();
    }
    EXPECT_FALSE(Silenced());
    tick();
    EXPECT_TRUE(Silenced());
    EXPECT_FALSE(off.isActive());
    // Once it has silenced and stopped, the tick counter stays at 1, not 0.
    EXPECT_EQ(window_->Controller().OffTicks(), 1);
}

TEST_F(PlaybackTest, ClosingDuringPlaySilencesAndClosesTheDeviceAtOnce) {
    settings::WriteInt(settings::kTempo, kMinTempo);
    Start();
    ShowCm7();
    // Closes the window from inside the play; after Play returns the device must be silenced and
    // closed and the controller no longer playing.
    QTimer::singleShot(50, window_.get(), [this] { window_->close(); });
    Play();
    EXPECT_LT(NotesPlayed().size(), 5U);
    EXPECT_TRUE(Silenced());
    EXPECT_FALSE(midi_.IsOpen());
    EXPECT_FALSE(window_->Controller().Playing());
}

// The player's three choosers: what is chosen takes effect and is remembered.

TEST_F(ChooserTest, ChosenDeviceOpensWithThePlayersInstrument) {
    // Adds one recording port beside midi_, so the device chooser offers two rows and row 1 is
    // this port.
    RecordingBackend port({"Port A"});
    const ScopedMidiDevices devices(&midi_, &port);
    // The window closes its device before the port goes.
    const ScopedInstall closeWindowFirst([] {}, [this] { window_.reset(); });
    Start();
    Choose("cmdDevices", 1);
    // Opening the chosen port closes the device that was open before.
    EXPECT_FALSE(midi_.IsOpen());
    EXPECT_TRUE(port.IsOpen());
    EXPECT_EQ(settings::Int(settings::kDev), 1);
    ASSERT_FALSE(port.Messages().empty());
    EXPECT_EQ(port.Messages().back().Status(), kProgramChange);
    // The newly opened port receives the player's current instrument as its last message.
    EXPECT_EQ(port.Messages().back().Data1(), window_->Player()->Sound());
}

TEST_F(ChooserTest, ChosenInstrumentAndStrumAreUsedAndRemembered) {
    Start();
    // Row 30 of the instrument chooser becomes sound 30, and that is also what gets stored.
    Choose("cmdSound", 30);
    EXPECT_EQ(window_->Player()->Sound(), 30);
    EXPECT_EQ(settings::Int(settings::kLastSound), 30);
    Choose("cmdStrum", 5); // all strings at once
    EXPECT_EQ(settings::Int(settings::kStrum), 5);
    ShowCm7();
    midi_.ClearMessages();
    Play();
    // With this strum each chord note sounds once, unlike the default strum at 251, which plays
    // the chord twice.
    EXPECT_EQ(NotesPlayed(), NotesOfMidiCode(window_->Neck()->Board().MIDICode()));
}

// Chart play.

TEST_F(PlaybackTest, ChartPlayStepsThroughTheChartAndReturnsToItsStartItem) {
    Start();
    SelectChart(QStringLiteral("End_1"));
    Choose(window_->HiddenMenu(), QStringLiteral("Play Charts"));
    EXPECT_EQ(Line(1), QStringLiteral("End_1"));
    // End_1 holds three items; the counts below rest on that.
    ASSERT_EQ(window_->ChartControl()->ItemCount(), 3);
    ASSERT_TRUE(PlayEnabled());
    QStringList shown;
    QObject::connect(window_->ChartControl(), &ctlChartControls::OnItemShown, window_.get(),
                     [&](const QString& name) { shown << name.trimmed(); });
    midi_.ClearMessages();
    Play();
    EXPECT_EQ(shown.size(), 3); // items 2 and 3 as the loop steps, then item 1 again
    EXPECT_EQ(ChartItemRow(), 0);
    EXPECT_EQ(Line(1), QStringLiteral("End_1"));
    // At least six notes per item over the three items played.
    EXPECT_GE(NotesPlayed().size(), 3U * 6U);
    ExpectReady();
}

TEST_F(PlaybackTest, StopBetweenChartItemsEndsThePlayAtItsStartItem) {
    Start();
    SelectChart(QStringLiteral("Prog_House"));
    Choose(window_->HiddenMenu(), QStringLiteral("Play Charts"));
    // The play starts from row 2, and the selection must return there when it ends.
    SetChartItemRow(2);
    QList<int> rowsShown;
    QObject::connect(window_->ChartControl(), &ctlChartControls::OnItemShown, window_.get(), [&] {
        rowsShown << ChartItemRow();
        // Stop while the second item of the play sounds.
        if (rowsShown.size() == 1) {
            // Queued with a zero timeout so that Stop is clicked from the event loop after this
            // handler has returned, not from inside the item-shown signal.
            QTimer::singleShot(0, window_.get(), [this] {
                QTest::mouseClick(PlayerButton("cmdStop"), Qt::LeftButton);
            });
        }
    });
    Play();
    // Items 2 and 3 were played; the loop had moved on to 4 when it saw the Stop, and the
    // selection goes back to where the play started.
    EXPECT_EQ(rowsShown, (QList<int>{3, 4, 2}));
    EXPECT_EQ(ChartItemRow(), 2);
    ExpectReady();
}

TEST_F(PlaybackTest, ChartIsEmptyWithoutAChartAndWithAnEmptyChart) {
    // With kFirst set, no default charts are made, so there is no chart at all.
    settings::WriteInt(settings::kFirst, 1); // not the first start: no default charts
    Start();
    ASSERT_EQ(window_->ChartControl()->ChartCount(), 0);
    Choose(window_->HiddenMenu(), QStringLiteral("Play Charts"));
    // Play is disabled at this point and a click on a disabled button does nothing, so the player
    // buttons are set directly to let Play reach the empty-chart path.
    window_->Player()->PlayButtons(0);
    Play();
    EXPECT_EQ(Line(1), QStringLiteral("Chart Is Empty!"));
    ExpectReady();

    // An empty file in the chart folder; CheckCharts rescans the folder so the new chart can be
    // selected.
    WriteWholeFile(ChartPath("Nothing_Yet"), "");
    window_->ChartControl()->CheckCharts();
    window_->ChartControl()->SelectChart(QStringLiteral("Nothing_Yet"));
    EXPECT_FALSE(PlayEnabled());
    window_->Player()->PlayButtons(0);
    midi_.ClearMessages();
    Play();
    EXPECT_EQ(Line(1), QStringLiteral("Chart Is Empty!"));
    // The empty chart reports itself and strikes no note.
    EXPECT_TRUE(NotesPlayed().empty());
    ExpectReady();
}

// The current chart.

TEST_F(PlaybackTest, SelectingAChartMakesItTheCurrentChartAndRemembersIt) {
    Start();
    SelectChart(QStringLiteral("Prog_Hotel"));
    EXPECT_EQ(ChartLabel(), QStringLiteral("Chart: Prog_Hotel"));
    EXPECT_EQ(window_->Controller().ChartFile(), QString::fromStdString(ChartPath("Prog_Hotel")));
    EXPECT_EQ(settings::Text(settings::kChartName), "Prog_Hotel");
    EXPECT_EQ(settings::Text(settings::kChartFile), ChartPath("Prog_Hotel"));
    EXPECT_TRUE(window_->findChild<QAction*>(QStringLiteral("mnuViewChart"))->isEnabled());
    EXPECT_EQ(Line(1), QStringLiteral("Prog_Hotel"));
    EXPECT_EQ(Line(2), QStringLiteral("6"));
    EXPECT_EQ(Line(3), QStringLiteral("8"));
    // Choosing a chart through the chart manager leaves Play disabled.
    EXPECT_FALSE(PlayEnabled()); // the chart manager does not play

    // The next start finds it again.
    window_.reset();
    // Same stored settings as before the reset, so this start must find Prog_Hotel again, with all
    // eight of its items listed.
    Start();
    EXPECT_EQ(ChartLabel(), QStringLiteral("Chart: Prog_Hotel"));
    EXPECT_EQ(window_->ChartControl()->ChartName(), QStringLiteral("Prog_Hotel"));
    EXPECT_EQ(ChartItemCount(), 8);
}

TEST_F(PlaybackTest, ViewCurrentChartShowsTheRememberedChartUntilItsWindowCloses) {
    Start();
    SelectChart(QStringLiteral("Prog_Hotel"));
    Choose(window_->HiddenMenu(), QStringLiteral("&View Current Chart"));
    ASSERT_NE(window_->ChartView(), nullptr);
    frmChart* sheet = window_->ChartView()->ChartForm();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(window_->ChartView()->ChartName(), QStringLiteral("Prog_Hotel"));
    sheet->close();
    // Delivers pending deferred deletions so the closed form is actually destroyed before the
    // check that the view is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window_->ChartView(), nullptr);
}

TEST_F(PlaybackTest, ARememberedChartThatIsGoneGivesNoCurrentChart) {
    settings::WriteText(settings::kChartName, "Lost");
    settings::WriteText(settings::kChartFile, ChartPath("Lost"));
    Start();
    EXPECT_EQ(ChartLabel(), QStringLiteral("Chart: *****"));
    EXPECT_TRUE(window_->Controller().ChartFile().isEmpty());
    // A missing remembered chart is dropped without any prompt to the user.
    EXPECT_TRUE(prompter_.shown.empty());
}

// A stored path only names the chart: additions always go to the chart folder's file of that
// name, never to a file elsewhere.
TEST_F(PlaybackTest, ARememberedPathOutsideTheChartFolderOnlyNamesTheChart) {
    const test::TempFolder elsewhere;
    // A file with the remembered chart's name, but placed outside the chart folder.
    const std::string outside = (elsewhere.Path() / "Prog_Hotel.cht").string();
    test::WriteWholeFile(outside, "not a chart of the folder");
    settings::WriteText(settings::kChartName, "Prog_Hotel");
    settings::WriteText(settings::kChartFile, outside);
    Start();
    EXPECT_EQ(ChartLabel(), QStringLiteral("Chart: Prog_Hotel"));
    // Only the name is kept: the file is resolved to the chart folder's Prog_Hotel, not to the
    // stored path.
    EXPECT_EQ(window_->Controller().ChartFile(), QString::fromStdString(ChartPath("Prog_Hotel")));
    ASSERT_FALSE(window_->Controller().AddToChart({"Chord: C Major (1)", "0,6"}));
    // Whatever happened to the add, the outside file keeps its text exactly.
    EXPECT_EQ(test::ReadWholeFile(outside), "not a chart of the folder");

    // A stored file that is no chart names none.
    window_.reset();
    // A stored path to a .txt file yields no current chart.
    settings::WriteText(settings::kChartFile, (elsewhere.Path() / "notes.txt").string());
    Start();
    EXPECT_TRUE(window_->Controller().ChartFile().isEmpty());
}

TEST_F(PlaybackTest, AChartFileThatVanishesWhileRunningPlaysAsAnEmptyChart) {
    Start();
    SelectChart(QStringLiteral("End_1"));
    std::filesystem::remove(ChartPath("End_1"));
    // Switching away and back makes the window load End_1 again, now that its file is gone.
    window_->ChartControl()->SelectChart(QStringLiteral("Prog_Hotel"));
    window_->ChartControl()->SelectChart(QStringLiteral("End_1"));
    Choose(window_->HiddenMenu(), QStringLiteral("Play Charts"));
    EXPECT_EQ(window_->ChartControl()->ItemCount(), 0);
    window_->Player()->PlayButtons(0);
    Play();
    EXPECT_EQ(Line(1), QStringLiteral("Chart Is Empty!"));
    // The missing file produces no prompt and plays as an empty chart.
    EXPECT_TRUE(prompter_.shown.empty());
    ExpectReady();
}

// Adding the fretboard to the current chart.

struct AddCase {
    // Used as the suffix of the test name by the naming lambda at 570, so it may hold only
    // letters, digits and underscores.
    const char* name;
    const char* mode;    // the menu item of the mode
    bool noteMap;        // press the note map button before adding
    const char* caption; // what the chart line starts with
};

// Named by its name: printed byte by byte, the padding would be read unset.
void PrintTo(const AddCase& c, std::ostream* out) {
    *out << c.name;
}

// Combines the playback fixture with Google Test's value parameters, so each AddCase runs as its
// own test.
class AddToChart : public PlaybackTest, public testing::WithParamInterface<AddCase> {};

TEST_P(AddToChart, WritesOneLineAndListsTheSameCode) {
    const AddCase& c = GetParam();
    Start();
    SelectChart(QStringLiteral("End_1"));
    Choose(window_->HiddenMenu(), QString::fromLatin1(c.mode));
    Click(QStringLiteral("Key/cmdKey2"));
    if (QString::fromLatin1(c.mode) == QStringLiteral("Scale Dictionary")) {
        window_->findChild<QComboBox*>(QStringLiteral("cboType"))->setCurrentIndex(1);
        Click(QStringLiteral("ScaleExt/cmdExt1"));
    } else {
        Click(QStringLiteral("ChordExt/cmdExt10"));
    }
    if (c.noteMap) {
        Click(QStringLiteral("ctlButtons/cmdNoteMap"));
    }
    const Fretboard& board = window_->Neck()->Board();
    // The code expected in the file: the map code when the note map is on, otherwise the scale
    // code if there is one, else the chord code.
    const std::string code = c.noteMap                   ? board.MapCode()
                             : board.ScaleCode().empty() ? board.ChordCode()
                                                         : board.ScaleCode();
    const std::string before = ReadWholeFile(ChartPath("End_1"));
    Click(QStringLiteral("ctlButtons/cmdAdd"));

    // A chart line is the caption, a tilde, then the code, and it is appended with a CRLF ending.
    const std::string line = std::string(c.caption) + "~" + code;
    EXPECT_EQ(ReadWholeFile(ChartPath("End_1")), before + line + "\r\n");
    ctlChartControls& chart = *window_->ChartControl();
    // End_1 had three items, so the added line becomes item index 3.
    ASSERT_EQ(chart.ItemCount(), 4);
    EXPECT_EQ(chart.GetItemCode(3).toStdString(), line);
    EXPECT_EQ(ChartItemText(3).toStdString(), c.caption);
    ASSERT_EQ(prompter_.shown.size(), 1U);
    // Exactly one information prompt names both the caption and the chart.
    EXPECT_EQ(prompter_.shown[0].text, std::string(c.caption) + " added to \"End_1\" chart.");
    EXPECT_EQ(prompter_.shown[0].icon, MessageIcon::Information);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, AddToChart,
    testing::Values(AddCase{"chord", "Chord Dictionary", false, "Chord: C m7 (1)"},
                    AddCase{"note_map", "Chord Dictionary", true, "Map: C m7"},
                    AddCase{"scale", "Scale Dictionary", false, "Scale: C Harmonic Minor (1)"}),
    [](const testing::TestParamInfo<AddCase>& info) { return std::string(info.param.name); });

TEST_F(PlaybackTest, NothingIsAddedWithoutAChordOrWithoutACurrentChart) {
    Start();
    ShowCm7();
    // No current chart is chosen yet, so the add only prompts.
    Click(QStringLiteral("ctlButtons/cmdAdd"));
    ASSERT_EQ(prompter_.shown.size(), 1U);
    EXPECT_EQ(prompter_.shown[0].text, "You must select \"Options -> Manage Charts\" and \n"
                                       "select or create a chart before you can save grids.");

    SelectChart(QStringLiteral("End_1"));
    Choose(window_->HiddenMenu(), QStringLiteral("Chord Dictionary"));
    Click(QStringLiteral("Key/cmdKey2"));
    Click(QStringLiteral("ChordExt/cmdExt10"));
    window_->findChild<QComboBox*>(QStringLiteral("cboType"))->setCurrentIndex(2);
    const std::string before = ReadWholeFile(ChartPath("End_1"));
    // With no chord available the add warns and leaves both the file and the item list unchanged.
    Click(QStringLiteral("ctlButtons/cmdAdd"));
    ASSERT_EQ(prompter_.shown.size(), 2U);
    EXPECT_EQ(prompter_.shown[1].text, "No chord available to add!");
    EXPECT_EQ(prompter_.shown[1].icon, MessageIcon::Warning);
    EXPECT_EQ(ReadWholeFile(ChartPath("End_1")), before);
    EXPECT_EQ(window_->ChartControl()->ItemCount(), 3);
}

// The chord generator.

TEST_F(GeneratorTest, ArrangesTheWindowForClickingFrets) {
    StartGenerator();
    EXPECT_EQ(window_->findChild<QLabel*>(QStringLiteral("lblMode"))->text(),
              QStringLiteral("Chord Generator"));
    // The generator shows the match list and the tab entry button, and hides the key buttons and
    // the tuning bar.
    EXPECT_TRUE(window_->findChild<QListWidget*>(QStringLiteral("lstMatches"))->isVisible());
    EXPECT_TRUE(Button(QStringLiteral("cmdEnter"))->isVisible());
    EXPECT_FALSE(window_->findChild<QWidget*>(QStringLiteral("Key"))->isVisible());
    EXPECT_FALSE(window_->findChild<QWidget*>(QStringLiteral("HScroll1"))->isVisible());
    EXPECT_EQ(Line(3), QStringLiteral("Click frets or enter tab..."));
    EXPECT_FALSE(window_->HiddenMenu()->actions().isEmpty());
    EXPECT_TRUE(Item(window_->HiddenMenu(), QStringLiteral("Chord &Generator..."))->isVisible());
}

// A keyboard plays into the window from the input's own thread; the chord it holds is drawn on
// the neck and named, and letting the keys go leaves it on show.
TEST_F(GeneratorTest, NamesTheChordHeldOnAConnectedKeyboard) {
    StartGenerator();
    MidiInputListener& input = window_->NoteInput();
    // Notes arrive from a separate thread; after the join, the window applies them through its
    // event loop, which is why the test waits with qWaitFor.
    std::thread keyboard([&input] {
        for (const int note : {36, 40, 43}) { // a C major triad below the guitar's range
            input.NoteOn(0, note, 90);
        }
    });
    keyboard.join();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Matches().isEmpty(); }));
    EXPECT_EQ(Matches(), QStringList{QStringLiteral("C Major (1-3-5)")});
    EXPECT_EQ(Line(1), QStringLiteral("C Major"));
    // The keys are drawn an octave up on the neck: 36 + 12 = 48, 40 + 12 = 52, 43 + 12 = 55.
    EXPECT_EQ(window_->Neck()->Board().MIDICode(), "48~52~55");

    for (const int note : {36, 40, 43}) {
        input.NoteOff(0, note);
    }
    input.NoteOn(0, 43, 90); // G, B, D and F held together: G 7
    input.NoteOn(0, 47, 90);
    input.NoteOn(0, 50, 90);
    input.NoteOn(0, 53, 90);
    // Uses contains because more than one name may match the four held notes.
    EXPECT_TRUE(QTest::qWaitFor([this] {
        return Matches().contains(QStringLiteral("G 7 (1-3-5-b7)"));
    })) << Matches().join(QStringLiteral(", ")).toStdString();

    // Clearing the fretboard forgets keys whose release never came.
    Click(QStringLiteral("cmdClearFretboard"));
    input.NoteOn(0, 45, 90);
    input.NoteOn(0, 48, 90);
    input.NoteOn(0, 52, 90);
    // Only A, C and E remain after the clear, so the chord is named A Minor.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Line(1) == QStringLiteral("A Minor"); }))
        << Line(1).toStdString();
}

TEST_F(GeneratorTest, HeldChordLeavesTheChordDictionaryAlone) {
    // Started without the generator, so the window is still in the chord dictionary.
    Start();
    Click(QStringLiteral("Key/cmdKey2"));
    const std::string shown = window_->Neck()->Board().MIDICode();
    for (const int note : {48, 52, 55}) {
        window_->NoteInput().NoteOn(0, note, 90);
    }
    // Gives any queued input handling two passes through the event loop before checking that the
    // board has not changed.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(window_->Neck()->Board().MIDICode(), shown);
    EXPECT_TRUE(Matches().isEmpty());
}

TEST_F(GeneratorTest, NamesTheChordOfClickedFrets) {
    StartGenerator();
    // String 5 at fret 3 and string 4 at fret 2, the first two notes of the open C chord finished
    // at 663 to 665.
    ClickFret(5, 3);
    ClickFret(4, 2);
    EXPECT_TRUE(Matches().isEmpty()); // two notes name nothing
    ClickFret(3, 0);
    ClickFret(2, 1);
    ClickFret(1, 0);
    EXPECT_EQ(Matches(), QStringList{QStringLiteral("C Major (1-3-5)")});
    EXPECT_EQ(Line(1), QStringLiteral("C Major"));
    EXPECT_EQ(Line(2), QStringLiteral("1-3-5"));
    EXPECT_EQ(Line(3), QStringLiteral("1"));

    Click(QStringLiteral("cmdClearFretboard"));
    // Clearing empties the matches, the neck and the prompt line together.
    EXPECT_TRUE(Matches().isEmpty());
    EXPECT_EQ(Line(3), QStringLiteral("Click frets or enter tab..."));
    EXPECT_TRUE(window_->Neck()->Board().MIDICode().empty());
}

// The menu's "Left-Handed" turns the neck at once and is remembered; a click then finds the
// string drawn under it: the rightmost column is string 6.
TEST_F(GeneratorTest, LeftHandedMenuMirrorsTheNeckAndItsClicks) {
    StartGenerator();
    QAction* leftHanded = Item(window_->HiddenMenu(), QStringLiteral("&Left-Handed"));
    ASSERT_NE(leftHanded, nullptr);
    EXPECT_TRUE(leftHanded->isCheckable());
    EXPECT_FALSE(leftHanded->isChecked());
    Choose(window_->HiddenMenu(), QStringLiteral("&Left-Handed"));
    EXPECT_TRUE(leftHanded->isChecked());
    EXPECT_TRUE(window_->Neck()->Board().LeftHanded());
    // The choice is stored as the text "True" and, at 698, as "False".
    EXPECT_EQ(settings_.GetText("LeftHanded", ""), "True");

    // Fixed window coordinates, which only land on these strings because the neck is mirrored.
    emit window_->Neck()->MouseDown(1550, 700); // string 6's line, fret 3
    emit window_->Neck()->MouseDown(300, 300);  // string 1's line, fret 1
    EXPECT_EQ(window_->Neck()->Board().ClickedFret(6), 3);
    EXPECT_EQ(window_->Neck()->Board().ClickedFret(1), 1);
    EXPECT_EQ(window_->Neck()->Board().MIDICode(), "43~65");

    Choose(window_->HiddenMenu(), QStringLiteral("&Left-Handed"));
    EXPECT_FALSE(window_->Neck()->Board().LeftHanded());
    EXPECT_EQ(settings_.GetText("LeftHanded", ""), "False");
    // Turning back keeps the clicked frets, so the board's notes stay the same.
    EXPECT_EQ(window_->Neck()->Board().MIDICode(), "43~65") << "the same chord, turned back";
}

TEST_F(GeneratorTest, NamesTheChordOfTypedTablature) {
    StartGenerator();
    // Runs in place of the dialog's modal loop; the value it returns stands in for the dialog's
    // result.
    InstallModalRunner([this](QDialog& dialog) {
        modalWindows_ << dialog.objectName();
        auto& enterTab = dynamic_cast<frmEnterTab&>(dialog);
        // From the top row, string 1, down to string 6: the open C chord.
        const char* const typed[] = {"0", "1", "0", "2", "3", "x"};
        for (int row = 0; row < 6; ++row) {
            QLineEdit* box = enterTab.txt(row);
            QTest::mouseClick(enterTab.lblString(row), Qt::LeftButton);
            // A hidden dialog cannot hold focus, so focus is checked only while it is visible.
            EXPECT_TRUE(box->hasFocus() || !enterTab.isVisible());
            box->setText(QString::fromLatin1(typed[row]));
        }
        // Closing the dialog must not count as accepting it; only Ok does.
        dialog.close(); // no way out but Ok
        EXPECT_FALSE(enterTab.result() == QDialog::Accepted);
        QTest::mouseClick(enterTab.cmdOk(), Qt::LeftButton);
        return dialog.result();
    });
    Click(QStringLiteral("cmdEnter"));
    EXPECT_EQ(modalWindows_, QStringList{QStringLiteral("frmEnterTab")});
    // Read in pairs from string 6 down to string 1: muted string 6 gives 0,6, string 5 at fret 3
    // gives 3,0, and open string 1 gives 0,0.
    EXPECT_EQ(window_->Neck()->Board().ChordCode(), "0,6,3,0,2,0,0,0,1,0,0,0");
    EXPECT_EQ(Matches(), QStringList{QStringLiteral("C Major (1-3-5)")});
    EXPECT_EQ(Line(1), QStringLiteral("C Major"));
}

TEST(EnterTab, BoxesStartAsDashesAndUntouchedBoxesMuteTheirStrings) {
    // Built on its own, without any main window, so only the dialog's signal carries the result.
    frmEnterTab enterTab;
    QString code;
    QObject::connect(&enterTab, &frmEnterTab::SetChord,
                     [&code](const QString& chordCode) { code = chordCode; });
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(enterTab.txt(row)->text(), QStringLiteral("--"));
        EXPECT_EQ(enterTab.txt(row)->maxLength(), 2);
    }
    QTest::mouseClick(enterTab.cmdOk(), Qt::LeftButton);
    // Six untouched boxes give six 0,6 pairs, the same pair the muted string gives at 722.
    EXPECT_EQ(code, QStringLiteral("0,6,0,6,0,6,0,6,0,6,0,6"));
    EXPECT_EQ(enterTab.result(), QDialog::Accepted);
}

} // namespace
} // namespace fretlore::test
