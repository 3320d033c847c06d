/*
 * Wires the main window's chord-generator mode. Frets clicked on the neck, or a chord typed in the
 * tab dialog and drawn on the board, reach the calculator as a MIDI code string. The calculator's
 * answers then fill the matches list and the display rows. ConfigureGeneratorMode and ClearMatches
 * leave the display in the same prompt state, and the clear button resets both the board and the
 * list.
 */
#include "app/frmEnterTab.h"
#include "app/frmMain.h"
#include "app/ModalRunner.h"
#include "app/controls/ctlChordExt.h"
#include "app/controls/ctlDis.h"
#include "app/controls/ctlKey.h"
#include "app/controls/ctlPosition.h"
#include "app/controls/ctlScaleExt.h"
#include "charts/qt/ctlChartControls.h"
#include "engine/clsCalculator.h"
#include "neck/qt/ctlNeck.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace fretlore {

namespace {

// Shown in display row 3 whenever the mode is entered or the matches are cleared.
const char* const kGeneratorPrompt = "Click frets or enter tab...";

} // namespace

// The chord generator names the chords that clicked or typed frets form.
void frmMain::ConnectGenerator() {
    // Codes that arrive before a calculator exists are dropped.
    connect(neck_, &ctlNeck::GenerateChord, this, [this](const QString& midiCode) {
        if (objCalculator_) {
            objCalculator_->ChordGenerator(midiCode.toStdString());
        }
    });
    connect(neck_, &ctlNeck::MouseDown, this, [this](float X, float Y) {
        // A press is passed on to the board's ReleaseOver only in chord-generator mode; in every
        // other mode this handler does nothing with it.
        if (objCalculator_ && objCalculator_->Mode() == kChordGeneratorMode) {
            neck_->Board().ReleaseOver(X, Y);
        }
    });
    connect(cmdEnter_, &QPushButton::clicked, this, &frmMain::EnterChordTab);
    connect(cmdClearFretboard_, &QPushButton::clicked, this, &frmMain::ClearFretboard);
}

// Shows only the generator's controls, hides the chord, scale, key, position and tuning controls,
// and retitles the three display rows for naming a chord.
void frmMain::ConfigureGeneratorMode() {
    cmdClearFretboard_->show();
    cmdEnter_->show();
    lstMatches_->show();
    chartControl_->hide();
    chordExt_->hide();
    scaleExt_->hide();
    key_->hide();
    pos_->hide();
    hScroll1_->hide();
    lblTune_->hide();
    display_->SetDisplayTitle(1, QStringLiteral("Chord:"));
    display_->SetDisplayTitle(2, QStringLiteral("Formula:"));
    display_->SetDisplayTitle(3, QStringLiteral("Total Possibilities:"));
    display_->SetDisplay(1, QString());
    display_->SetDisplay(2, QString());
    display_->SetDisplay(3, QString::fromLatin1(kGeneratorPrompt));
    neck_->Board().InitDraw();
}

// Leaves the display as ConfigureGeneratorMode does, with rows 1 and 2 empty and the prompt in row
// 3.
void frmMain::ClearMatches() {
    lstMatches_->clear();
    display_->SetDisplay(1, QString());
    display_->SetDisplay(2, QString());
    display_->SetDisplay(3, QString::fromLatin1(kGeneratorPrompt));
}

void frmMain::AddMatch(const QString& strKey, const QString& strExtension) {
    // Each match is one list row joined by a space, so key "C" with extension "m7" becomes "C m7".
    lstMatches_->addItem(strKey + QLatin1Char(' ') + strExtension);
}

// The typed chord is drawn as a fresh chord and named as soon as the dialog hands it over.
void frmMain::EnterChordTab() {
    // The dialog lives on the stack, so the connection below ends when the method returns.
    frmEnterTab enterTab(this);
    connect(&enterTab, &frmEnterTab::SetChord, this, [this](const QString& strChordCode) {
        neck_->Board().InitDraw();
        neck_->Board().WriteChord(strChordCode.toStdString(), true);
    });
    RunModal(enterTab);
    // After the modal dialog closes, focus returns to the neck.
    FocusNeck();
}

void frmMain::ClearFretboard() {
    neck_->Board().InitDraw();
    ClearMatches();
}

} // namespace fretlore
