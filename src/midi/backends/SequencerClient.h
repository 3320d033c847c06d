#pragma once

#include "midi/MidiInput.h"
#include "midi/PlayerClock.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct _snd_seq;
struct snd_midi_event;

// The program's own client on the ALSA sequencer, "Fretlore Pro": an output port that other
// programs connect to and that plays into the chosen port, an input port for a keyboard or a
// MIDI guitar, and a queue that starts handed-over notes on time.
namespace fretlore {

class SequencerClient final : public MidiInput {
public:
    struct Destination {
        std::string name; // as the device list shows it: "client:port client-id:port-id"
        int client = 0;
        int port = 0;
    };

    // Without `sequencerDevice` (no sequencer on this computer) there is no client; everything
    // is then lost quietly and nothing is written to the terminal.
    explicit SequencerClient(const std::string& sequencerDevice);
    ~SequencerClient() override;
    SequencerClient(const SequencerClient&) = delete;
    SequencerClient& operator=(const SequencerClient&) = delete;

    bool Exists() const { return seq_ != nullptr; }
    int ClientId() const;
    int OutputPort() const { return outPort_; }
    int InputPort() const { return inPort_; }

    // The other clients' ports that take notes, in the sequencer's order.
    std::vector<Destination> Destinations();
    enum class Join {
        kRefused,
        kMade,
        kMadeElsewhere, // by the guitarist's patchbay, say, before the device was opened
    };
    // Joins the output port to a destination.
    Join Connect(const Destination& destination);
    // Undoes Connect. False when the sequencer reported a failure; a join that is gone already,
    // with the device's program, say, is undone.
    bool Disconnect(const Destination& destination);

    // One short message to every port joined to the output port: at once, or at `at` (a time
    // of SteadyNow()) through the queue.
    void Send(std::uint32_t message);
    void SendAt(std::uint32_t message, PlayerTime at);
    // Takes every queued message back and silences every channel at once.
    void CancelScheduled();

    void SetListener(MidiInputListener* listener) override;
    bool IsListening() const override { return inPort_ >= 0; }

private:
    // Through the queue when there is a time `at`, otherwise at once.
    void Output(std::uint32_t message, std::optional<PlayerTime> at);
    void Listen();

    _snd_seq* seq_ = nullptr;
    snd_midi_event* encoder_ = nullptr;
    int outPort_ = -1;
    int inPort_ = -1;
    int queue_ = -1;
    PlayerTime queueStart_{0}; // the steady clock's time when the queue's clock read zero
    bool struck_ = false;      // a note went out since every channel was last silenced
    std::mutex mutex_; // the sequencer is reached from the window and from the listening thread

    std::mutex listenerMutex_;
    MidiInputListener* listener_ = nullptr;
    int wake_ = -1; // ends the listening thread
    std::thread listening_;
};

} // namespace fretlore
