#pragma once

#include "midi/SynthOptions.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;

// The device chooser's audio page: how the built-in synthesizer reaches the speakers (sound
// system, sound card, buffer size) and the SoundFont it plays, with a chord to try them on.
namespace fretlore {

class AudioSettingsPage final : public QWidget {
    Q_OBJECT
public:
    explicit AudioSettingsPage(QWidget* parent = nullptr);

    // Shows the settings as saved, with the sound cards of this computer (a saved card that is
    // not plugged in stays on offer, so looking at the page loses nothing).
    void ShowSaved();

    // Whether the SoundFont typed or picked can be used ("Automatic" always can). A file that
    // cannot is named with its reason in a message box.
    bool CheckSoundFont();

    // The options the page shows, for the synthesizer to open with.
    SynthOptions ChosenOptions() const;
    // Saves what the page shows.
    void Store() const;

    // Asks the guitarist for a SoundFont file; empty when they cancel. The desktop's file dialog
    // unless replaced (tests pick the file themselves).
    std::function<QString(QWidget* parent)> pickSoundFont;

    QPushButton* TestChordButton() const { return btnTestChord_; }
    // The first control, for the keyboard focus when the page shows.
    QWidget* FirstControl() const;
    // The controls in the order the Tab key visits them, top to bottom.
    std::vector<QWidget*> KeyboardOrder() const;

private:
    void BrowseSoundFont();
    void DriverChanged();
    QString DriverChoice() const;
    QString DeviceChoice() const;
    QString BufferChoice() const;

    QComboBox* cboDriver_;
    QComboBox* cboDevice_;
    QComboBox* cboBuffer_;
    QLineEdit* txtSoundFont_;
    QPushButton* btnBrowse_;
    QPushButton* btnAutomatic_;
    QPushButton* btnTestChord_;
};

} // namespace fretlore
