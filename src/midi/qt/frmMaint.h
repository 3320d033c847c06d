#pragma once

#include "midi/qt/DeviceOpener.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

// The small chooser for the MIDI device, the strum pattern or the instrument. The player opens
// it modally from its buttons and acts on the choice it reports. The device chooser has a second
// page for the built-in synthesizer's audio settings, and a Cancel button that leaves the
// devices and the settings as they were.
namespace fretlore {

class AudioSettingsPage;

class frmMaint final : public QDialog {
    Q_OBJECT
public:
    enum ListMode { kDevices = 0, kStrums = 1, kSounds = 2 };

    explicit frmMaint(QWidget* parent = nullptr);

    // The devices, with the remembered device's position selected. No device is open meanwhile.
    void LoadDevices();
    // The seven strum patterns, with the remembered one selected.
    void LoadStrums();
    // The instrument names read from `path`, with position `row` selected; a click then
    // switches the instrument at once.
    void LoadSounds(const QString& path, int row);

    ListMode Mode() const { return listMode_; }
    // The device chooser's audio page, for the keyboard and tests.
    AudioSettingsPage* AudioPage() const { return audioPage_; }
    void ShowAudioPage(bool show);
    bool AudioPageShown() const;

signals:
    void OnUnload();
    void OnPlayTestChord();
    void SaveSound(int row);
    void SaveStrum(int row);
    void SaveDevice(int deviceId, int row);

public slots:
    void done(int result) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ListRowChanged(int row);
    void OkClicked();
    void StartMove();
    bool ApplyAudioSettings();
    void PlayTestChord();
    void TestDeviceOpened(const MidiDeviceResult& result);
    void ReleaseTestChord();
    void EndTestChord();

    QLabel* lblCaption_;
    QListWidget* lst_;
    QPushButton* btnOk_;
    QPushButton* btnPreview_;
    QPushButton* btnAudio_;
    QPushButton* btnCancel_;
    AudioSettingsPage* audioPage_;
    ListMode listMode_ = kDevices;
    bool unloaded_ = false;
    // The test chord opens the synthesizer with the page's settings while the chooser shows;
    // the chooser closes it again, so the player finds no device open, as before.
    DeviceOpener testOpener_;
    QTimer* testChordEnd_;
    bool testDeviceOpen_ = false;
    bool ending_ = false;
    bool optionsHanded_ = false;
};

} // namespace fretlore
