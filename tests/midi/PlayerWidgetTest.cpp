/*
 * Drives the ctlMIDI player strip against two RecordingBackend devices, a built-in synthesizer and
 * one port, which ScopedMidiDevices installs for each test, with settings kept in a
 * MemorySettingsStore. Each test builds a control and acts on it by calling its methods or
 * clicking its tool buttons. It then checks the buttons, labels and tool tips, the messages each
 * backend recorded and the text left in the store. Choosers open modally from a click, so
 * WhenChooserShows must be called before the click: its zero-delay timer fires inside the
 * chooser's own event loop, works on the list and presses OK, which lets the click return.
 */
#include "MidiTestSupport.h"
#include "midi/InstrumentList.h"
#include "midi/qt/DeviceErrorBox.h"
#include "midi/qt/ctlMIDI.h"
#include "midi/qt/frmMaint.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>

namespace fretlore::test {
namespace {

// The player control over a recording synthesizer and one recording port.
class PlayerWidgetTest : public ::testing::Test {
protected:
    // The synthesizer backend is listed first and the port second. Settings are installed before
    // any test builds a control, because a new control reads the store.
    PlayerWidgetTest() : synth({"Built-in"}, &clock), ports({"Port A"}, &clock) {
        InstallSettings(&settings);
    }
    // The store is a member destroyed after this body runs, so it is uninstalled here first.
    ~PlayerWidgetTest() override { InstallSettings(nullptr); }

    // Finds a tool button by object name and returns null if the strip has none, which the tips
    // test asserts against before using it.
    QToolButton* Button(ctlMIDI& control, const char* name) {
        return control.findChild<QToolButton*>(QLatin1String(name));
    }

    // Runs `act` on the chooser once it is showing modally, then clicks the chooser's button.
    void WhenChooserShows(const std::function<void(frmMaint&, QListWidget&)>& act) {
        // A zero-delay single shot fires on the next pass of an event loop, which is the chooser's
        // modal loop once the click has opened it. The lambda copies `act` because it runs after
        // this method has returned.
        QTimer::singleShot(0, [act] {
            auto* chooser = qobject_cast<frmMaint*>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            act(*chooser, *chooser->findChild<QListWidget*>(QStringLiteral("lst")));
            // Pressing OK ends the modal loop, so the test's click returns and its checks run
            // against what the chooser decided.
            QTest::mouseClick(chooser->findChild<QPushButton*>(QStringLiteral("btnOk")),
                              Qt::LeftButton);
        });
    }

    // Records modal prompts; tests check that `shown` stays empty to prove that device failures
    // are reported without a blocking dialog.
    ScriptedPrompter prompter;
    MemorySettingsStore settings;
    SleepingClock clock; // only stamps the recordings
    RecordingBackend synth;
    RecordingBackend ports;
    // Declared last, so it is built after both backends it points to and destroyed before them.
    ScopedMidiDevices devices{&synth, &ports};
};

// Each row stores a tempo text, or none, and builds a fresh control that must show the tempo and
// derive its note delay from it. 9 gives 0.012 s, while the missing value, the out-of-range 12 and
// the non-number all fall back to 5 and 0.24 s.
TEST_F(PlayerWidgetTest, TempoFromTheStoreOrFive) {
    struct Row {
        const char* stored;
        const char* label;
        double delay;
    };
    for (const Row row : {Row{nullptr, "5", 0.24}, Row{"9", "9", 0.012}, Row{"12", "5", 0.24},
                          Row{"fast", "5", 0.24}}) {
        // Stored values carry over to later rows, so only the first row runs with nothing stored.
        if (row.stored != nullptr) {
            settings.SetText("Tempo", row.stored);
        }
        ctlMIDI control;
        EXPECT_EQ(control.findChild<QLabel*>(QStringLiteral("lblTempo"))->text(),
                  QLatin1String(row.label));
        EXPECT_DOUBLE_EQ(control.NoteDelay(), row.delay);
    }
    ctlMIDI control;
    // Moving the scroll bar updates the label and the delay at once and writes the new tempo back
    // to the store.
    control.findChild<QScrollBar*>(QStringLiteral("hsbTempo"))->setValue(7);
    EXPECT_EQ(control.findChild<QLabel*>(QStringLiteral("lblTempo"))->text(), QStringLiteral("7"));
    EXPECT_DOUBLE_EQ(control.NoteDelay(), 0.072);
    EXPECT_EQ(settings.GetText("Tempo", ""), "7");
}

// Checks the strip's fixed size, each button's tip and drawn icon, how PlayButtons gates Play and
// Stop, that Play emits OnPlay, and how InitDev fills a device list.
TEST_F(PlayerWidgetTest, ButtonsTheirTipsAndStates) {
    ctlMIDI control;
    control.resize(500, 500);
    EXPECT_EQ(control.size(), QSize(123, 26)); // 1850 x 390 twips whatever it is given
    const std::pair<const char*, const char*> tips[] = {{"cmdDevices", "MIDI Devices"},
                                                        {"cmdSound", "Instrument Select"},
                                                        {"cmdStrum", "Strum Pattern"},
                                                        {"cmdStop", "Stop"},
                                                        {"cmdPlay", "Play"}};
    for (const auto& [name, tip] : tips) {
        ASSERT_NE(Button(control, name), nullptr) << name;
        EXPECT_EQ(Button(control, name)->toolTip(), QLatin1String(tip));
        // The strip's pictures are its own, drawn whatever icon theme the desktop has.
        const QImage picture = Button(control, name)->icon().pixmap(16, 16).toImage();
        // A 16 by 16 pixmap counts as drawn if any pixel is more than half opaque; both loops stop
        // at the first such pixel.
        bool inked = false;
        for (int y = 0; y < picture.height() && !inked; ++y) {
            for (int x = 0; x < picture.width() && !inked; ++x) {
                inked = qAlpha(picture.pixel(x, y)) > 128;
            }
        }
        EXPECT_TRUE(inked) << name;
    }
    // The argument picks the button state: 1 leaves only Stop enabled, 2 disables both, 7 leaves
    // Stop disabled, and 0 enables only Play.
    control.PlayButtons(1);
    EXPECT_FALSE(Button(control, "cmdPlay")->isEnabled());
    EXPECT_TRUE(Button(control, "cmdStop")->isEnabled());
    control.PlayButtons(2);
    EXPECT_FALSE(Button(control, "cmdPlay")->isEnabled());
    EXPECT_FALSE(Button(control, "cmdStop")->isEnabled());
    control.PlayButtons(7);
    EXPECT_FALSE(Button(control, "cmdStop")->isEnabled());
    control.PlayButtons(0);
    EXPECT_TRUE(Button(control, "cmdPlay")->isEnabled());
    EXPECT_FALSE(Button(control, "cmdStop")->isEnabled());
    // Turning the device buttons off disables the strum chooser's button as well.
    control.EnableDeviceButtons(false);
    EXPECT_FALSE(Button(control, "cmdStrum")->isEnabled());

    int plays = 0;
    QObject::connect(&control, &ctlMIDI::OnPlay, [&] { ++plays; });
    QTest::mouseClick(Button(control, "cmdPlay"), Qt::LeftButton);
    EXPECT_EQ(plays, 1);

    QListWidget list;
    // InitDev lists both backends, selects the first row and stores each row's device id under
    // Qt::UserRole. The port, second in the list, has id 0, the id under which it opens in the
    // chooser test.
    EXPECT_TRUE(control.InitDev(&list));
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.currentRow(), 0);
    EXPECT_EQ(list.item(1)->data(Qt::UserRole).toInt(), 0);
}

// On the virtual clock, which moves only when the player waits: Stop pressed during the first
// wait must end the playing without the clock moving on.
TEST_F(PlayerWidgetTest, StopCutsTheWaitShortAtOnce) {
    settings.SetText("Tempo", "1"); // 0.96 s a step: a six-string strum takes over 7 s
    settings.SetText("Strum", "0");
    // Passed to the control so that each of its waits calls onWait, which gives the test a hook
    // inside the playing loop.
    VirtualClock playerClock;
    ctlMIDI control(nullptr, &playerClock);
    // Device -1 is the built-in synthesizer, so struck notes show up in `synth`.
    ASSERT_TRUE(MIDI_OUT::OpenDevice(-1).Ok());
    control.PlayButtons(1);
    int waits = 0;
    // Only the first wait clicks; any later waits pass untouched.
    playerClock.onWait = [&] {
        if (++waits == 1) {
            QTest::mouseClick(Button(control, "cmdStop"), Qt::LeftButton);
        }
    };
    int stops = 0;
    QObject::connect(&control, &ctlMIDI::OnStop, [&] { ++stops; });
    const PlayerTime start = playerClock.Now();
    // PlayChord returns only when playing ends, so the clock's advance measures how far the player
    // got.
    control.PlayChord(QStringLiteral("40~45~50~55~59~64"));
    const PlayerTime took = playerClock.Now() - start;
    EXPECT_LT(took, std::chrono::milliseconds(900)); // well before the second string
    EXPECT_EQ(synth.NotesStruck(), std::vector<int>{40});
    EXPECT_EQ(stops, 1);
    // Stop is reported once through OnStop, and the request does not linger after playing ends.
    EXPECT_FALSE(control.StopRequested());
}

// The device chooser must close the open device while it shows, open the device of the chosen row,
// remember that row under "Dev" and hand focus back to the neck.
TEST_F(PlayerWidgetTest, DeviceChooserOpensTheChosenDevice) {
    ctlMIDI control;
    ASSERT_TRUE(MIDI_OUT::OpenDevice(-1).Ok());
    int neckFocus = 0;
    QObject::connect(&control, &ctlMIDI::OnNeckFocus, [&] { ++neckFocus; });
    WhenChooserShows([&](frmMaint& chooser, QListWidget& list) {
        EXPECT_FALSE(MIDI_OUT::IsDeviceOpen()); // nothing open while the list shows
        EXPECT_EQ(chooser.findChild<QLabel*>(QStringLiteral("lblCaption"))->text(),
                  QStringLiteral(" Device List:"));
        EXPECT_FALSE(chooser.findChild<QPushButton*>(QStringLiteral("btnPreview"))->isVisible());
        ASSERT_EQ(list.count(), 2);
        EXPECT_EQ(list.currentRow(), 0); // "Dev" defaults to the first entry
        // Row 1 is the port, which opens as device id 0, as InitDev's row data showed.
        list.setCurrentRow(1);
    });
    QTest::mouseClick(Button(control, "cmdDevices"), Qt::LeftButton);
    // The chosen device's opening is complete once WaitForDevice returns.
    control.WaitForDevice();
    EXPECT_EQ(neckFocus, 1);
    EXPECT_TRUE(ports.IsOpen());
    EXPECT_EQ(MIDI_OUT::OpenDeviceId(), 0);
    // The store keeps the list row, 1, and not the device id, 0.
    EXPECT_EQ(settings.GetText("Dev", ""), "1");
    EXPECT_EQ(control.Chooser(), nullptr);
    EXPECT_TRUE(ports.Messages().empty()); // the new device keeps its own instrument

    // A stored position the list no longer has selects nothing; OK then opens nothing.
    settings.SetText("Dev", "5");
    WhenChooserShows([](frmMaint&, QListWidget& list) { EXPECT_EQ(list.currentRow(), -1); });
    QTest::mouseClick(Button(control, "cmdDevices"), Qt::LeftButton);
    // OK with no row selected closes the chooser without opening anything, keeps the stored row
    // and raises no prompt.
    EXPECT_FALSE(MIDI_OUT::IsDeviceOpen());
    EXPECT_EQ(settings.GetText("Dev", ""), "5");
    EXPECT_TRUE(prompter.shown.empty());
}

// A device that fails is named with its cause in one notice beside the window, which stops
// nothing, and in the Play button's tool tip; choosing again reuses the notice.
TEST_F(PlayerWidgetTest, DeviceThatFailsIsNamedInOneNoticeAndThePlayTip) {
    ctlMIDI control;
    // Every open of the port fails from here on, so both chooser passes end with no device.
    ports.failOpen = true;
    for (int attempt = 0; attempt < 2; ++attempt) {
        WhenChooserShows([](frmMaint&, QListWidget& list) { list.setCurrentRow(1); });
        QTest::mouseClick(Button(control, "cmdDevices"), Qt::LeftButton);
        control.WaitForDevice();
    }
    EXPECT_FALSE(MIDI_OUT::IsDeviceOpen());
    EXPECT_TRUE(prompter.shown.empty()); // nothing modal
    const QList<QMessageBox*> notices = control.findChildren<QMessageBox*>();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0]->windowTitle(), QStringLiteral("MIDI Device Error"));
    EXPECT_FALSE(notices[0]->isModal());
    EXPECT_TRUE(notices[0]->isVisible());
    EXPECT_EQ(notices[0]->text().toStdString(),
              "Port A cannot sound: the device is busy: another program is using it.\n\nChords, "
              "scales and charts still play without sound. Choose another device with the MIDI "
              "Devices button.");
    // Play stays enabled and carries the failure in its tip, because chords still play without
    // sound.
    EXPECT_EQ(Button(control, "cmdPlay")->toolTip().toStdString(),
              "Play - no sound: Port A: the device is busy: another program is using it");
    EXPECT_TRUE(Button(control, "cmdPlay")->isEnabled());

    // "Don't show this again" is remembered; a device the guitarist chooses is still answered.
    notices[0]->checkBox()->setChecked(true);
    // Ticking the box writes the preference at once, before the notice closes.
    EXPECT_EQ(settings.GetText("HideDeviceError", ""), "True");
    notices[0]->close();
    // Flushes deferred deletions so the closed notice has left findChildren before the next
    // checks.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A direct open that fails now shows no notice because the stored preference hides it, while
    // the chooser path below still shows one.
    control.OpenDevice(0);
    control.WaitForDevice();
    EXPECT_TRUE(control.findChildren<QMessageBox*>().empty());
    WhenChooserShows([](frmMaint&, QListWidget& list) { list.setCurrentRow(1); });
    QTest::mouseClick(Button(control, "cmdDevices"), Qt::LeftButton);
    control.WaitForDevice();
    EXPECT_EQ(control.findChildren<QMessageBox*>().size(), 1);

    // A device that opens clears the reason.
    ports.failOpen = false;
    control.OpenDevice(0);
    control.WaitForDevice();
    EXPECT_TRUE(ports.IsOpen());
    // After a successful open the tip is plain again, and PlayButtons(2) gives it a wording of its
    // own.
    EXPECT_EQ(Button(control, "cmdPlay")->toolTip(), QStringLiteral("Play"));
    control.PlayButtons(2);
    EXPECT_EQ(Button(control, "cmdPlay")->toolTip(), QStringLiteral("Play (nothing to play)"));

    // Opening the chooser closes the open device; a device that fails to close says so too.
    ports.failClose = true;
    // Row -1 selects nothing, so this pass only closes the open port.
    WhenChooserShows([](frmMaint&, QListWidget& list) { list.setCurrentRow(-1); });
    QTest::mouseClick(Button(control, "cmdDevices"), Qt::LeftButton);
    EXPECT_FALSE(MIDI_OUT::IsDeviceOpen());
    const QList<QMessageBox*> closing = control.findChildren<QMessageBox*>();
    // There is still one notice, now carrying the closing failure instead of the open failure.
    ASSERT_EQ(closing.size(), 1);
    EXPECT_EQ(closing[0]->text().toStdString(), "Port A reported a failure on closing.");
    EXPECT_TRUE(prompter.shown.empty());
}

// Moving the selection in the instrument chooser must send a program change at once, the preview
// button must sound a chord while held and silence it on release, and OK must keep the choice.
TEST_F(PlayerWidgetTest, InstrumentChooserSwitchesAtOnceAndPreviews) {
    ScopedDataDir dataDir;
    // The chooser lists instruments from this file, so the control is pointed at it before the
    // click.
    ASSERT_TRUE(WriteInstrumentList(InstrumentListPath()));
    ctlMIDI control;
    control.SetMidiFile(QString::fromStdString(InstrumentListPath()));
    ASSERT_TRUE(MIDI_OUT::OpenDevice(-1).Ok());
    // Set before the chooser opens so the preview chord uses it.
    control.SetTune(4);
    // Clears what opening the synthesizer sent, so the counts below start from the chooser.
    synth.ClearMessages();
    WhenChooserShows([&](frmMaint& chooser, QListWidget& list) {
        ASSERT_EQ(list.count(), 128);
        EXPECT_EQ(list.currentRow(), 25); // the control's instrument
        const std::size_t opened = synth.Messages().size();
        EXPECT_EQ(opened, 32u); // silence only: the first selection sends no instrument
        // Each change of selection sends two messages, ending in a program change, status 0xC0, to
        // instrument 26.
        list.setCurrentRow(26);
        ASSERT_EQ(synth.Messages().size(), opened + 2);
        EXPECT_EQ(synth.Messages().back().message, Packed(0xC0, 26, 0));

        auto* preview = chooser.findChild<QPushButton*>(QStringLiteral("btnPreview"));
        EXPECT_TRUE(preview->isVisible());
        // The preview sounds while pressed; on release it sends controller 123, all notes off,
        // with status 0xBF.
        QTest::mousePress(preview, Qt::LeftButton);
        EXPECT_EQ(synth.NotesStruck(), (std::vector<int>{46, 53, 58, 62, 65})); // A major, tuned up
        QTest::mouseRelease(preview, Qt::LeftButton);
        EXPECT_EQ(synth.Messages().back().message, Packed(0xBF, 123, 0));
    });
    QTest::mouseClick(Button(control, "cmdSound"), Qt::LeftButton);
    // OK keeps the instrument that was already sent and stores it as LastSound.
    EXPECT_EQ(control.Sound(), 26);
    EXPECT_EQ(settings.GetText("LastSound", ""), "26");
}

// The instrument switched on the device or taken from it is the player's and is remembered.
TEST_F(PlayerWidgetTest, InstrumentIsRemembered) {
    ctlMIDI control;
    ASSERT_TRUE(MIDI_OUT::OpenDevice(-1).Ok());
    synth.ClearMessages();
    // SetSound sends the program change itself and stores the number.
    control.SetSound(30);
    ASSERT_FALSE(synth.Messages().empty());
    EXPECT_EQ(synth.Messages().back().message, Packed(0xC0, 30, 0));
    EXPECT_EQ(control.Sound(), 30);
    EXPECT_EQ(settings.GetText("LastSound", ""), "30");

    synth.ClearMessages();
    control.TakeSound(12); // already sent by the chooser
    EXPECT_TRUE(synth.Messages().empty());
    EXPECT_EQ(control.Sound(), 12);
    EXPECT_EQ(settings.GetText("LastSound", ""), "12");
}

// With nothing stored the strum list starts on row 3, and each entry's text puts a backslash
// between its two directions.
TEST_F(PlayerWidgetTest, StrumChooserStoresThePattern) {
    ctlMIDI control;
    ASSERT_TRUE(MIDI_OUT::OpenDevice(-1).Ok());
    WhenChooserShows([](frmMaint&, QListWidget& list) {
        ASSERT_EQ(list.count(), 7);
        EXPECT_EQ(list.currentRow(), 3);
        EXPECT_EQ(list.item(2)->text(), QStringLiteral("Low To High\\High To Low"));
        list.setCurrentRow(6);
    });
    QTest::mouseClick(Button(control, "cmdStrum"), Qt::LeftButton);
    // OK stores the chosen row and hands it to the player without sending anything to the device.
    EXPECT_EQ(settings.GetText("Strum", ""), "6");
    EXPECT_EQ(control.Player().Strum(), 6);
    EXPECT_TRUE(synth.Messages().empty()); // choosing a strum does not silence
}

// With no instrument file the chooser lists nothing, and OK leaves the instrument at 25, the row
// the chooser selected in the instrument test.
TEST_F(PlayerWidgetTest, MissingInstrumentFileGivesAnEmptyList) {
    ScopedDataDir dataDir;
    ctlMIDI control;
    control.SetMidiFile(QString::fromStdString(InstrumentListPath()));
    WhenChooserShows([](frmMaint&, QListWidget& list) { EXPECT_EQ(list.count(), 0); });
    QTest::mouseClick(Button(control, "cmdSound"), Qt::LeftButton);
    EXPECT_EQ(control.Sound(), 25);
}

} // namespace
} // namespace fretlore::test
