#pragma once

#include "midi/MidiPlayer.h"
#include "midi/qt/DeviceOpener.h"
#include "midi/qt/EventLoopClock.h"
#include "midi/qt/frmMaint.h"

#include <QPointer>
#include <QWidget>

class QIcon;
class QLabel;
class QListWidget;
class QScrollBar;
class QToolButton;

// The player strip of the main window: device, instrument and strum choosers, Stop, Play, and
// the tempo bar. It plays the chords and scales the main window hands it, starts from the
// tempo, strum pattern and instrument the guitarist last chose and remembers each new choice.
namespace fretlore {

class ctlMIDI final : public QWidget {
    Q_OBJECT
public:
    // `clock` paces the player instead of the window's own event-loop clock (tests pass a
    // virtual one); not owned.
    explicit ctlMIDI(QWidget* parent = nullptr, PlayerClock* clock = nullptr);
    ~ctlMIDI() override;

    // Fills the main window's device list and selects its first entry (which opens that
    // device there). False when there is no device at all.
    bool InitDev(QListWidget* list);

    // Opens a device in the background, then gives it the player's instrument (unless the
    // guitarist `asked` for it in the chooser: that device keeps its own). A device that fails
    // is named with its cause in a notice beside the window and in the Play button's tool tip;
    // the notice at start can be turned off, an answer to the chooser always shows.
    void OpenDevice(int deviceId, bool asked = false);
    bool DeviceOpening() const { return opener_.Busy(); }
    // Lets the window run until the device asked for has opened or failed.
    void WaitForDevice() { opener_.WaitUntilDone(); }
    // The window closes: a device still opening is taken in without a word, to be closed.
    void FinishOpening() { opener_.Finish(); }
    // Why nothing sounds, or empty while a device plays.
    const QString& SilentReason() const { return silentReason_; }

    void PlayChord(const QString& code);
    void PlayScale(const QString& code);
    void Pause();

    // 0 idle (Play on, Stop off), 1 playing (Play off, Stop on), 2 nothing to play.
    void PlayButtons(int state);
    void EnableDeviceButtons(bool enabled);

    int Tune() const { return player_.Tune(); }
    void SetTune(int tune) { player_.SetTune(tune); }
    int Sound() const { return player_.Sound(); }
    // SetSound switches the device to the instrument; TakeSound takes one the device already
    // plays. Both remember it for the next start.
    void SetSound(int sound);
    void TakeSound(int sound);
    QString MidiFile() const { return midiFile_; }
    void SetMidiFile(const QString& path) { midiFile_ = path; }

    // The tempo bar's value, 1 slowest to 9 fastest.
    int Tempo() const;
    bool StopRequested() const { return player_.StopRequested(); }
    double NoteDelay() const { return player_.NoteDelay(); }
    MidiPlayer& Player() { return player_; }

    // The chooser while one is open, for the main window and tests.
    frmMaint* Chooser() const { return frmMaint_; }

signals:
    void OnPlay();
    void OnStop();
    void OnNeckFocus();
    void OnTune(const QString& caption, int tune);
    // A device has opened, or failed to (with its cause).
    void DeviceOpened(const fretlore::MidiDeviceResult& result);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOut();
    QToolButton* AddButton(const char* name, const QString& tip, const QIcon& icon);
    void TempoChanged(int tempo);
    void StopClicked();
    void OpenChooser(frmMaint::ListMode mode);

    // Chooser answers.
    void SaveDevice(int deviceId, int row);
    void SaveStrum(int row);
    void TakeOpenedDevice(const MidiDeviceResult& result);
    void ShowPlayTip();

    EventLoopClock clock_;
    MidiPlayer player_;
    QString midiFile_;
    QPointer<frmMaint> frmMaint_;
    DeviceOpener opener_;
    bool openAsked_ = false;
    int playState_ = 0;
    QString silentReason_;

    QToolButton* cmdDevices_;
    QToolButton* cmdSound_;
    QToolButton* cmdStrum_;
    QToolButton* cmdStop_;
    QToolButton* cmdPlay_;
    QScrollBar* hsbTempo_;
    QLabel* lblTempo_;
};

} // namespace fretlore
