#include "app/MainController.h"

#include "charts/ChartFile.h"
#include "charts/ChartFolder.h"
#include "charts/ChartNames.h"
#include "charts/ChartPlayList.h"
#include "charts/DefaultCharts.h"
#include "charts/qt/ctlChartControls.h"
#include "common/AppFolder.h"
#include "common/FileReader.h"
#include "common/SettingsRegistry.h"
#include "common/qt/TranslatedCoreMessage.h"
#include "engine/CalculatorListener.h"
#include "engine/clsCalculator.h"
#include "midi/InstrumentList.h"
#include "midi/MidiOut.h"
#include "midi/SoundModuleDevices.h"
#include "midi/SynthOptions.h"
#include "midi/qt/DeviceErrorBox.h"
#include "midi/qt/ctlMIDI.h"
#include "neck/Fretboard.h"

#include <QFileInfo>
#include <QListWidget>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace fretlore {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

constexpr const char* kNoChartName = "*****";

constexpr int kOffTimerMs = 400;
// The timer silences the output on the tick that finds this count.
constexpr int kOffTicksBeforeSilence = 4;

} // namespace

// The calculator's results leave as the controller's signals.
class MainController::CalculatorEvents final : public CalculatorListener {
public:
    explicit CalculatorEvents(MainController& controller) : controller_(controller) {}

    // A scale's root is coloured by the note the key sounds, so "Cb" colours every B.
    std::string WithRoot(const std::string& scaleCode) const {
        const clsCalculator* calculator = controller_.calculator_.get();
        if (calculator == nullptr || scaleCode.empty() ||
            scaleCode.find('$') != std::string::npos || calculator->GetMapNotes().empty()) {
            return scaleCode;
        }
        return scaleCode + "$" + calculator->SoundingKey();
    }

    // The fretboard names the notes under the strings as the display spells the chord: the
    // code goes out with the key and the chord's notes after it ("...$C$C-Eb-G-Bb").
    std::string WithSpelling(const std::string& chordCode) const {
        const clsCalculator* calculator = controller_.calculator_.get();
        if (calculator == nullptr || chordCode.empty() ||
            chordCode.find('$') != std::string::npos) {
            return chordCode;
        }
        const std::string notes = calculator->GetMapNotes();
        if (notes.empty()) {
            return chordCode;
        }
        return chordCode + "$" + calculator->SoundingKey() + "$" + notes;
    }

    void ClearMatches() override { emit controller_.MatchesCleared(); }
    void AddMatch(const std::string& key, const std::string& extension) override {
        emit controller_.MatchAdded(Q(key), Q(extension));
    }
    void OnDisplay(const std::string& line1, const std::string& line2,
                   const std::string& line3) override {
        // Prompts such as "Select a key..." are the core's; names and notes pass unchanged.
        emit controller_.DisplayChanged(TranslatedCoreText(line1), TranslatedCoreText(line2),
                                        TranslatedCoreText(line3));
    }
    void OnChord(const std::string& chordCode) override {
        emit controller_.ChordChosen(Q(WithSpelling(chordCode)));
    }
    void OnScale(const std::string& scaleCode, const std::string& tip) override {
        emit controller_.ScaleChosen(Q(WithRoot(scaleCode)), TranslatedCoreText(tip));
    }
    void OnVariation(int count, int variation) override {
        emit controller_.VariationsChanged(count, variation);
    }
    void NoChord(const std::string& text) override { emit controller_.ChordNotFound(Q(text)); }
    // A new mode starts without a key.
    void OnMode(int mode, const std::string&) override {
        controller_.currentKey_.clear();
        emit controller_.ModeChanged(WindowModeOf(mode));
    }
    void OnScaleType(int type) override { emit controller_.ScaleTypeChanged(type); }

private:
    MainController& controller_;
};

class MainController::KeySourceOfController final : public CurrentKeySource {
public:
    explicit KeySourceOfController(const MainController& controller) : controller_(controller) {}
    std::string sCurrentKey() const override { return controller_.currentKey_.toStdString(); }

private:
    const MainController& controller_;
};

MainController::MainController(CalculatorDictionaries dictionaries, QObject* parent)
    : QObject(parent), dictionaries_(std::move(dictionaries)),
      calculatorEvents_(std::make_unique<CalculatorEvents>(*this)),
      keySource_(std::make_unique<KeySourceOfController>(*this)), offTimer_(new QTimer(this)) {
    offTimer_->setObjectName(QStringLiteral("tmrOff"));
    offTimer_->setInterval(kOffTimerMs);
    connect(offTimer_, &QTimer::timeout, this, &MainController::OnOffTimer);
}

MainController::~MainController() {
    if (midiBackends_) {
        midiBackends_->Input().SetListener(nullptr);
    }
    if (calculator_) {
        calculator_->SetListener(nullptr);
    }
}

void MainController::Start() {
    calculator_ = std::make_unique<clsCalculator>(dictionaries_);
    calculator_->SetListener(calculatorEvents_.get());
}

const CurrentKeySource& MainController::KeySource() const {
    return *keySource_;
}

std::optional<WindowMode> MainController::Mode() const {
    if (!calculator_) {
        return std::nullopt;
    }
    return WindowModeOf(calculator_->Mode());
}

void MainController::ChooseKey(const QString& key) {
    mapWithNames_ = true;
    currentKey_ = key;
    chosenKey_ = key;
    calculator_->SetKey(key.toStdString());
}

void MainController::ChooseChordType(int extension) {
    mapWithNames_ = true;
    chosenChordType_ = extension;
    calculator_->SetExtension(extension);
}

// Clearing the chord type starts chord mode afresh, even in chord mode.
void MainController::ClearChordType() {
    chosenKey_.clear();
    chosenChordType_.reset();
    calculator_->SetMode(CalculatorModeOf(WindowMode::ChordDictionary));
}

void MainController::ChooseScale(const QString& scale) {
    calculator_->SetExtension(std::string_view(scale.toStdString()));
}

void MainController::ChoosePositionType(int type) {
    mapWithNames_ = true;
    calculator_->SetType(type);
}

void MainController::ChooseVariation(int variation) {
    mapWithNames_ = true;
    calculator_->SetVariation(variation);
}

void MainController::SetMode(WindowMode mode) {
    if (!calculator_) {
        return;
    }
    calculator_->SetMode(CalculatorModeOf(mode));
    const bool chords = mode == WindowMode::ChordDictionary;
    if ((chords || mode == WindowMode::ScaleDictionary) && !chosenKey_.isEmpty()) {
        ChooseKey(chosenKey_);
    }
    if (chords && chosenChordType_) {
        ChooseChordType(*chosenChordType_);
    }
}

void MainController::GenerateChord(const QString& midiCode) {
    if (calculator_) {
        calculator_->ChordGenerator(midiCode.toStdString());
    }
}

std::optional<MainController::NoteMap> MainController::NextNoteMap() {
    if (InMode(WindowMode::ChordGenerator)) {
        return std::nullopt;
    }
    NoteMap map{calculator_->GetMapNotes(), mapWithNames_};
    mapWithNames_ = !mapWithNames_;
    return map;
}

namespace {
// The chart a stored file path names: only its name is taken, and the chart is always the
// chart folder's file of that name, so a stale or edited setting never sends additions to a
// file elsewhere. Empty when the name is unusable or the folder holds no such chart, and will
// not hold it once the default charts about to be written are there.
bool IsDefaultChartFile(const std::string& fileName) {
    const std::vector<charts::DefaultChart>& defaults = charts::DefaultCharts();
    return std::any_of(defaults.begin(), defaults.end(), [&](const charts::DefaultChart& chart) {
        return chart.fileName == fileName;
    });
}

std::string StoredChartName(const std::string& storedFile, bool defaultChartsComing) {
    const std::size_t slash = storedFile.rfind('/');
    const std::string fileName =
        slash == std::string::npos ? storedFile : storedFile.substr(slash + 1);
    if (!fileName.ends_with(charts::kChartExtension)) {
        return {};
    }
    const std::string name = charts::ChartNameOfFileName(fileName);
    if (name.empty() || charts::ChartNameProblem(name)) {
        return {};
    }
    const PathKind kind = KindOfPath(charts::ChartFileOf(name));
    if (kind != PathKind::RegularFile &&
        !(defaultChartsComing && kind == PathKind::Missing && IsDefaultChartFile(fileName))) {
        return {};
    }
    return name;
}
} // namespace

void MainController::StartChart(bool defaultChartsComing) {
    const std::string name =
        StoredChartName(settings::Text(settings::kChartFile), defaultChartsComing);
    if (!name.empty()) {
        chartName_ = Q(name);
        chartFile_ = Q(charts::ChartFileOf(name));
    } else {
        chartName_ = QString::fromLatin1(kNoChartName);
        chartFile_.clear();
    }
    emit ChartChanged(chartName_);
}

void MainController::ChooseChart(const QString& file, const QString& name) {
    // The file follows from the name; an empty name is no chart.
    chartName_ = name;
    chartFile_ =
        file.isEmpty() || name.isEmpty() ? QString() : Q(charts::ChartFileOf(name.toStdString()));
    settings::WriteText(settings::kChartName, name.toStdString());
    settings::WriteText(settings::kChartFile, chartFile_.toStdString());
    emit ChartChanged(chartName_);
}

std::error_code MainController::AddToChart(const charts::ChartItem& item) {
    return charts::AppendItemLine(chartFile_.toStdString(), item);
}

void MainController::SetPlayback(ctlMIDI& player, ctlChartControls& charts, Fretboard& board) {
    player_ = &player;
    charts_ = &charts;
    board_ = &board;
}

void MainController::StartPlayer(QListWidget& devices) {
    devices_ = &devices;
    player_->SetMidiFile(Q(InstrumentListPath()));
    player_->SetTune(settings::Int(settings::kTune));
    player_->TakeSound(settings::Int(settings::kLastSound));
}

// The synthesizer's and ports' libraries and the SoundFont are not needed to show the window:
// the sound module that holds them is loaded by the opening thread when the first device opens,
// once the guitarist sees the window, and the window stays usable while it loads.
void MainController::StartDevices() {
    if (devicesStarted_ || unloaded_ || devices_ == nullptr) {
        return;
    }
    devicesStarted_ = true;
    // The instrument list is first read when the instrument chooser opens; writing it here keeps
    // its disk flushes out of the way of the first window.
    const std::string instruments = InstrumentListPath();
    if (KindOfPath(instruments) == PathKind::Missing) {
        EnsureFolder(AppFolder());
        WriteInstrumentList(instruments);
    }
    if (ownMidiDevices_ && !midiBackends_) {
        midiBackends_ = std::make_unique<SoundModuleDevices>(SynthOptionsFromSettings());
        midiBackends_->Input().SetListener(noteListener_);
    }
    player_->InitDev(devices_);
}

// The opened device is given the player's instrument by the player.
void MainController::OpenMidiDevice(int device) {
    MIDI_CMD::AllNotesOff();
    ShowDeviceNotice(player_->window(), MIDI_OUT::CloseDevice(), false);
    player_->OpenDevice(device);
}

void MainController::GiveDeviceTheInstrument() {
    player_->WaitForDevice();
    if (MIDI_OUT::IsDeviceOpen()) {
        MIDI_OUT::ProgramChange(0, 0, player_->Sound());
    }
}

void MainController::Play() {
    chartStopRequested_ = false;
    playing_ = true;
    charts_->EnableLists(false);
    player_->EnableDeviceButtons(false);
    player_->PlayButtons(1);
    // The first chord waits for the device that is still opening; the window keeps running.
    StartDevices();
    player_->WaitForDevice();
    if (unloaded_) {
        playing_ = false;
        return;
    }

    const QString notes = Q(board_->MIDICode());
    switch (WindowModeOf(calculator_->Mode())) {
    case WindowMode::ChordDictionary:
        player_->PlayChord(notes);
        break;
    case WindowMode::ScaleDictionary:
        player_->PlayScale(notes);
        break;
    case WindowMode::ChartPlay:
        PlayChart();
        break;
    case WindowMode::ChordGenerator:
    case WindowMode::ChartManager:
        break;
    }
    // The window may have been closed while the notes sounded.
    if (unloaded_) {
        playing_ = false;
        return;
    }
    playing_ = false;
    charts_->EnableLists(true);
    player_->EnableDeviceButtons(true);
    player_->PlayButtons(0);
    offTimer_->start();
    chartStopRequested_ = false;
}

// The player has already cut its own notes.
void MainController::StopChart() {
    if (InMode(WindowMode::ChartPlay)) {
        chartStopRequested_ = true;
        player_->PlayButtons(0);
    }
}

// Plays the current chart from the selected item to its end, or until Stop, then selects the
// item it started from again.
void MainController::PlayChart() {
    const QFileInfo file(chartFile_);
    if (chartFile_.isEmpty() || !file.isFile() || file.size() == 0) {
        emit ChartPlayLine(tr("Chart Is Empty!"));
        return;
    }
    const int start = charts_->SelectedItem();
    int position = start;
    while (position != charts_->ItemCount() && !chartStopRequested_ && !unloaded_) {
        PlayChartItem(charts_->GetItemCode(position));
        ++position;
        if (unloaded_) {
            return;
        }
        charts_->SelectItem(position);
    }
    if (unloaded_) {
        return;
    }
    charts_->SelectItem(start);
    emit ChartPlayLine(charts_->ChartName());
}

// Chords and scales of a chart are drawn with their root and played; note maps are only shown.
void MainController::PlayChartItem(const QString& line) {
    const charts::ChartItem item = charts::ReadItemLine(line.toStdString());
    const std::string itemName = charts::ItemNameOf(item.caption);
    const charts::PlayedAs playedAs = charts::PlayedAsOfLine(line.toStdString());
    if (playedAs == charts::PlayedAs::Scale) {
        board_->WriteScale(charts::CodeWithRoot(item));
        player_->PlayScale(Q(board_->MIDICode()));
    } else if (playedAs == charts::PlayedAs::Chord) {
        board_->WriteChord(charts::CodeWithRoot(item));
        emit ChartPlayLine(Q(itemName).trimmed());
        player_->PlayChord(Q(board_->MIDICode()));
    }
}

// The first silencing comes five ticks after the first playback and four after every later
// one: the count is kept across playbacks.
void MainController::OnOffTimer() {
    if (offTicks_ == kOffTicksBeforeSilence) {
        MIDI_CMD::AllNotesOff();
        offTicks_ = 0;
        offTimer_->stop();
    }
    ++offTicks_;
}

void MainController::Unload() {
    unloaded_ = true;
    chartStopRequested_ = true;
    if (player_ != nullptr) {
        player_->Player().RequestStop();
    }
    offTimer_->stop();
    if (midiBackends_) {
        midiBackends_->Input().SetListener(nullptr);
    }
    if (player_ != nullptr) {
        player_->FinishOpening();
    }
    MIDI_CMD::AllNotesOff();
    // Nobody is left to read a notice about a device that failed on closing.
    static_cast<void>(MIDI_OUT::CloseDevice());
}

} // namespace fretlore
