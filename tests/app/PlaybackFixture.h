#pragma once

#include "MainWindowFixture.h"
#include "app/MainController.h"
#include "app/controls/ctlDis.h"
#include "app/frmTabWindow.h"
#include "charts/ChartFolder.h"
#include "charts/qt/ctlChartControls.h"
#include "common/SettingsRegistry.h"
#include "midi/MidiPlayer.h"
#include "midi/qt/ctlMIDI.h"
#include "midi/qt/frmMaint.h"
#include "neck/NeckGeometry.h"
#include "neck/qt/ctlNeck.h"

#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <string>
#include <vector>

namespace fretlore::test {

inline constexpr int kNoteOn = 0x90;
inline constexpr int kControlChange = 0xB0;
inline constexpr int kProgramChange = 0xC0;
inline constexpr int kAllNotesOffController = 123;

// Playback at the fastest tempo, so a chart plays in a blink; no tip of the day in the way.
class PlaybackTest : public MainWindowTest {
protected:
    PlaybackTest() {
        settings::WriteInt(settings::kTempo, kMaxTempo);
        settings::WriteInt(settings::kTOD, 0);
    }

    QToolButton* PlayerButton(const char* name) const {
        return window_->Player()->findChild<QToolButton*>(QLatin1String(name));
    }
    void Play() { QTest::mouseClick(PlayerButton("cmdPlay"), Qt::LeftButton); }
    bool PlayEnabled() const { return PlayerButton("cmdPlay")->isEnabled(); }
    bool StopEnabled() const { return PlayerButton("cmdStop")->isEnabled(); }

    QString Line(int line) const {
        return window_->findChild<ctlDis*>(QStringLiteral("Display"))->Display(line);
    }
    QString ChartLabel() const {
        return window_->findChild<QLabel*>(QStringLiteral("lblChart"))->text();
    }
    QListView& ChartItems() const { return *window_->TabWindowForm()->lstChartItems(); }
    int ChartItemCount() const { return ChartItems().model()->rowCount(); }
    QString ChartItemText(int row) const {
        return ChartItems().model()->index(row, 0).data().toString();
    }
    int ChartItemRow() const { return ChartItems().currentIndex().row(); }
    void SetChartItemRow(int row) {
        ChartItems().setCurrentIndex(ChartItems().model()->index(row, 0));
    }

    std::vector<int> NotesPlayed() const { return midi_.NotesStruck(); }
    // Each note once, lowest first: a strum may strike a string twice, a scale runs back down.
    static std::vector<int> Distinct(std::vector<int> notes) {
        std::sort(notes.begin(), notes.end());
        notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
        return notes;
    }
    // Plays what the fretboard shows: every note of it sounds and nothing else, and the window
    // is ready again after.
    void PlayAndExpectTheBoardsNotes() {
        midi_.ClearMessages();
        Play();
        EXPECT_EQ(Distinct(NotesPlayed()),
                  Distinct(NotesOfMidiCode(window_->Neck()->Board().MIDICode())));
        ExpectReady();
    }
    bool Silenced() const {
        for (const TimedMessage& message : midi_.Messages()) {
            if (message.Status() == kControlChange && message.Data1() == kAllNotesOffController) {
                return true;
            }
        }
        return false;
    }

    void ShowCm7() {
        Click(QStringLiteral("Key/cmdKey2"));
        Click(QStringLiteral("ChordExt/cmdExt10"));
    }

    // The window ready to play again: Play on, Stop off, lists and choosers enabled.
    void ExpectReady() const {
        EXPECT_FALSE(window_->Controller().Playing());
        EXPECT_TRUE(PlayEnabled());
        EXPECT_FALSE(StopEnabled());
        EXPECT_TRUE(ChartItems().isEnabled());
        EXPECT_TRUE(PlayerButton("cmdDevices")->isEnabled());
    }

    // Makes `name` the current chart through the chart manager, as the user would.
    void SelectChart(const QString& name) {
        Choose(window_->HiddenMenu(), QStringLiteral("Manage Charts"));
        window_->ChartControl()->SelectChart(name);
    }
    std::string ChartPath(const std::string& name) const {
        return charts::ChartFolder() + name + ".cht";
    }
};

// Answers the player's three choosers as the user would.
class ChooserTest : public PlaybackTest {
protected:
    using PlaybackTest::Choose; // menu items too
    // Clicks a chooser button and, once the chooser is up, picks `row` and presses OK.
    void Choose(const char* button, int row) {
        bool answered = false;
        QTimer::singleShot(0, window_.get(), [this, row, &answered] {
            frmMaint* chooser = window_->Player()->Chooser();
            ASSERT_NE(chooser, nullptr);
            chooser->findChild<QListWidget*>(QStringLiteral("lst"))->setCurrentRow(row);
            QTest::mouseClick(chooser->findChild<QPushButton*>(QStringLiteral("btnOk")),
                              Qt::LeftButton);
            answered = true;
        });
        QTest::mouseClick(PlayerButton(button), Qt::LeftButton);
        window_->Player()->WaitForDevice(); // a chosen device opens in the background
        EXPECT_TRUE(answered);
        EXPECT_EQ(window_->Player()->Chooser(), nullptr);
    }
};

// The chord generator, with frets clicked where the fretboard draws them.
class GeneratorTest : public PlaybackTest {
protected:
    void StartGenerator() {
        Start();
        Choose(window_->HiddenMenu(), QStringLiteral("Chord &Generator..."));
    }
    QStringList Matches() const {
        QStringList names;
        const auto* matches = window_->findChild<QListWidget*>(QStringLiteral("lstMatches"));
        for (int row = 0; row < matches->count(); ++row) {
            names << matches->item(row)->text();
        }
        return names;
    }
    // A release over a fret, found on the board's own geometry.
    void ClickFret(int stringNumber, int fret) {
        for (int y = 0; y < kNeckHeight; y += 10) {
            for (int x = 0; x < kNeckWidth; x += 10) {
                const ReleasePlace place =
                    PlaceOfRelease(static_cast<float>(x), static_cast<float>(y));
                if (place == ReleasePlace{ReleasePlace::Kind::Fret, stringNumber, fret}) {
                    emit window_->Neck()->MouseDown(static_cast<float>(x), static_cast<float>(y));
                    return;
                }
            }
        }
        FAIL() << "no place for string " << stringNumber << " fret " << fret;
    }
};

} // namespace fretlore::test
