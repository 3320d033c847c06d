#pragma once

#include "app/WindowMode.h"
#include "charts/ChartItem.h"
#include "engine/CalculatorDictionaries.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

class QListWidget;
class QTimer;

namespace fretlore {

class clsCalculator;
class ctlChartControls;
class ctlMIDI;
class CurrentKeySource;
class Fretboard;
class MidiInputListener;
class SoundModuleDevices;

// What the main window does, apart from how it looks: it owns the calculator and passes every
// selection to it, keeps the current key, the note map's naming and the current chart, and
// plays chords, scales and charts through the player strip. Every result goes out as a signal,
// for the window to show.
class MainController : public QObject {
    Q_OBJECT
public:
    explicit MainController(CalculatorDictionaries dictionaries, QObject* parent = nullptr);
    ~MainController() override;

    // Makes the calculator, which reports through the signals from then on; the owner then sets
    // the first mode. Until then there is no mode and nothing to select.
    void Start();
    clsCalculator* Calculator() const { return calculator_.get(); }
    std::optional<WindowMode> Mode() const;
    bool InMode(WindowMode mode) const { return Mode() == mode; }

    // The key last chosen on the keypad, for the fretboard: its root when a code names none.
    const QString& CurrentKey() const { return currentKey_; }
    const CurrentKeySource& KeySource() const;

    // Selections, as the selection controls report them.
    void ChooseKey(const QString& key);
    void ChooseChordType(int extension);
    void ClearChordType();
    void ChooseScale(const QString& scale);
    void ChoosePositionType(int type);
    void ChooseVariation(int variation);
    // A new mode keeps the key in both dictionaries and the chord type in chord mode.
    void SetMode(WindowMode mode);
    // Names the chords that the fretted notes form.
    void GenerateChord(const QString& midiCode);

    // The note map alternates between note names and stars; any new key, family, chord type or
    // variation starts again with names.
    bool MapWithNames() const { return mapWithNames_; }
    struct NoteMap {
        std::string notes;
        bool withNames = false;
    };
    // The next note map to draw; nothing in the chord generator, which has none.
    std::optional<NoteMap> NextNoteMap();

    // The tablature window's tab/tip toggle: in scale mode the tip shows instead of the tab.
    bool TipShown() const { return tipShown_; }
    void SetTipShown(bool shown) { tipShown_ = shown; }

    // The current chart: the remembered one when its file is still there (or, on a first start
    // whose default charts are still to be written, will be there), or none.
    void StartChart(bool defaultChartsComing = false);
    const QString& ChartFile() const { return chartFile_; }
    const QString& ChartName() const { return chartName_; }
    // Makes a chart the current one and remembers it for the next start.
    void ChooseChart(const QString& file, const QString& name);
    // Adds an item line at the end of the current chart's file.
    std::error_code AddToChart(const charts::ChartItem& item);

    // Playback runs through the player strip, the chart manager's items and the fretboard.
    void SetPlayback(ctlMIDI& player, ctlChartControls& charts, Fretboard& board);
    // By default the player opens this computer's MIDI devices; a caller that has installed
    // devices of its own (a recording device in tests) turns that off first.
    void SetOwnMidiDevices(bool own) { ownMidiDevices_ = own; }
    // Where the notes of a keyboard or MIDI guitar on the program's input port go, once this
    // computer's devices have started. Not owned; it must outlive the devices or Unload.
    void SetNoteListener(MidiInputListener* listener) { noteListener_ = listener; }
    // The instrument list, the tuning and the remembered instrument. The devices come later
    // (StartDevices), into `devices`.
    void StartPlayer(QListWidget& devices);
    // Writes the instrument list when it is missing, lists the devices and opens the first in
    // the background: once the window has been painted, or at the first Play, whichever comes
    // first. Later calls do nothing.
    void StartDevices();
    bool DevicesStarted() const { return devicesStarted_; }
    // Replaces the open device with another, with the player's instrument, in the background.
    void OpenMidiDevice(int device);
    // A device chosen in the player's chooser opens bare; it gets the player's instrument once
    // the chooser has closed, so the guitar still sounds as a guitar.
    void GiveDeviceTheInstrument();
    // Plays what the fretboard shows, or the current chart in chart play.
    void Play();
    // Stop, pressed on the player: reaches the chart loop between its items.
    void StopChart();
    // True while a Play runs.
    bool Playing() const { return playing_; }
    QTimer* OffTimer() const { return offTimer_; }
    int OffTicks() const { return offTicks_; }
    // Closing the window: any playing stops where it is and the device goes quiet and closed.
    void Unload();
    bool Unloaded() const { return unloaded_; }

signals:
    // The calculator's results.
    void MatchesCleared();
    void MatchAdded(const QString& key, const QString& extension);
    void DisplayChanged(const QString& line1, const QString& line2, const QString& line3);
    void ChordChosen(const QString& chordCode);
    void ScaleChosen(const QString& scaleCode, const QString& tip);
    void VariationsChanged(int count, int variation);
    void ChordNotFound(const QString& text);
    void ModeChanged(fretlore::WindowMode mode);
    void ScaleTypeChanged(int type);
    // The current chart changed; its name, or "*****" for none.
    void ChartChanged(const QString& name);
    // What the first display line says while a chart plays.
    void ChartPlayLine(const QString& text);

private:
    class CalculatorEvents;
    class KeySourceOfController;

    void PlayChart();
    void PlayChartItem(const QString& line);
    void OnOffTimer();

    CalculatorDictionaries dictionaries_;
    std::unique_ptr<clsCalculator> calculator_;
    std::unique_ptr<CalculatorEvents> calculatorEvents_;
    std::unique_ptr<KeySourceOfController> keySource_;

    QString currentKey_;
    // The key and chord type last chosen, chosen again on the way back to a mode they apply to;
    // Clear forgets them.
    QString chosenKey_;
    std::optional<int> chosenChordType_;
    bool mapWithNames_ = false;
    bool tipShown_ = false;

    QString chartFile_;
    QString chartName_;

    std::unique_ptr<SoundModuleDevices> midiBackends_;
    ctlMIDI* player_ = nullptr;
    QListWidget* devices_ = nullptr;
    bool devicesStarted_ = false;
    ctlChartControls* charts_ = nullptr;
    Fretboard* board_ = nullptr;
    QTimer* offTimer_ = nullptr;
    int offTicks_ = 0;
    bool ownMidiDevices_ = true;
    MidiInputListener* noteListener_ = nullptr;
    bool playing_ = false;
    bool chartStopRequested_ = false;
    bool unloaded_ = false;
};

} // namespace fretlore
