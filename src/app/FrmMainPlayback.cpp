#include "app/frmMain.h"
#include "common/SettingsRegistry.h"
#include "app/controls/ctlDis.h"
#include "app/controls/TwipsLayout.h"
#include "charts/ChartItem.h"
#include "charts/qt/ctlChartControls.h"
#include "engine/clsCalculator.h"
#include "midi/InstrumentList.h"
#include "midi/MidiOut.h"
#include "midi/backends/SystemMidiBackends.h"
#include "midi/qt/DeviceErrorBox.h"
#include "midi/qt/ctlMIDI.h"
#include "neck/qt/ctlNeck.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <filesystem>

namespace fretlore {

namespace {

constexpr int kOffTimerMs = 400;
// The timer silences the output on the tick that finds this count.
constexpr int kOffTicksBeforeSilence = 4;

} // namespace

// The player strip, the tuning bar and the hidden device list; the timer that silences the
// output a little after playing.
void frmMain::BuildPlayer() {
    MIDI_ = new ctlMIDI(picBack_);
    MoveTwips(MIDI_, 45, 280);

    // The device list is the player's to fill; it lies below the visible part of the window.
    lstDevices_ = new QListWidget(this);
    lstDevices_->setObjectName(QStringLiteral("lstDevices"));
    PlaceTwips(lstDevices_, 240, 7080, 3945, 1005);

    tmrOff_ = new QTimer(this);
    tmrOff_->setObjectName(QStringLiteral("tmrOff"));
    tmrOff_->setInterval(kOffTimerMs);

    connect(MIDI_, &ctlMIDI::OnPlay, this, &frmMain::OnPlay);
    connect(MIDI_, &ctlMIDI::OnStop, this, &frmMain::OnPlayerStop);
    connect(MIDI_, &ctlMIDI::OnNeckFocus, this, &frmMain::FocusNeck);
    connect(MIDI_, &ctlMIDI::OnTune, this, [this](const QString& caption, int iVal) {
        lblTune_->setText(caption);
        hScroll1_->setValue(iVal);
        settings::WriteInt(settings::kTune, iVal);
    });
    connect(hScroll1_, &QScrollBar::valueChanged, this, [this](int value) {
        if (MIDI_->Tune() != value) {
            MIDI_->SetTune(value);
        }
    });
    connect(lstDevices_, &QListWidget::currentRowChanged, this, &frmMain::OnDeviceClick);
    connect(tmrOff_, &QTimer::timeout, this, &frmMain::OnOffTimer);
    // A device chosen in the player's chooser opens bare; it gets the player's instrument once
    // the chooser has closed, so the guitar still sounds as a guitar.
    if (auto* devices = MIDI_->findChild<QToolButton*>(QStringLiteral("cmdDevices"))) {
        connect(devices, &QToolButton::clicked, this, [this] {
            if (MIDI_OUT::IsDeviceOpen()) {
                MIDI_OUT::ProgramChange(0, 0, MIDI_->Sound());
            }
        });
    }
}

// The player's start: the instrument list, the tuning, the devices with the first one opened,
// and the remembered instrument.
void frmMain::StartPlayer() {
    if (ownMidiDevices_ && !midiBackends_) {
        midiBackends_ = std::make_unique<SystemMidiBackends>();
    }
    const std::string instruments = InstrumentListPath();
    MIDI_->SetMidiFile(QString::fromStdString(instruments));
    std::error_code ignored;
    if (!std::filesystem::exists(instruments, ignored)) {
        WriteInstrumentList(instruments);
    }
    MIDI_->SetTune(settings::Int(settings::kTune));
    MIDI_->InitDev(lstDevices_);
    MIDI_->TakeSound(settings::Int(settings::kLastSound));
    MIDI_OUT::ProgramChange(0, 0, MIDI_->Sound());
}

// A device chosen in the list replaces the open one, with the player's instrument.
void frmMain::OnDeviceClick() {
    QListWidgetItem* item = lstDevices_->currentItem();
    if (item == nullptr) {
        return;
    }
    MIDI_CMD::AllNotesOff();
    ShowDeviceError(MIDI_OUT::CloseDevice());
    ShowDeviceError(MIDI_OUT::OpenDevice(item->data(Qt::UserRole).toInt()));
    MIDI_OUT::ProgramChange(0, 0, MIDI_->Sound());
}

void frmMain::OnPlay() {
    FocusNeck();
    chartStopRequested_ = false;
    bPlaying_ = true;
    chartControl_->EnableLists(false);
    MIDI_->EnableDeviceButtons(false);
    MIDI_->PlayButtons(1);

    const QString notes = QString::fromStdString(neck_->Board().MIDICode());
    switch (objCalculator_->Mode()) {
    case kChordMode:
        MIDI_->PlayChord(notes);
        break;
    case kScaleMode:
        MIDI_->PlayScale(notes);
        break;
    case kChartPlayMode:
        PlayChart();
        break;
    default:
        break;
    }
    // The window may have been closed while the notes sounded.
    if (unloaded_) {
        bPlaying_ = false;
        return;
    }
    bPlaying_ = false;
    chartControl_->EnableLists(true);
    MIDI_->EnableDeviceButtons(true);
    MIDI_->PlayButtons(0);
    tmrOff_->start();
    chartStopRequested_ = false;
}

// Stop reaches the chart loop between its items; the player has already cut its own notes.
void frmMain::OnPlayerStop() {
    if (objCalculator_ && objCalculator_->Mode() == kChartPlayMode) {
        chartStopRequested_ = true;
        MIDI_->PlayButtons(0);
    }
}

// Plays the current chart from the selected item to its end, or until Stop, then selects the
// item it started from again.
void frmMain::PlayChart() {
    const QFileInfo file(chartFileTag_);
    if (chartFileTag_.isEmpty() || !file.isFile() || file.size() == 0) {
        display_->SetDisplay(1, QStringLiteral("Chart Is Empty!"));
        return;
    }
    const int start = chartControl_->SelectedItem();
    int i = start;
    while (i != chartControl_->ItemCount() && !chartStopRequested_ && !unloaded_) {
        PlayChartItem(chartControl_->GetItemCode(i));
        ++i;
        if (unloaded_) {
            return;
        }
        chartControl_->SelectItem(i);
    }
    if (unloaded_) {
        return;
    }
    chartControl_->SelectItem(start);
    display_->SetDisplay(1, chartControl_->ChartName());
}

// Chords and scales of a chart are drawn with their root and played; note maps are only shown.
void frmMain::PlayChartItem(const QString& line) {
    const charts::ChartItem item = charts::ReadItemLine(line.toStdString());
    const std::string itemName = charts::ItemNameOf(item.caption);
    if (line.contains(QStringLiteral("Scale:"))) {
        neck_->Board().WriteScale(charts::CodeWithRoot(item));
        MIDI_->PlayScale(QString::fromStdString(neck_->Board().MIDICode()));
    } else if (QString::fromStdString(item.caption).contains(QStringLiteral("Chord:"))) {
        neck_->Board().WriteChord(charts::CodeWithRoot(item));
        display_->SetDisplay(1, QString::fromStdString(itemName).trimmed());
        MIDI_->PlayChord(QString::fromStdString(neck_->Board().MIDICode()));
    }
}

// The first silencing comes five ticks after the first playback and four after every later
// one: the count is kept across playbacks.
void frmMain::OnOffTimer() {
    if (offTicks_ == kOffTicksBeforeSilence) {
        MIDI_CMD::AllNotesOff();
        offTicks_ = 0;
        tmrOff_->stop();
    }
    ++offTicks_;
}

// Closing the window: any playing stops where it is, and the device goes quiet and closed.
void frmMain::StopPlayback() {
    chartStopRequested_ = true;
    if (MIDI_ != nullptr) {
        MIDI_->Player().RequestStop();
    }
    if (tmrOff_ != nullptr) {
        tmrOff_->stop();
    }
    MIDI_CMD::AllNotesOff();
    ShowDeviceError(MIDI_OUT::CloseDevice());
}

} // namespace fretlore
