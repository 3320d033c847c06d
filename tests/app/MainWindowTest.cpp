/*
 * Drives the main window through its buttons, menus and type combo box, then checks what each part
 * shows. That covers the mode label, the display's lines and titles, the position buttons, the
 * fretboard's codes, the tablature window and the settings written. Most tests use the fixture's
 * dictionaries, where only C m7 has voicings, so chord codes compare with kCm7First and
 * kCm7Second. The last test uses FreshDictionaries to check the program's own data.
 */
#include "MainWindowFixture.h"
#include "app/controls/ctlDis.h"
#include "app/controls/ctlPosition.h"
#include "app/frmTabWindow.h"
#include "common/SettingsRegistry.h"
#include "engine/clsCalculator.h"
#include "neck/Tablature.h"
#include "neck/qt/ctlNeck.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace fretlore::test {
namespace {

QString Line(frmMain& window, int line) {
    return window.findChild<ctlDis*>(QStringLiteral("Display"))->Display(line);
}

QString Title(frmMain& window, int line) {
    return window.findChild<ctlDis*>(QStringLiteral("Display"))->DisplayTitle(line);
}

TEST_F(MainWindowTest, OpensAtItsSizeInChordModeWithTheTipOfTheDay) {
    frmMain& window = Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.size(), QSize(298, 475));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lblMode"))->text(),
              QStringLiteral("Chord Dictionary"));
    EXPECT_EQ(Title(window, 1), QStringLiteral("Chord:"));
    EXPECT_EQ(Line(window, 3), QStringLiteral("Select a key..."));
    EXPECT_TRUE(Item(window.HiddenMenu(), QStringLiteral("Chord Dictionary"))->isChecked());
    EXPECT_TRUE(window.TabWindowForm()->isVisible());
    // The tip window is the only dialog opened at start, and the fixture's runner closes it at
    // once.
    EXPECT_EQ(modalWindows_, QStringList{QStringLiteral("frmTips")});
    EXPECT_EQ(settings::Int(settings::kFirst), 1);
}

TEST_F(MainWindowTest, NoTipOfTheDayWhenItWasTurnedOff) {
    // Turning the tip off must happen before Start, since the tip is shown during the first
    // activation; the Help menu still opens it afterwards.
    settings::WriteInt(settings::kTOD, 0);
    Start();
    EXPECT_TRUE(modalWindows_.isEmpty());
    Choose(window_->HelpMenu(), QStringLiteral("&Tip Of The Day..."));
    EXPECT_EQ(modalWindows_, QStringList{QStringLiteral("frmTips")});
}

TEST_F(MainWindowTest, TypicalRequestShowsTheChordEverywhere) {
    frmMain& window = Start();
    // cmdKey2 is C, matching C's keypad number 2 in the key table.
    Click(QStringLiteral("Key/cmdKey2"));
    EXPECT_EQ(window.Controller().CurrentKey(), QStringLiteral("C"));
    EXPECT_EQ(Line(window, 3), QStringLiteral("Select an extension..."));
    Click(QStringLiteral("ChordExt/cmdExt10"));

    EXPECT_EQ(Line(window, 1), QStringLiteral("C m7"));
    EXPECT_EQ(Line(window, 2), QStringLiteral("1-b3-5-b7"));
    EXPECT_EQ(Line(window, 3), QStringLiteral("C-Eb-G-Bb"));
    // Two voicings enable exactly the first two position buttons, and the current one is shown in
    // bold.
    EXPECT_TRUE(Button(QStringLiteral("Pos/cmdF0"))->isEnabled());
    EXPECT_TRUE(Button(QStringLiteral("Pos/cmdF1"))->isEnabled());
    EXPECT_FALSE(Button(QStringLiteral("Pos/cmdF2"))->isEnabled());
    EXPECT_TRUE(Button(QStringLiteral("Pos/cmdF0"))->font().bold());
    EXPECT_EQ(window.Neck()->Board().ChordCode(), kCm7First);
    // x-3-5-3-4-3 in MIDI: A string 45+3 is 48, D string 50+5 is 55, G 55+3 is 58, B 59+4 is 63
    // and e 64+3 is 67.
    EXPECT_EQ(window.Neck()->Board().MIDICode(), "48~55~58~63~67");
    EXPECT_EQ(window.TabWindowForm()->TabText(), QString::fromStdString(ChordTab(kCm7First)));

    Click(QStringLiteral("Pos/cmdF1"));
    EXPECT_EQ(window.Neck()->Board().ChordCode(), kCm7Second);
    EXPECT_TRUE(Button(QStringLiteral("Pos/cmdF1"))->font().bold());
}

TEST_F(MainWindowTest, AFamilyWithoutTheChordSaysNotAvailable) {
    frmMain& window = Start();
    Click(QStringLiteral("Key/cmdKey2"));
    Click(QStringLiteral("ChordExt/cmdExt10"));
    // The test dictionaries give voicings only in family 0, so family 2 has no C m7; the board
    // says so and the position buttons are disabled.
    window.findChild<QComboBox*>(QStringLiteral("cboType"))->setCurrentIndex(2);
    EXPECT_EQ(window.Neck()->Board().ChordCode(), "Not Available");
    EXPECT_FALSE(Button(QStringLiteral("Pos/cmdF0"))->isEnabled());
    EXPECT_TRUE(window.TabWindowForm()->TabText().contains(QStringLiteral("Not Available")));
}

TEST_F(MainWindowTest, ScaleModeOffersTheScalesOfACategory) {
    frmMain& window = Start();
    Choose(window.HiddenMenu(), QStringLiteral("Scale Dictionary"));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lblMode"))->text(),
              QStringLiteral("Scale Dictionary"));
    EXPECT_TRUE(window.findChild<QWidget*>(QStringLiteral("ScaleExt"))->isVisible());
    EXPECT_FALSE(window.findChild<QWidget*>(QStringLiteral("ChordExt"))->isVisible());
    EXPECT_EQ(Title(window, 2), QStringLiteral("Construction:"));
    EXPECT_FALSE(Item(window.HiddenMenu(), QStringLiteral("Chord Dictionary"))->isChecked());
    EXPECT_TRUE(window.TabWindowForm()->cmdButton()->isVisible());

    Click(QStringLiteral("Key/cmdKey2"));
    // In scale mode the type combo box picks a scale category, and its second button then holds
    // Harmonic Minor.
    window.findChild<QComboBox*>(QStringLiteral("cboType"))->setCurrentIndex(1);
    EXPECT_EQ(Button(QStringLiteral("ScaleExt/cmdExt1"))->text(), QStringLiteral("Harmonic Minor"));
    EXPECT_EQ(Line(window, 3), QStringLiteral("Select a scale type..."));
    Click(QStringLiteral("ScaleExt/cmdExt1"));
    EXPECT_EQ(Line(window, 1), QStringLiteral("C Harmonic Minor"));
    EXPECT_FALSE(window.Neck()->Board().ScaleCode().empty());
    EXPECT_EQ(window.TabWindowForm()->TabText(),
              QString::fromStdString(ScaleTab(window.Neck()->Board().ScaleCode())));
    EXPECT_FALSE(window.TabWindowForm()->lblTip()->text().isEmpty());

    // The checked mode again changes nothing: the key and scale stay.
    Choose(window.HiddenMenu(), QStringLiteral("Scale Dictionary"));
    EXPECT_EQ(Line(window, 1), QStringLiteral("C Harmonic Minor"));
    EXPECT_TRUE(Item(window.HiddenMenu(), QStringLiteral("Scale Dictionary"))->isChecked());
}

TEST_F(MainWindowTest, TheTabButtonSwitchesBetweenTablatureAndTheScaleTip) {
    frmMain& window = Start();
    Choose(window.HiddenMenu(), QStringLiteral("Scale Dictionary"));
    frmTabWindow& tab = *window.TabWindowForm();
    QTest::mouseClick(tab.cmdButton(), Qt::LeftButton);
    EXPECT_TRUE(window.Controller().TipShown());
    EXPECT_TRUE(tab.lblTip()->isVisible());
    EXPECT_FALSE(tab.txtTab()->isVisible());
    // The button's shape is filled black while the tip shows and white while the tablature shows.
    EXPECT_EQ(tab.ShapeFill(), QColor(Qt::black));
    QTest::mouseClick(tab.cmdButton(), Qt::LeftButton);
    EXPECT_FALSE(tab.lblTip()->isVisible());
    EXPECT_TRUE(tab.txtTab()->isVisible());
    EXPECT_EQ(tab.ShapeFill(), QColor(Qt::white));
}

TEST_F(MainWindowTest, ClearEmptiesTheSelectionAndTheFretboard) {
    frmMain& window = Start();
    Click(QStringLiteral("Key/cmdKey2"));
    Click(QStringLiteral("ChordExt/cmdExt10"));
    // Clear resets every level of the choice: the key, the extension and the board.
    Click(QStringLiteral("ChordExt/cmdClear"));
    EXPECT_EQ(Line(window, 3), QStringLiteral("Select a key..."));
    EXPECT_TRUE(window.Neck()->Board().ChordCode().empty());
    EXPECT_TRUE(window.Controller().CurrentKey().isEmpty());
    EXPECT_TRUE(window.Controller().Calculator()->Extension().empty());
}

TEST_F(MainWindowTest, NoteMapAlternatesNamesAndStarsAndRestartsAfterANewChoice) {
    frmMain& window = Start();
    Click(QStringLiteral("Key/cmdKey2"));
    Click(QStringLiteral("ChordExt/cmdExt10"));
    const Fretboard& board = window.Neck()->Board();
    Click(QStringLiteral("ctlButtons/cmdNoteMap"));
    EXPECT_TRUE(board.IsMap());
    // The text after ~ tells whether notes show their names (True) or stars (False); each press
    // flips it.
    EXPECT_EQ(board.MapCode(), "C-Eb-G-Bb~True");
    Click(QStringLiteral("ctlButtons/cmdNoteMap"));
    EXPECT_EQ(board.MapCode(), "C-Eb-G-Bb~False");
    Click(QStringLiteral("ctlButtons/cmdNoteMap"));
    EXPECT_EQ(board.MapCode(), "C-Eb-G-Bb~True");
    Click(QStringLiteral("ctlButtons/cmdNoteMap"));
    // The fourth press leaves stars on, but choosing another voicing restarts the map, so the next
    // press names the notes again even though both voicings share them.
    Click(QStringLiteral("Pos/cmdF1"));
    Click(QStringLiteral("ctlButtons/cmdNoteMap"));
    EXPECT_EQ(board.MapCode(), "C-Eb-G-Bb~True");
}

TEST_F(MainWindowTest, SideButtonsSwitchTheFretAndStringNumbers) {
    frmMain& window = Start();
    Click(QStringLiteral("ctlButtons/cmdFretNums"));
    Click(QStringLiteral("ctlButtons/cmdStringNums"));
    EXPECT_FALSE(window.Neck()->Board().FretNumbers());
    EXPECT_FALSE(window.Neck()->Board().StringNumbers());
    // The side button's state is written to the settings as the text "False".
    EXPECT_EQ(settings::Text(settings::kFretNumbers), "False");
}

// With the program's own dictionaries: the open C major chord, x-3-2-0-1-0.
TEST_F(MainWindowTest, TheProgramsDictionariesGiveTheOpenCMajorChord) {
    Start(FreshDictionaries());
    Click(QStringLiteral("Key/cmdKey2"));
    Click(QStringLiteral("ChordExt/cmdExt0"));
    EXPECT_EQ(Line(*window_, 1), QStringLiteral("C Major"));
    // x-3-2-0-1-0 in MIDI: A 45+3 is 48, D 50+2 is 52, G 55, B 59+1 is 60 and open e 64.
    EXPECT_EQ(window_->Neck()->Board().MIDICode(), "48~52~55~60~64");
    EXPECT_TRUE(window_->TabWindowForm()->TabText().startsWith(
        QStringLiteral("   1(e) ------------0------------")));
}

} // namespace
} // namespace fretlore::test
