/*
 * Exercises PortBackend against the real ALSA sequencer, with a Peer standing in for another
 * program that owns one port able both to receive and to send. Each test is skipped unless the
 * sequencer node exists, and SetUp builds the peer first and then the backend. Tests either
 * subscribe the peer to the backend's output or open the peer as the device. They then hand over
 * packed MIDI words timed on the player's clock and compare what arrives, and when. The helpers
 * reduce what was heard to signed note numbers and to the channels told to let all notes go, and a
 * Collector checks the backend's input port.
 */
#include "midi/MidiConstants.h"
#include "midi/backends/PortBackend.h"
#include "support/CliRun.h"

#include <algorithm>
#include <alsa/asoundlib.h>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <mutex>
#include <numeric>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace fretlore::test {
namespace {

using namespace std::chrono_literals;

// The sequencer's device node; if it is absent, every test is skipped.
constexpr const char* kSequencer = "/dev/snd/seq";

// Another program on the sequencer: a port that takes notes (a synthesizer, say) and plays
// notes (a keyboard, say).
class Peer {
public:
    // Opens in both directions without blocking, so Listen can poll. On failure seq_ is nulled and
    // Ready reports false.
    Peer() {
        if (snd_seq_open(&seq_, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) < 0) {
            seq_ = nullptr;
            return;
        }
        snd_seq_set_client_name(seq_, "Test Keyboard");
        // The port can be read and written and allows subscriptions both ways, so the backend can
        // play into it and take notes from it. A negative result means failure, which Ready also
        // catches.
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

    // Where another program finds a port by its names, as a patchbay lists it: only a port whose
    // capabilities include `capabilities` counts.
    std::optional<std::pair<int, int>>
    FindPort(const std::string& clientName, const std::string& portName, unsigned capabilities) {
        // The info structures live on the stack through alloca and need no freeing.
        snd_seq_client_info_t* clientInfo = nullptr;
        snd_seq_port_info_t* portInfo = nullptr;
        snd_seq_client_info_alloca(&clientInfo);
        snd_seq_port_info_alloca(&portInfo);
        // Starting from client -1 makes the query return the first client and then each next one
        // in turn; ports are walked the same way from port -1.
        snd_seq_client_info_set_client(clientInfo, -1);
        while (snd_seq_query_next_client(seq_, clientInfo) >= 0) {
            // Compares the C string with the std::string by content.
            if (snd_seq_client_info_get_name(clientInfo) != clientName) {
                continue;
            }
            snd_seq_port_info_set_client(portInfo, snd_seq_client_info_get_client(clientInfo));
            snd_seq_port_info_set_port(portInfo, -1);
            while (snd_seq_query_next_port(seq_, portInfo) >= 0) {
                // Every requested capability bit must be present; extra bits are allowed.
                if (snd_seq_port_info_get_name(portInfo) == portName &&
                    (snd_seq_port_info_get_capability(portInfo) & capabilities) == capabilities) {
                    return std::pair{snd_seq_port_info_get_client(portInfo),
                                     snd_seq_port_info_get_port(portInfo)};
                }
            }
        }
        return std::nullopt;
    }

    // Subscribes the peer's port to the given port, so what that port sends arrives in Listen.
    bool ListenTo(int client, int port) {
        return snd_seq_connect_from(seq_, port_, client, port) >= 0;
    }
    // Subscribes the given port to the peer's port, so Key's events reach it.
    bool PlayInto(int client, int port) {
        return snd_seq_connect_to(seq_, port_, client, port) >= 0;
    }

    // A key let go with `velocity` 0 sends a note-on of velocity 0, as many keyboards do.
    void Key(bool down, int note, int velocity = 100) {
        // Cleared before use so that no stale fields ride along.
        snd_seq_event_t event;
        snd_seq_ev_clear(&event);
        // On release with velocity 0 the note-on carries 0, a press passes its velocity as given,
        // and any other release is a true note-off.
        if (down || velocity == 0) {
            snd_seq_ev_set_noteon(&event, 0, note, down ? velocity : 0);
        } else {
            snd_seq_ev_set_noteoff(&event, 0, note, 0);
        }
        // Sent from the peer's port to every subscriber and directly, bypassing any queue, then
        // output without buffering so it leaves at once.
        snd_seq_ev_set_source(&event, port_);
        snd_seq_ev_set_subs(&event);
        snd_seq_ev_set_direct(&event);
        snd_seq_event_output_direct(seq_, &event);
    }

    // One event as received: its ALSA type, its channel, its note or controller number, and the
    // steady-clock time it was read.
    struct Heard {
        int type = 0;
        int channel = 0;
        int note = 0; // the controller's number for a controller
        std::chrono::steady_clock::time_point at;
    };

    // The notes and controllers that arrive within `span`, with their time of arrival.
    std::vector<Heard> Listen(std::chrono::milliseconds span) {
        std::vector<Heard> heard;
        // Polls until the deadline, reading pending events back to back and sleeping 200 µs only
        // when none is waiting. Events arriving after the deadline are left for a later Listen.
        const auto end = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < end) {
            snd_seq_event_t* event = nullptr;
            if (snd_seq_event_input(seq_, &event) >= 0 && event != nullptr) {
                // Notices of ports being joined arrive here too; only what would sound counts.
                const auto now = std::chrono::steady_clock::now();
                if (event->type == SND_SEQ_EVENT_NOTEON || event->type == SND_SEQ_EVENT_NOTEOFF) {
                    heard.push_back(
                        {event->type, event->data.note.channel, event->data.note.note, now});
                } else if (event->type == SND_SEQ_EVENT_CONTROLLER) {
                    heard.push_back({event->type, event->data.control.channel,
                                     static_cast<int>(event->data.control.param), now});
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
    // GTEST_SKIP returns from SetUp and the test body does not run; an ASSERT failing here ends
    // the test before its body.
    void SetUp() override {
        if (!std::filesystem::exists(kSequencer)) {
            GTEST_SKIP() << "this computer has no ALSA sequencer";
        }
        // The peer is built before the backend.
        peer_.emplace();
        ports_.emplace(kSequencer);
        ASSERT_TRUE(ports_->HasSequencer());
        ASSERT_TRUE(peer_->Ready());
    }

    // Opens the test keyboard as the device, as a guitarist picks it from the list.
    bool OpenTheKeyboard() {
        // Device names begin with the client and port names followed by the ids, so the prefix
        // ignores the ids. The match's index in the list is the index Open takes.
        const std::vector<std::string> names = ports_->DeviceNames();
        const auto found = std::find_if(names.begin(), names.end(), [](const std::string& name) {
            return name.starts_with("Test Keyboard:Keys ");
        });
        return found != names.end() &&
               ports_->Open(static_cast<std::size_t>(found - names.begin()));
    }

    // Both are optional so a test can destroy either one midway: the peer to act as a program that
    // quits, the backend to act as this program closing.
    std::optional<Peer> peer_;
    std::optional<PortBackend> ports_;
};

// The capabilities another program needs to subscribe to a port's output, or to send into it.
constexpr unsigned kReadable = SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ;
constexpr unsigned kWritable = SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;

bool IsNoteOn(const Peer::Heard& heard, int note) {
    return heard.type == SND_SEQ_EVENT_NOTEON && heard.note == note;
}

bool IsNote(const Peer::Heard& heard) {
    return heard.type == SND_SEQ_EVENT_NOTEON || heard.type == SND_SEQ_EVENT_NOTEOFF;
}

// The notes among what was heard: struck ones as their numbers, released ones negative.
std::vector<int> Notes(const std::vector<Peer::Heard>& heard) {
    std::vector<int> notes;
    for (const Peer::Heard& h : heard) {
        if (IsNote(h)) {
            notes.push_back(h.type == SND_SEQ_EVENT_NOTEON ? h.note : -h.note);
        }
    }
    return notes;
}

// The channels that were told to let every note go.
std::vector<int> ChannelsSilenced(const std::vector<Peer::Heard>& heard) {
    std::vector<int> channels;
    for (const Peer::Heard& h : heard) {
        // Only all-notes-off controllers count, each channel once. The list is sorted so that it
        // compares equal to EveryChannel.
        if (h.type == SND_SEQ_EVENT_CONTROLLER && h.note == midi::kAllNotesOff &&
            std::find(channels.begin(), channels.end(), h.channel) == channels.end()) {
            channels.push_back(h.channel);
        }
    }
    std::sort(channels.begin(), channels.end());
    return channels;
}

std::vector<int> EveryChannel() {
    // Every channel number from 0 to kChannelCount - 1.
    std::vector<int> channels(midi::kChannelCount);
    std::iota(channels.begin(), channels.end(), 0);
    return channels;
}

TEST_F(Sequencer, OwnPortIsFoundByNameAndPlaysAStrumInOrderAtItsSpacing) {
    const auto own = peer_->FindPort("Fretlore Pro", "Fretlore Pro", kReadable);
    ASSERT_TRUE(own) << "another program finds the port by the program's name";
    ASSERT_TRUE(peer_->ListenTo(own->first, own->second));
    // No device is open, yet the program's own port still carries what is sent.
    EXPECT_FALSE(ports_->IsOpen());

    // A strum handed over in one go, its strings 100 ms apart, the E let go before the G.
    const auto handed = std::chrono::steady_clock::now();
    // Scheduled 60 ms ahead so that the queue's timing, not the call, decides when the strum
    // sounds. The check below allows 50 ms, 10 ms of slack.
    const PlayerTime first = SteadyNow() + PlayerTime(60ms);
    // In each packed word the low byte is the status, the next the note and the next the velocity,
    // as the expected 60, 64, -64, 67 bears out.
    ports_->SendAt(0x643C90, first);
    ports_->SendAt(0x644090, first + PlayerTime(100ms));
    ports_->SendAt(0x004080, first + PlayerTime(150ms));
    ports_->SendAt(0x644390, first + PlayerTime(200ms));
    const std::vector<Peer::Heard> heard = peer_->Listen(450ms);
    ASSERT_EQ(Notes(heard), (std::vector<int>{60, 64, -64, 67}));
    // Exactly four: no other note or controller arrived.
    ASSERT_EQ(heard.size(), 4U);
    EXPECT_GE(heard[0].at - handed, 50ms) << "the queue starts the strum at its time";
    const std::chrono::milliseconds steps[] = {100ms, 150ms, 200ms};
    // Each note is timed from the first and must fall within 25 ms of its planned offset of 100,
    // 150 or 200 ms.
    for (std::size_t i = 1; i < heard.size(); ++i) {
        const auto after =
            std::chrono::duration_cast<std::chrono::milliseconds>(heard[i].at - heard[0].at);
        EXPECT_NEAR(after.count(), steps[i - 1].count(), 25) << "note " << i;
    }
}

// The player begins each chord by letting the one before go at the very moment its first string
// sounds: handed over in that order, the two arrive in that order, or the string is cut short.
TEST_F(Sequencer, MessagesForOneMomentArriveInTheOrderHandedOver) {
    // The peer subscribes straight to the backend's client and output port instead of finding it
    // by name.
    SequencerClient& client = ports_->Client();
    ASSERT_TRUE(peer_->ListenTo(client.ClientId(), client.OutputPort()));
    // Twenty moments 7 ms apart, each an all-notes-off followed by a note one higher than the
    // last, from 60 to 79.
    const PlayerTime start = SteadyNow() + PlayerTime(30ms);
    std::vector<int> expected;
    for (int chord = 0; chord < 20; ++chord) {
        const PlayerTime at = start + chord * PlayerTime(7ms);
        ports_->SendAt(0x007BB0, at); // all notes off
        ports_->SendAt(0x643C90 + (static_cast<std::uint32_t>(chord) << 8), at);
        expected.insert(expected.end(), {-1, 60 + chord});
    }
    std::vector<int> arrived;
    for (const Peer::Heard& h : peer_->Listen(250ms)) {
        // Controllers become -1 so the arrived sequence lines up with the expected pairs.
        arrived.push_back(h.type == SND_SEQ_EVENT_CONTROLLER ? -1 : h.note);
    }
    EXPECT_EQ(arrived, expected);
}

TEST_F(Sequencer, OwnPortPlaysOnTimeWithNoDeviceOpenAndStopTakesQueuedNotesBack) {
    SequencerClient& client = ports_->Client();
    ASSERT_TRUE(peer_->ListenTo(client.ClientId(), client.OutputPort()));
    EXPECT_FALSE(ports_->IsOpen());

    // Three events: note-on 60 at 40 ms, its note-off at 300 ms and note-on 64 at 400 ms.
    const auto handed = std::chrono::steady_clock::now();
    ports_->SendAt(0x643C90, SteadyNow() + PlayerTime(40ms)); // middle C, 40 ms ahead
    ports_->SendAt(0x003C80, SteadyNow() + PlayerTime(300ms));
    ports_->SendAt(0x644090, SteadyNow() + PlayerTime(400ms));
    // The first 150 ms hold only the note-on; the other two are still queued.
    std::vector<Peer::Heard> heard = peer_->Listen(150ms);
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_TRUE(IsNoteOn(heard[0], 60));
    EXPECT_GE(heard[0].at - handed, 30ms) << "the queue starts it at its time, not at once";

    // Drops both queued events and sends all-notes-off on every channel instead.
    ports_->CancelScheduled();
    heard = peer_->Listen(400ms);
    EXPECT_EQ(Notes(heard), std::vector<int>{}) << "nothing queued is played after Stop";
    EXPECT_EQ(ChannelsSilenced(heard), EveryChannel())
        << "middle C, whose note-off was taken back, is let go with every other note";
}

// Sends note 60 at once with its release queued 300 ms ahead, then destroys the backend while the
// note still sounds.
TEST_F(Sequencer, ClosingTheProgramMidChordLeavesNothingSoundingOnItsPort) {
    SequencerClient& client = ports_->Client();
    ASSERT_TRUE(peer_->ListenTo(client.ClientId(), client.OutputPort()));
    ports_->Send(0x643C90);
    ports_->SendAt(0x003C80, SteadyNow() + PlayerTime(300ms));
    ASSERT_EQ(Notes(peer_->Listen(50ms)), std::vector<int>{60});

    // Destroying the backend stands for this program closing.
    ports_.reset();
    const std::vector<Peer::Heard> heard = peer_->Listen(400ms);
    EXPECT_EQ(ChannelsSilenced(heard), EveryChannel())
        << "middle C's note-off went with the program's queue";
}

// Names read "client name:port name client:port", built here from the peer's own ids.
TEST_F(Sequencer, DeviceListShowsOtherProgramsPortsAndOpeningOnePlaysIntoIt) {
    const std::vector<std::string> names = ports_->DeviceNames();
    const std::string expected = "Test Keyboard:Keys " + std::to_string(peer_->Client()) + ":" +
                                 std::to_string(peer_->Port());
    const auto found = std::find(names.begin(), names.end(), expected);
    ASSERT_NE(found, names.end());
    EXPECT_TRUE(std::none_of(names.begin(), names.end(), [](const std::string& name) {
        return name.starts_with("Fretlore Pro:");
    })) << "the program does not offer its own ports";

    // Opening by index joins the program's output to the keyboard's port, so a direct Send reaches
    // the peer.
    ASSERT_TRUE(ports_->Open(static_cast<std::size_t>(found - names.begin())));
    ports_->Send(0x643C90);
    std::vector<Peer::Heard> heard = peer_->Listen(100ms);
    ASSERT_FALSE(heard.empty());
    EXPECT_TRUE(IsNoteOn(heard.front(), 60));

    EXPECT_TRUE(ports_->Close());
    // Sent after Close; the peer hears only the silencing that Close sent, on every channel.
    ports_->Send(0x644090);
    heard = peer_->Listen(100ms);
    EXPECT_EQ(ChannelsSilenced(heard), EveryChannel())
        << "the device is left with nothing sounding";
    EXPECT_EQ(Notes(heard), std::vector<int>{}) << "a closed device hears no more";
}

// The peer joined itself to the program's output as a patchbay would. Opening and closing the
// keyboard, the same peer port, must leave that join in place, so a later Send still reaches it.
TEST_F(Sequencer, ClosingADeviceKeepsTheJoinAPatchbayMade) {
    SequencerClient& client = ports_->Client();
    ASSERT_TRUE(peer_->ListenTo(client.ClientId(), client.OutputPort()));
    ASSERT_TRUE(OpenTheKeyboard());
    EXPECT_TRUE(ports_->Close());

    ports_->Send(0x643C90);
    EXPECT_EQ(Notes(peer_->Listen(100ms)), std::vector<int>{60});
}

TEST_F(Sequencer, ClosingADeviceWhoseProgramHasQuitIsNoFailure) {
    ASSERT_TRUE(OpenTheKeyboard());
    // Dropping the peer closes its sequencer client, and its port goes with it before the backend
    // closes the device.
    peer_.reset();
    EXPECT_TRUE(ports_->Close()) << "the device went with its program; nothing is left to undo";
    EXPECT_FALSE(ports_->IsOpen());
}

// The command line finds another program's port in the device list and plays a scale into it
// through the player, as the window does: each note rings until the next one's step, when the
// player lets it go at the very moment it strikes the next.
TEST_F(Sequencer, CommandLinePlaysAScaleIntoAnotherProgramsPortNoteByNote) {
    // `devices` prints one line per device, with the id before a tab and the name after. The
    // keyboard's id is taken from its line, from the last match if there are several.
    const cli::CliRun devices = cli::RunCli({"devices"});
    ASSERT_EQ(devices.status, 0) << devices.err;
    std::string id;
    std::istringstream lines(devices.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("\tTest Keyboard:Keys ") != std::string::npos) {
            id = line.substr(0, line.find('\t'));
        }
    }
    ASSERT_NE(id, "") << devices.out;

    cli::CliRun play;
    // The command runs in its own thread so the peer can listen while it plays; the thread is
    // joined before its result is read.
    std::thread playing([&] {
        play = cli::RunCli({"play", "scale", "C", "Major", "--tempo", "7", "--device", id});
    });
    const std::vector<Peer::Heard> heard = peer_->Listen(3500ms);
    playing.join();
    ASSERT_EQ(play.status, 0) << play.err;

    // The player wakes to hand each note over only shortly ahead of its step, so on a busy
    // computer one may leave late; the steps between them still keep the tempo on the whole.
    using std::chrono::milliseconds;
    // 72 ms a step, the same delay the widget test reads for tempo 7.
    constexpr milliseconds kStep(72); // tempo 7
    std::vector<std::size_t> struck;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        if (heard[i].type == SND_SEQ_EVENT_NOTEON) {
            struck.push_back(i);
        }
    }
    // The indices of every note-on, in arrival order, are collected above; at least eight must
    // have arrived.
    ASSERT_GE(struck.size(), 8U);
    std::vector<long> steps;
    for (std::size_t n = 0; n < struck.size(); ++n) {
        const Peer::Heard& note = heard[struck[n]];
        // A note's release is the first all-notes-off on its channel heard at or after it, and it
        // must come at least 20 ms after the strike.
        const auto letGo = std::find_if(
            heard.begin() + static_cast<long>(struck[n]), heard.end(), [&](const Peer::Heard& h) {
                return h.type == SND_SEQ_EVENT_CONTROLLER && h.note == midi::kAllNotesOff &&
                       h.channel == note.channel;
            });
        ASSERT_NE(letGo, heard.end()) << "note " << n << " is let go";
        EXPECT_GE(letGo->at - note.at, milliseconds(20)) << "note " << n << " is not cut off";
        if (n > 0) {
            steps.push_back(
                std::chrono::duration_cast<milliseconds>(note.at - heard[struck[n - 1]].at)
                    .count());
        }
    }
    // The median step is compared, so one late note cannot pull the result off; nth_element puts
    // the middle value in place without a full sort.
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() / 2),
                     steps.end());
    EXPECT_NEAR(steps[steps.size() / 2], kStep.count(), 10) << "the middle step";
}

// Gathers notes from the input port's listener, struck ones as positive and released ones as
// negative numbers.
class Collector final : public MidiInputListener {
public:
    void NoteOn(int, int note, int) override {
        // Callbacks arrive while the test thread polls Taken, so each callback and each read takes
        // the lock, and Taken returns a copy.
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
    // The input port is already listening before any listener is set.
    ASSERT_TRUE(ports_->Input().IsListening());
    Collector collector;
    ports_->Input().SetListener(&collector);
    // The chord input port is found by name and must accept writes and subscriptions.
    const auto input = peer_->FindPort("Fretlore Pro", "Fretlore Pro Chord Input", kWritable);
    ASSERT_TRUE(input) << "a keyboard's program finds the input port by its name";
    ASSERT_TRUE(peer_->PlayInto(input->first, input->second));
    for (const int note : {48, 52, 55}) {
        peer_->Key(true, note);
    }
    // 52 is released with a true note-off and 55 with a velocity-0 note-on, which the input port
    // also reports as a release.
    peer_->Key(false, 52);
    peer_->Key(false, 55, 0);
    // Waits up to 2 s for all five events, checking every millisecond.
    const auto end = std::chrono::steady_clock::now() + 2s;
    while (collector.Taken().size() < 5 && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(collector.Taken(), (std::vector<int>{48, 52, 55, -52, -55}));
    // Detaches the listener because the collector is a local that is destroyed while the backend
    // lives on.
    ports_->Input().SetListener(nullptr);
}

} // namespace
} // namespace fretlore::test
