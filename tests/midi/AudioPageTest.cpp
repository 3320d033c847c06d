/*
 * Drives the device chooser's audio page from start to finish. Each test fills the settings store,
 * opens the chooser from a ctlMIDI control and acts on the page from inside the chooser's modal
 * loop. It then checks what was saved, which options reached the recording synthesizer and which
 * device is open. The fixture installs an in-memory settings store for its lifetime and writes two
 * files: one that starts like a RIFF SoundFont, and one of plain text named .sf2.
 */
#include "MidiTestSupport.h"
#include "midi/qt/AudioSettingsPage.h"
#include "midi/qt/ctlMIDI.h"
#include "midi/qt/frmMaint.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace fretlore::test {
namespace {

// The device chooser's audio page, over a recording synthesizer and one recording port.
class AudioPageTest : public ::testing::Test {
protected:
    // clock is declared before synth and ports, so it is already constructed when they take its
    // address; members initialise in declaration order, not the order written here.
    AudioPageTest() : synth({"Built-in"}, &clock), ports({"Port A"}, &clock) {
        InstallSettings(&settings);
        // The length 12 is needed because the bytes contain zeros; built from the literal alone,
        // the string would end after "RIFF" and one more byte.
        WriteWholeFile(folder.Path() / "Nylon.sf2", std::string("RIFF\x04\0\0\0sfbk", 12));
        WriteWholeFile(folder.Path() / "chords.sf2", "C G Am F\r\n");
    }
    // Uninstalls the store so that no later test reads this fixture's settings after it is
    // destroyed.
    ~AudioPageTest() override { InstallSettings(nullptr); }

    // A missing child marks the test failed with the name it looked for, and the caller receives
    // null.
    template <typename T> static T* Find(QWidget& parent, const char* name) {
        T* found = parent.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Opens the device chooser, turns to its audio page and runs `act`, which closes the
    // chooser (a chooser left open is cancelled, so a failing test never hangs).
    void OnAudioPage(ctlMIDI& control, const std::function<void(frmMaint&)>& act) {
        // The timer is queued before the click because the click opens the chooser modally and
        // does not return until it closes. The zero-delay callback therefore runs inside the
        // chooser's own event loop. An ASSERT that fails inside act only returns from act, and a
        // chooser still shown is then rejected.
        QTimer::singleShot(0, [act] {
            auto* chooser = qobject_cast<frmMaint*>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            QTest::mouseClick(Find<QPushButton>(*chooser, "btnAudio"), Qt::LeftButton);
            act(*chooser);
            if (chooser->isVisible()) {
                chooser->reject();
            }
        });
        QTest::mouseClick(control.findChild<QToolButton*>(QStringLiteral("cmdDevices")),
                          Qt::LeftButton);
        control.WaitForDevice();
    }

    // Items are matched by their data, the stored setting value such as "alsa", not by the text
    // shown. A missing value fails the test and leaves the selection unchanged.
    static void Choose(frmMaint& chooser, const char* box, const char* value) {
        QComboBox* combo = Find<QComboBox>(chooser, box);
        const int index = combo->findData(QLatin1String(value));
        ASSERT_GE(index, 0) << value;
        combo->setCurrentIndex(index);
    }

    std::string SoundFont(const char* name) const { return folder.Str() + name; }

    // folder is the first member, so its path is ready in the constructor body where the two files
    // are written.
    TempFolder folder;
    ScriptedPrompter prompter;
    MemorySettingsStore settings;
    SleepingClock clock;
    RecordingBackend synth;
    RecordingBackend ports;
    ScopedMidiDevices devices{&synth, &ports};
};

TEST_F(AudioPageTest, ShowsTheSavedSettingsAndCancelKeepsThem) {
    settings.SetText("AudioDriver", "jack");
    settings.SetText("AudioDevice", "Gone9");
    settings.SetText("AudioBufferSize", "512");
    settings.SetText("SoundFont", SoundFont("Nylon.sf2"));
    ctlMIDI control;
    ASSERT_TRUE(MIDI_OUT::OpenDevice(0).Ok());
    OnAudioPage(control, [&](frmMaint& chooser) {
        EXPECT_TRUE(chooser.AudioPageShown());
        EXPECT_FALSE(Find<QListWidget>(chooser, "lst")->isVisible());
        EXPECT_EQ(Find<QLabel>(chooser, "lblCaption")->text(), QStringLiteral(" Audio Settings:"));
        // The box shows a label for the stored value, so "jack" appears as "JACK".
        EXPECT_EQ(Find<QComboBox>(chooser, "cboAudioDriver")->currentText(),
                  QStringLiteral("JACK"));
        // A card that is not plugged in stays chosen; it only matters when the sound goes to ALSA.
        QComboBox* card = Find<QComboBox>(chooser, "cboAudioDevice");
        EXPECT_EQ(card->currentText(), QStringLiteral("Gone9 (not connected)"));
        EXPECT_FALSE(card->isEnabled());
        EXPECT_EQ(Find<QComboBox>(chooser, "cboAudioBuffer")->currentText(),
                  QStringLiteral("512 frames"));
        EXPECT_EQ(Find<QLineEdit>(chooser, "txtSoundFont")->text().toStdString(),
                  SoundFont("Nylon.sf2"));
        // Every visible widget that can take focus must carry an accessible name; a failure names
        // the widget.
        for (QWidget* control : chooser.findChildren<QWidget*>()) {
            if (control->focusPolicy() != Qt::NoFocus && control->isVisible()) {
                EXPECT_FALSE(control->accessibleName().isEmpty())
                    << control->objectName().toStdString();
            }
        }

        // These changes exist only on the page, so the checks after the chooser closes show that
        // cancelling discards them.
        Choose(chooser, "cboAudioDriver", "alsa");
        Choose(chooser, "cboAudioBuffer", "64");
        QTest::keyClick(&chooser, Qt::Key_Escape); // Cancel from the keyboard
        EXPECT_FALSE(chooser.isVisible());
    });
    EXPECT_EQ(settings.GetText("AudioDriver", ""), "jack");
    EXPECT_EQ(settings.GetText("AudioBufferSize", ""), "512");
    EXPECT_EQ(settings.GetText("AudioDevice", ""), "Gone9");
    // Cancel hands no options to the synthesizer, and device 0, opened before the chooser, stays
    // the open one.
    EXPECT_EQ(synth.SynthOptionsHanded(), 0);
    EXPECT_TRUE(ports.IsOpen()); // the port that played before plays on
    EXPECT_EQ(MIDI_OUT::OpenDeviceId(), 0);
}

// A file that is no SoundFont is turned down with its name and reason, whether picked or typed,
// and nothing is saved.
TEST_F(AudioPageTest, FileThatIsNoSoundFontIsRefusedAndNothingSaved) {
    ctlMIDI control;
    OnAudioPage(control, [&](frmMaint& chooser) {
        QLineEdit* soundFont = Find<QLineEdit>(chooser, "txtSoundFont");
        // Replaces the file dialog with a function returning the text file, so the browse button
        // needs no user.
        chooser.AudioPage()->pickSoundFont = [&](QWidget*) {
            return QString::fromStdString(SoundFont("chords.sf2"));
        };
        QTest::mouseClick(Find<QPushButton>(chooser, "btnBrowseSoundFont"), Qt::LeftButton);
        EXPECT_EQ(soundFont->text(), QString());
        ASSERT_EQ(prompter.shown.size(), 1u);

        Choose(chooser, "cboAudioDriver", "alsa");
        soundFont->setText(QString::fromStdString(SoundFont("chords.sf2")));
        QTest::mouseClick(Find<QPushButton>(chooser, "btnOk"), Qt::LeftButton);
        EXPECT_TRUE(chooser.isVisible()); // the guitarist can put it right
        QTest::mouseClick(Find<QPushButton>(chooser, "btnTestChord"), Qt::LeftButton);
        QTest::mouseClick(Find<QPushButton>(chooser, "btnCancel"), Qt::LeftButton);
    });
    // Three messages appear because the browse pick, Ok and the test chord each check the file on
    // their own and refuse it.
    ASSERT_EQ(prompter.shown.size(), 3u);
    for (const ScriptedPrompter::Shown& shown : prompter.shown) {
        EXPECT_EQ(shown.text, "The SoundFont file \"" + SoundFont("chords.sf2") +
                                  "\" cannot be used: it is not a SoundFont (an .sf2 or .sf3 "
                                  "file of instrument sounds).");
        EXPECT_EQ(shown.icon, MessageIcon::Exclamation);
    }
    // Even the driver changed to alsa stays unsaved, since Ok was refused and Cancel closed the
    // chooser.
    EXPECT_EQ(settings.GetText("AudioDriver", "unset"), "unset");
    EXPECT_EQ(settings.GetText("SoundFont", "unset"), "unset");
    EXPECT_EQ(synth.SynthOptionsHanded(), 0);
    EXPECT_TRUE(synth.Messages().empty());
}

TEST_F(AudioPageTest, OkSavesTheSettingsAndReopensTheDeviceWithThem) {
    ctlMIDI control;
    OnAudioPage(control, [&](frmMaint& chooser) {
        chooser.AudioPage()->pickSoundFont = [&](QWidget*) {
            return QString::fromStdString(SoundFont("Nylon.sf2"));
        };
        QTest::mouseClick(Find<QPushButton>(chooser, "btnBrowseSoundFont"), Qt::LeftButton);
        Choose(chooser, "cboAudioDriver", "alsa");
        Choose(chooser, "cboAudioBuffer", "256");
        EXPECT_TRUE(Find<QComboBox>(chooser, "cboAudioDevice")->isEnabled());
        QTest::mouseClick(Find<QPushButton>(chooser, "btnOk"), Qt::LeftButton);
    });
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(settings.GetText("AudioDriver", ""), "alsa");
    // No card was picked, so the device is saved as Automatic and handed to the synthesizer as an
    // empty device name.
    EXPECT_EQ(settings.GetText("AudioDevice", ""), "Automatic");
    EXPECT_EQ(settings.GetText("AudioBufferSize", ""), "256");
    EXPECT_EQ(settings.GetText("SoundFont", ""), SoundFont("Nylon.sf2"));
    EXPECT_EQ(synth.SynthOptionsHanded(), 1);
    EXPECT_EQ(synth.LastSynthOptions().audioDrivers, std::vector<std::string>{"alsa"});
    EXPECT_EQ(synth.LastSynthOptions().periodSize, 256);
    EXPECT_EQ(synth.LastSynthOptions().audioDevice, "");
    EXPECT_EQ(synth.LastSynthOptions().chosenSoundFont, SoundFont("Nylon.sf2"));
    EXPECT_TRUE(synth.IsOpen()); // the built-in synthesizer, first in the list, opened again
    EXPECT_EQ(MIDI_OUT::OpenDeviceId(), kSynthesizerDevice);

    // Automatic clears the chosen SoundFont.
    OnAudioPage(control, [&](frmMaint& chooser) {
        QTest::mouseClick(Find<QPushButton>(chooser, "btnAutomaticSoundFont"), Qt::LeftButton);
        QTest::mouseClick(Find<QPushButton>(chooser, "btnOk"), Qt::LeftButton);
    });
    // Automatic saves an empty path rather than removing the setting, so the "unset" default is
    // not returned.
    EXPECT_EQ(settings.GetText("SoundFont", "unset"), "");
    EXPECT_EQ(synth.LastSynthOptions().chosenSoundFont, "");
}

// The test chord sounds an open C major through the synthesizer opened with the page's
// settings; Cancel then leaves the saved settings and the device the guitarist had.
TEST_F(AudioPageTest, TestChordPlaysOpenCMajorWithThePageSettings) {
    ctlMIDI control;
    // Device 0 is opened before the chooser so that the test can show it comes back after Cancel.
    ASSERT_TRUE(MIDI_OUT::OpenDevice(0).Ok());
    OnAudioPage(control, [&](frmMaint& chooser) {
        Choose(chooser, "cboAudioBuffer", "1024");
        QTest::mouseClick(Find<QPushButton>(chooser, "btnTestChord"), Qt::LeftButton);
        // Waits up to five seconds for the five notes, since they may arrive after the click
        // returns.
        EXPECT_TRUE(QTest::qWaitFor([&] { return synth.NotesStruck().size() == 5; }, 5000));
        // In standard MIDI numbering these are C, E, G, C and E, rising from the C an octave below
        // middle C.
        EXPECT_EQ(synth.NotesStruck(), (std::vector<int>{48, 52, 55, 60, 64}));
        ASSERT_GE(synth.Messages().size(), 2u);
        EXPECT_EQ(synth.Messages()[0].message, Packed(0xB0, 0, 0)); // the player's instrument
        EXPECT_EQ(synth.Messages()[1].message, Packed(0xC0, 25, 0));
        // The test chord opened the synthesizer with the page's unsaved 1024-frame buffer.
        EXPECT_EQ(synth.LastSynthOptions().periodSize, 1024);
        QTest::mouseClick(Find<QPushButton>(chooser, "btnCancel"), Qt::LeftButton);
    });
    EXPECT_FALSE(synth.IsOpen());
    EXPECT_EQ(synth.Messages().back().message, Packed(0xBF, 123, 0)); // silenced on closing
    // Reopening after Cancel uses the saved settings, where the buffer is Automatic and reads as a
    // period of 0.
    EXPECT_EQ(synth.LastSynthOptions().periodSize, 0);                // the saved Automatic again
    EXPECT_EQ(settings.GetText("AudioBufferSize", "unset"), "unset");
    EXPECT_TRUE(ports.IsOpen());
}

} // namespace
} // namespace fretlore::test
