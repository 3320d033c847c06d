#pragma once

#include "midi/MidiBackend.h"
#include "midi/backends/SequencerClient.h"

#include <optional>
#include <string>
#include <vector>

// The ALSA sequencer's writable ports: sound cards, hardware synths and other programs. The
// program's own port "Fretlore Pro" stays for as long as the backend does, so other programs
// can listen to whatever the player plays; opening a device joins that port to it.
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
    bool IsOpen() const override { return open_.has_value(); }
    // Every message reaches the programs listening to the program's own port, and the open
    // device when there is one. Messages handed over ahead wait on the sequencer's queue, which
    // starts them on time.
    void Send(std::uint32_t message) override { client_.Send(message); }
    void SendAt(std::uint32_t message, PlayerTime at) override { client_.SendAt(message, at); }
    void CancelScheduled() override { client_.CancelScheduled(); }

    // True when the sequencer could be reached at all.
    bool HasSequencer() const { return client_.Exists(); }
    // The notes a keyboard or a MIDI guitar plays into the program's input port.
    MidiInput& Input() { return client_; }
    SequencerClient& Client() { return client_; }

private:
    SequencerClient client_;
    std::optional<SequencerClient::Destination> open_;
    // A join the program did not make is left as it was found when the device closes.
    bool joinedHere_ = false;
};

} // namespace fretlore
