#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

// The small chooser for the MIDI device, the strum pattern or the instrument. The player opens
// it modally from its buttons and acts on the choice it reports.
namespace fretlore {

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

    QLabel* lblCaption_;
    QListWidget* lst_;
    QPushButton* btnOk_;
    QPushButton* btnPreview_;
    ListMode listMode_ = kDevices;
    bool unloaded_ = false;
};

} // namespace fretlore
