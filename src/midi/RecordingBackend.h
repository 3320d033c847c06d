#pragma once

#include "midi/MidiBackend.h"
#include "midi/MidiConstants.h"
#include "midi/PlayerClock.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fretlore {

struct TimedMessage {
    PlayerTime time{0};
    std::uint32_t message = 0;
    PlayerTime handed{0}; // when it was handed to the device, by the recording's clock

    int Status() const { return static_cast<int>(message & 0xFFu); }
    int Data1() const { return static_cast<int>((message >> 8) & 0xFFu); }
    int Data2() const { return static_cast<int>((message >> 16) & 0xFFu); }
    // A note-on of velocity 0 lets the note go.
    bool IsNoteOn() const {
        return (Status() & midi::kStatusKindMask) == midi::kNoteOn && Data2() > 0;
    }
};

// Keeps every message sent to its open device with the time it was sent, or the time it was
// handed over for, in the order handed over. Tests read it; the file backend writes it out.
// Devices, failing opens and closes can be set up for a test.
class RecordingBackend : public MidiBackend {
public:
    // `clock` stamps the messages; without one every message is stamped 0.
    explicit RecordingBackend(std::vector<std::string> deviceNames = {"Recorder"},
                              PlayerClock* clock = nullptr)
        : names_(std::move(deviceNames)), clock_(clock) {}

    std::vector<std::string> DeviceNames() override { return names_; }
    bool Open(std::size_t index) override;
    bool Close() override;
    bool IsOpen() const override { return open_; }
    void Send(std::uint32_t message) override;
    // Kept with the time it is to sound at.
    void SendAt(std::uint32_t message, PlayerTime at) override;
    // Forgets every message kept for a time after the clock's present.
    void CancelScheduled() override;

    // Kept for tests to read, as a synthesizer would take them at its next opening.
    void UseSynthOptions(const SynthOptions& options) override {
        synthOptions_ = options;
        ++synthOptionsHanded_;
    }
    const SynthOptions& LastSynthOptions() const { return synthOptions_; }
    int SynthOptionsHanded() const { return synthOptionsHanded_; }

    const std::vector<TimedMessage>& Messages() const { return messages_; }
    // The note of every note-on kept, in the order struck.
    std::vector<int> NotesStruck() const;
    void ClearMessages() { messages_.clear(); }
    std::size_t OpenedIndex() const { return openedIndex_; }

    void SetDeviceNames(std::vector<std::string> names) { names_ = std::move(names); }

    bool failOpen = false;  // the device is in use by another program
    bool failClose = false; // the device reports a failure on closing

private:
    std::vector<std::string> names_;
    PlayerClock* clock_;
    std::vector<TimedMessage> messages_;
    bool open_ = false;
    std::size_t openedIndex_ = 0;
    SynthOptions synthOptions_;
    int synthOptionsHanded_ = 0;
};

} // namespace fretlore
