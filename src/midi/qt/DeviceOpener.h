#pragma once

#include "midi/MidiOutput.h"

#include <QObject>
#include <optional>
#include <thread>

// Opens MIDI devices away from the window's thread: the first device to open loads the sound
// module and its libraries, and the built-in synthesizer reaches the sound server and loads its
// SoundFont, none of which may hold up the window. One device opens at a
// time; a device asked for meanwhile opens next (the last one asked for wins).
namespace fretlore {

class DeviceOpener final : public QObject {
    Q_OBJECT
public:
    explicit DeviceOpener(QObject* parent = nullptr);
    // Waits for a device still opening; it is then closed with the output.
    ~DeviceOpener() override;
    DeviceOpener(const DeviceOpener&) = delete;
    DeviceOpener& operator=(const DeviceOpener&) = delete;

    // Starts opening `deviceId` on the active output; Opened follows on this thread.
    void Open(int deviceId);
    bool Busy() const { return worker_.joinable() || next_.has_value(); }
    // Runs the window's events until no device is opening any more.
    void WaitUntilDone();
    // Ends the opening in progress where it stands, without reporting it (the window closes).
    void Finish();

signals:
    void Opened(const fretlore::MidiDeviceResult& result);

private:
    void Begin(int deviceId);
    void Done(bool opened);

    std::thread worker_;
    MidiOutput* output_ = nullptr;
    DeviceOpening opening_;
    std::optional<int> next_;
};

} // namespace fretlore
