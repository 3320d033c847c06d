/*
 * Connects frmMain to the calculator and to its own selectors. Calculator results reach the panel
 * through CalculatorEvents, and the fretboard reads the current key through KeySource. The
 * constructor links fretboard signals to the tablature window and to Play. ConnectControls sends
 * every selector change to the calculator, so it must run after objCalculator_ exists.
 * ConfigureMode rebuilds the panel for each mode. The shared flags mapWithNames_, sCurrentKey_,
 * bPlaying_ and tipShown_ carry state between these handlers.
 */
#include "app/frmMain.h"
#include "app/frmTabWindow.h"
#include "app/frmHelp.h"
#include "app/controls/ctlButtons.h"
#include "app/controls/ctlChordExt.h"
#include "app/controls/ctlDis.h"
#include "app/controls/ctlKey.h"
#include "app/controls/ctlPosition.h"
#include "app/controls/ctlScaleExt.h"
#include "charts/qt/ctlChartControls.h"
#include "engine/CalculatorListener.h"
#include "engine/clsCalculator.h"
#include "midi/backends/SystemMidiBackends.h"
#include "midi/qt/ctlMIDI.h"
#include "neck/Fretboard.h"
#include "neck/qt/ctlNeck.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace fretlore {

namespace {

// Converts with QString::fromStdString, which reads the bytes as UTF-8.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Gives the caption shown in lblMode_. Any mode not listed gets an empty string, so the label is
// blanked.
const char* ModeCaption(int mode) {
    switch (mode) {
    case kChordMode:
        return "Chord Dictionary";
    case kScaleMode:
        return "Scale Dictionary";
    case kChartPlayMode:
        return "Chart Play";
    case kChordGeneratorMode:
        return "Chord Generator";
    case kChartManagerMode:
        return "Chart Manager";
    default:
        return "";
    }
}

} // namespace

// The calculator's results go to the read-out, the fretboard, the position control and the
// tablature window.
class frmMain::CalculatorEvents final : public CalculatorListener {
public:
    // Keeps only a reference. The object is owned by the window it points to, and the destructor
    // detaches it from the calculator before the widgets go.
    explicit CalculatorEvents(frmMain& window) : w_(window) {}

    void ClearMatches() override { w_.ClearMatches(); }
    void AddMatch(const std::string& strKey, const std::string& strExtension) override {
        w_.AddMatch(Q(strKey), Q(strExtension));
    }
    void OnDisplay(const std::string& Text1, const std::string& Text2,
                   const std::string& Text3) override {
        // Slots 1 to 3 match the titles ConfigureMode gives them: Chord or Scale, Formula or
        // Construction, and Notes.
        w_.display_->SetDisplay(1, Q(Text1));
        w_.display_->SetDisplay(2, Q(Text2));
        w_.display_->SetDisplay(3, Q(Text3));
    }
    void OnChord(const std::string& ChordCode) override { w_.neck_->Board().WriteChord(ChordCode); }
    void OnScale(const std::string& ScaleCode, const std::string& Tip) override {
        w_.neck_->Board().WriteScale(ScaleCode);
        // tabWindow_ is null before Load creates it and after Unload resets it, and the tip is
        // dropped then.
        if (w_.tabWindow_) {
            w_.tabWindow_->lblTip()->setText(Q(Tip));
        }
    }
    void OnVariation(int iVariationCount, int iVariation) override {
        w_.pos_->SetVariationCount(iVariationCount);
        w_.pos_->SetVariation(iVariation);
    }
    void NoChord(const std::string& Text) override {
        // Uses the same PlayButtons(2) as a note map, since a missing chord also has nothing to
        // play.
        w_.neck_->Board().PrintNoChord("Not Available", Text);
        w_.MIDI_->PlayButtons(2);
    }
    // The second argument is ignored, because ConfigureMode rebuilds the whole panel from the mode
    // number alone.
    void OnMode(int Mode, const std::string&) override { w_.ConfigureMode(Mode); }
    void OnScaleType(int iType) override {
        // Loads the sub-types of the new scale type and wipes the fretboard, so the previous scale
        // is not left drawn under the new choice.
        w_.scaleExt_->SetSubTypes(iType);
        w_.neck_->Board().Clear();
    }

private:
    frmMain& w_;
};

// Hands the fretboard the key last picked in ctlKey. It returns an empty string after
// ConfigureMode clears sCurrentKey_, until the next KeyChange.
class frmMain::KeySource final : public CurrentKeySource {
public:
    explicit KeySource(const frmMain& window) : w_(window) {}
    std::string sCurrentKey() const override { return w_.sCurrentKey_.toStdString(); }

private:
    const frmMain& w_;
};

frmMain::frmMain(CalculatorDictionaries dictionaries, QWidget* parent)
    : QWidget(parent), dictionaries_(std::move(dictionaries)),
      calculatorEvents_(std::make_unique<CalculatorEvents>(*this)),
      keySource_(std::make_unique<KeySource>(*this)) {
    // BuildFrame creates neck_ and the other controls, and the lines after this need them. The
    // calculator does not exist until Load, so the lambdas below test objCalculator_.
    BuildFrame();
    BuildMenus();
    BuildPlayer();
    BuildCharts();
    ConnectGenerator();
    neck_->Board().SetKeySource(keySource_.get());
    // What the fretboard draws is written out as tablature in the tablature window.
    const auto showTab = [this](const std::string& tab) {
        if (tabWindow_) {
            tabWindow_->SetTabText(Q(tab));
        }
    };
    // Something drawn that can be played enables Play, unless a Play is running already.
    connect(neck_, &ctlNeck::OnChord, this, [this, showTab] {
        showTab(neck_->Board().ChordTab());
        // Compares mode numbers, so which modes enable Play depends on the order of the mode
        // constants. A chord enables Play in modes up to kChartPlayMode and a scale in modes up to
        // kChordGeneratorMode. While bPlaying_ is set, the buttons are left as the play set them.
        if (objCalculator_ && objCalculator_->Mode() <= kChartPlayMode && !bPlaying_) {
            MIDI_->PlayButtons(0);
        }
    });
    connect(neck_, &ctlNeck::OnScale, this, [this, showTab] {
        showTab(neck_->Board().ScaleTab());
        if (objCalculator_ && objCalculator_->Mode() <= kChordGeneratorMode && !bPlaying_) {
            MIDI_->PlayButtons(0);
        }
    });
    // A note map has nothing to play. During a chart play a map item passes by like any other,
    // and Stop must stay pressable for the rest of the chart.
    connect(neck_, &ctlNeck::OnMap, this, [this] {
        if (!bPlaying_) {
            MIDI_->PlayButtons(2);
        }
    });
    connect(neck_, &ctlNeck::NoChord, this,
            [this, showTab] { showTab(neck_->Board().ChordTab()); });
}

// The controls go first, so nothing they report on their way out reaches a calculator or
// tablature window that is already gone.
frmMain::~frmMain() {
    if (objCalculator_) {
        // Detaches the listener first. Calculator callbacks use neck_, MIDI_ and pos_, which are
        // about to be destroyed.
        objCalculator_->SetListener(nullptr);
    }
    // picBack_ is the parent of the fretboard and the selectors, so deleting it removes them all
    // here, before the tablature and help windows.
    delete picBack_;
    picBack_ = nullptr;
    tabWindow_.reset();
    // help_ is null if the help window already closed and deleted itself, and deleting null does
    // nothing.
    delete help_.data();
}

void frmMain::ConnectControls() {
    // Load calls this right after creating the calculator and before its first SetMode.
    objCalculator_->SetListener(calculatorEvents_.get());

    connect(key_, &ctlKey::KeyChange, this, [this](const QString& strKey) {
        // Each new choice resets mapWithNames_, so the next Note Map press starts with note names.
        mapWithNames_ = true;
        sCurrentKey_ = strKey;
        objCalculator_->SetKey(strKey.toStdString());
    });
    connect(chordExt_, &ctlChordExt::Change, this, [this](int iExt) {
        mapWithNames_ = true;
        objCalculator_->SetExtension(iExt);
    });
    // Clearing the chord extension puts the calculator back into chord mode.
    connect(chordExt_, &ctlChordExt::Clear, this, [this] { objCalculator_->SetMode(kChordMode); });
    connect(scaleExt_, &ctlScaleExt::Change, this, [this](const QString& strScale) {
        // Passes a string_view, which selects a different SetExtension overload from the int one
        // that chordExt uses.
        objCalculator_->SetExtension(std::string_view(strScale.toStdString()));
    });
    connect(pos_, &ctlPosition::OnType, this, [this](int iType) {
        mapWithNames_ = true;
        if (tabWindow_) {
            // A tip belongs to the type it came with, so it is cleared before the calculator
            // reports the new type.
            tabWindow_->lblTip()->clear();
        }
        objCalculator_->SetType(iType);
    });
    connect(pos_, &ctlPosition::OnVariation, this, [this](int iVariation) {
        mapWithNames_ = true;
        objCalculator_->SetVariation(iVariation);
    });
    connect(buttons_, &ctlButtons::Click, this, &frmMain::OnSideButton);

    // After a click on a selector the fretboard takes the keyboard again.
    connect(key_, &ctlKey::MouseUp, this, &frmMain::FocusNeck);
    connect(chordExt_, &ctlChordExt::MouseUp, this, &frmMain::FocusNeck);
    connect(pos_, &ctlPosition::MouseUp, this, &frmMain::FocusNeck);
    connect(buttons_, &ctlButtons::MouseUp, this, &frmMain::FocusNeck);
}

// Order matters: the board is cleared and Play disabled first, then the controls every mode shares
// are shown and the key reset. Chart and generator modes finish in their own functions; only chord
// and scale setup falls through to the end.
void frmMain::ConfigureMode(int mode) {
    neck_->Board().Clear();
    MIDI_->PlayButtons(2);
    // Reads the mode from the calculator, not from this function's argument.
    ShowTabWindowForMode();
    key_->show();
    pos_->show();
    hScroll1_->show();
    lblTune_->show();
    // Clears the key KeySource hands the fretboard, so it stays empty until a key is picked again.
    sCurrentKey_.clear();
    lblMode_->setText(QString::fromLatin1(ModeCaption(mode)));
    if (mode == kChartPlayMode || mode == kChartManagerMode) {
        ConfigureChartMode(mode);
        return;
    }
    if (mode == kChordGeneratorMode) {
        ConfigureGeneratorMode();
        return;
    }
    // Any mode that is not chords, including an unknown number, is set up as scale mode. For
    // example, kScaleMode gives chords false, shows scaleExt_, and titles the slots "Scale:" and
    // "Construction:".
    const bool chords = mode == kChordMode;
    chartControl_->hide();
    cmdEnter_->hide();
    cmdClearFretboard_->hide();
    lstMatches_->hide();
    chordExt_->setVisible(chords);
    scaleExt_->setVisible(!chords);
    display_->SetDisplayTitle(1, chords ? QStringLiteral("Chord:") : QStringLiteral("Scale:"));
    display_->SetDisplayTitle(2, chords ? QStringLiteral("Formula:")
                                        : QStringLiteral("Construction:"));
    display_->SetDisplayTitle(3, QStringLiteral("Notes:"));
    if (chords) {
        pos_->LoadChordTypes();
    } else {
        pos_->LoadScaleTypes();
    }
}

void frmMain::ShowTabWindowForMode() {
    // Does nothing before Load, while either pointer is still null.
    if (tabWindow_ && objCalculator_) {
        tabWindow_->ShowForMode(objCalculator_->Mode(), tipShown_);
    }
}

// The note map alternates between note names and stars; any new key, family, chord type or
// variation starts again with names.
void frmMain::OnSideButton(int index) {
    Fretboard& board = neck_->Board();
    switch (index) {
    case ctlButtons::kAdd:
        AddToChart();
        break;
    case ctlButtons::kNoteMap:
        // Ignored in generator mode. Otherwise it alternates: with mapWithNames_ true the map
        // shows names and the flag flips to false, so the next press draws stars.
        if (objCalculator_->Mode() != kChordGeneratorMode) {
            board.MapNotes(objCalculator_->GetMapNotes(), mapWithNames_);
            mapWithNames_ = !mapWithNames_;
        }
        break;
    case ctlButtons::kFretNumbers:
        // Each press toggles by reading the board's current setting and writing back its opposite.
        neck_->SetFretNumbers(!board.FretNumbers());
        break;
    case ctlButtons::kStringNumbers:
        neck_->SetStringNumbers(!board.StringNumbers());
        break;
    default:
        break;
    }
}

// In scale mode the small button switches the tablature window between the tablature on white
// and the scale's usage tip in green on black.
void frmMain::OnTabButtonClick() {
    // Without a calculator this acts as chord mode. It is only reached through tabWindow_'s
    // ButtonClick, so tabWindow_ exists whenever it runs.
    const int mode = objCalculator_ ? objCalculator_->Mode() : kChordMode;
    if (mode == kChordMode) {
        // In chord mode only the tablature toggles. With tipShown_ false the text is hidden and
        // the flag becomes true, so the next click shows it again. Other modes just flip the flag.
        tabWindow_->txtTab()->setVisible(tipShown_);
    } else if (mode == kScaleMode) {
        tabWindow_->lblTip()->setVisible(!tipShown_);
        tabWindow_->txtTab()->setVisible(tipShown_);
    }
    tipShown_ = !tipShown_;
    // The click went to the tablature window, so the keyboard goes back to the fretboard and the
    // main window is brought forward again.
    FocusNeck();
    raise();
    activateWindow();
}

} // namespace fretlore
