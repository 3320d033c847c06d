#pragma once

#include "midi/MidiBackend.h"

#include <memory>
#include <string>
#include <vector>

class RtMidiOut;

namespace fretlore {
class TimedSender;
}

// The ALSA sequencer's writable ports: sound cards, hardware synths and other programs.
namespace fretlore {

class PortBackend final : public MidiBackend {
public:
    // `sequencerDevice` is the sequencer's device file; without it there are no ports and
    // nothing is written to the terminal.
    explicit PortBackend(std::string sequencerDevice = "/dev/snd/seq");
    ~PortBackend() override;
    PortBackend(const PortBackend&) = delete;
    PortBackend& operator=(const PortBackend&) = delete;

    std::vector<std::string> DeviceNames() override;
    bool Open(std::size_t index) override;
    bool Close() override;
    // A port that is listed but will not open has turned the connection away.
    OpenProblem LastOpenProblem() const override { return {OpenFailure::kPortRefused, {}}; }
    bool IsOpen() const override;
    void Send(std::uint32_t message) override;
    // The port library has no schedule of its own: a sender thread passes each message on at
    // its time, and every message leaves from that one thread, in order.
    void SendAt(std::uint32_t message, PlayerTime at) override;
    void CancelScheduled() override;

    // True when the sequencer could be reached at all.
    bool HasSequencer() const { return out_ != nullptr; }

    // The port library's error reports arrive here instead of on the terminal.
    void MarkFailed() { failed_ = true; }

private:
    void SendNow(std::uint32_t message);

    std::unique_ptr<RtMidiOut> out_;
    std::unique_ptr<TimedSender> sender_; // while a port is open
    bool failed_ = false;
};

} // namespace fretlore
