#include "midi/MidiConstants.h"
#include "midi/backends/PortBackend.h"

#include <algorithm>
#include <alsa/asoundlib.h>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace fretlore::test {
namespace {

using namespace std::chrono_literals;

constexpr const char* kSequencer = "/dev/snd/seq";

// Another program on the sequencer: a port that takes notes (a synthesizer, say) and plays
// notes (a keyboard, say).
class Peer {
public:
    Peer() {
        if (snd_seq_open(&seq_, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) < 0) {
            seq_ = nullptr;
            return;
        }
        snd_seq_set_client_name(seq_, "Test Keyboard");
        port_ = snd_seq_create_simple_port(seq_, "Keys",
                                           SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ |
                                               SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE,
                                           SND_SEQ_PORT_TYPE_MIDI_GENERIC |
                                               SND_SEQ_PORT_TYPE_APPLICATION);
    }
    ~Peer() {
        if (seq_ != nullptr) {
            snd_seq_close(seq_);
        }
    }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    bool Ready() const { return seq_ != nullptr && port_ >= 0; }
    int Client() const { return snd_seq_client_id(seq_); }
    int Port() const { return port_; }

    bool ListenTo(int client, int port) {
        return snd_seq_connect_from(seq_, port_, client, port) >= 0;
    }
    bool PlayInto(int client, int port) {
        return snd_seq_connect_to(seq_, port_, client, port) >= 0;
    }

    void Key(bool down, int note) {
        snd_seq_event_t event;
        snd_seq_ev_clear(&event);
        if (down) {
            snd_seq_ev_set_noteon(&event, 0, note, 100);
        } else {
            snd_seq_ev_set_noteoff(&event, 0, note, 0);
        }
        snd_seq_ev_set_source(&event, port_);
        snd_seq_ev_set_subs(&event);
        snd_seq_ev_set_direct(&event);
        snd_seq_event_output_direct(seq_, &event);
    }

    struct Heard {
        int type = 0;
        int note = 0;
        std::chrono::steady_clock::time_point at;
    };

    // The notes and controllers that arrive within `span`, with their time of arrival.
    std::vector<Heard> Listen(std::chrono::milliseconds span) {
        std::vector<Heard> heard;
        const auto end = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < end) {
            snd_seq_event_t* event = nullptr;
            if (snd_seq_event_input(seq_, &event) >= 0 && event != nullptr) {
                // Notices of ports being joined arrive here too; only what would sound counts.
                if (event->type == SND_SEQ_EVENT_NOTEON || event->type == SND_SEQ_EVENT_NOTEOFF ||
                    event->type == SND_SEQ_EVENT_CONTROLLER) {
                    heard.push_back(
                        {event->type, event->data.note.note, std::chrono::steady_clock::now()});
                }
                continue;
            }
            std::this_thread::sleep_for(200us);
        }
        return heard;
    }

private:
    snd_seq_t* seq_ = nullptr;
    int port_ = -1;
};

class Sequencer : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kSequencer)) {
            GTEST_SKIP() << "this computer has no ALSA sequencer";
        }
        peer_.emplace();
        ports_.emplace(kSequencer);
        ASSERT_TRUE(ports_->HasSequencer());
        ASSERT_TRUE(peer_->Ready());
    }

    std::optional<Peer> peer_;
    std::optional<PortBackend> ports_;
};

bool IsNoteOn(const Peer::Heard& heard, int note) {
    return heard.type == SND_SEQ_EVENT_NOTEON && heard.note == note;
}

TEST_F(Sequencer, OwnPortPlaysOnTimeWithNoDeviceOpenAndStopTakesQueuedNotesBack) {
    SequencerClient& client = ports_->Client();
    ASSERT_TRUE(peer_->ListenTo(client.ClientId(), client.OutputPort()));
    EXPECT_FALSE(ports_->IsOpen());

    const auto handed = std::chrono::steady_clock::now();
    ports_->SendAt(0x643C90, SteadyNow() + PlayerTime(40ms)); // middle C, 40 ms ahead
    ports_->SendAt(0x644090, SteadyNow() + PlayerTime(400ms));
    std::vector<Peer::Heard> heard = peer_->Listen(150ms);
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_TRUE(IsNoteOn(heard[0], 60));
    EXPECT_GE(heard[0].at - handed, 30ms) << "the queue starts it at its time, not at once";

    ports_->CancelScheduled();
    heard = peer_->Listen(400ms);
    EXPECT_TRUE(std::none_of(heard.begin(), heard.end(),
                             [](const Peer::Heard& h) { return IsNoteOn(h, 64); }));
    EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), [](const Peer::Heard& h) {
        return h.type == SND_SEQ_EVENT_CONTROLLER;
    })) << "every channel is silenced at once";
}

TEST_F(Sequencer, DeviceListShowsOtherProgramsPortsAndOpeningOnePlaysIntoIt) {
    const std::vector<std::string> names = ports_->DeviceNames();
    const std::string expected = "Test Keyboard:Keys " + std::to_string(peer_->Client()) + ":" +
                                 std::to_string(peer_->Port());
    const auto found = std::find(names.begin(), names.end(), expected);
    ASSERT_NE(found, names.end());
    EXPECT_TRUE(std::none_of(names.begin(), names.end(), [](const std::string& name) {
        return name.starts_with("Fretlore Pro:");
    })) << "the program does not offer its own ports";

    ASSERT_TRUE(ports_->Open(static_cast<std::size_t>(found - names.begin())));
    ports_->Send(0x643C90);
    const std::vector<Peer::Heard> heard = peer_->Listen(100ms);
    ASSERT_FALSE(heard.empty());
    EXPECT_TRUE(IsNoteOn(heard.front(), 60));
    EXPECT_TRUE(ports_->Close());
}

class Collector final : public MidiInputListener {
public:
    void NoteOn(int, int note, int) override {
        const std::lock_guard lock(mutex);
        notes.push_back(note);
    }
    void NoteOff(int, int note) override {
        const std::lock_guard lock(mutex);
        notes.push_back(-note);
    }
    std::vector<int> Taken() {
        const std::lock_guard lock(mutex);
        return notes;
    }
    std::mutex mutex;
    std::vector<int> notes; // released notes negative
};

TEST_F(Sequencer, KeyboardPlayingIntoTheInputPortReachesTheListener) {
    SequencerClient& client = ports_->Client();
    ASSERT_TRUE(ports_->Input().IsListening());
    Collector collector;
    ports_->Input().SetListener(&collector);
    ASSERT_TRUE(peer_->PlayInto(client.ClientId(), client.InputPort()));
    for (const int note : {48, 52, 55}) {
        peer_->Key(true, note);
    }
    peer_->Key(false, 52);
    const auto end = std::chrono::steady_clock::now() + 2s;
    while (collector.Taken().size() < 4 && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(collector.Taken(), (std::vector<int>{48, 52, 55, -52}));
    ports_->Input().SetListener(nullptr);
}

} // namespace
} // namespace fretlore::test
