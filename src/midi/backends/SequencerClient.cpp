#include "midi/backends/SequencerClient.h"

#include "midi/MidiBackend.h"
#include "midi/MidiConstants.h"

#include <algorithm>
#include <alsa/asoundlib.h>
#include <cerrno>
#include <filesystem>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace fretlore {

namespace {

constexpr const char* kClientName = "Fretlore Pro";
constexpr const char* kInputPortName = "Fretlore Pro Chord Input";

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

struct Note {
    bool on = false;
    int channel = 0;
    int note = 0;
    int velocity = 0;
};

} // namespace

SequencerClient::SequencerClient(const std::string& sequencerDevice) {
    std::error_code error;
    if (!std::filesystem::exists(sequencerDevice, error)) {
        return;
    }
    snd_lib_error_set_handler(IgnoreAlsaError);
    if (snd_seq_open(&seq_, "default", SND_SEQ_OPEN_DUPLEX, 0) < 0) {
        seq_ = nullptr;
        return;
    }
    snd_seq_set_client_name(seq_, kClientName);
    outPort_ = snd_seq_create_simple_port(
        seq_, kClientName, SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
        SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    queue_ = snd_seq_alloc_named_queue(seq_, kClientName);
    if (outPort_ < 0 || queue_ < 0 || snd_midi_event_new(16, &encoder_) < 0) {
        snd_seq_close(seq_);
        seq_ = nullptr;
        encoder_ = nullptr;
        outPort_ = -1;
        return;
    }
    snd_seq_start_queue(seq_, queue_, nullptr);
    snd_seq_drain_output(seq_);
    // The queue has started from zero: a time of the steady clock is a time on the queue less
    // this one instant.
    queueStart_ = SteadyNow();

    inPort_ = snd_seq_create_simple_port(
        seq_, kInputPortName, SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE,
        SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    wake_ = eventfd(0, EFD_CLOEXEC);
    if (inPort_ >= 0 && wake_ >= 0) {
        listening_ = std::thread([this] { Listen(); });
    } else if (inPort_ >= 0) {
        snd_seq_delete_simple_port(seq_, inPort_);
        inPort_ = -1;
    }
}

SequencerClient::~SequencerClient() {
    if (listening_.joinable()) {
        const std::uint64_t one = 1;
        static_cast<void>(write(wake_, &one, sizeof one));
        listening_.join();
    }
    if (wake_ >= 0) {
        close(wake_);
    }
    // The note-offs still queued go with the client: what they would have ended is let go now,
    // or a synthesizer listening on would drone on after the program has closed.
    if (struck_) {
        CancelScheduled();
    }
    if (encoder_ != nullptr) {
        snd_midi_event_free(encoder_);
    }
    if (seq_ != nullptr) {
        snd_seq_close(seq_);
    }
}

int SequencerClient::ClientId() const {
    return seq_ != nullptr ? snd_seq_client_id(seq_) : -1;
}

std::vector<SequencerClient::Destination> SequencerClient::Destinations() {
    std::vector<Destination> found;
    if (seq_ == nullptr) {
        return found;
    }
    const std::lock_guard lock(mutex_);
    const int own = snd_seq_client_id(seq_);
    snd_seq_client_info_t* clientInfo = nullptr;
    snd_seq_port_info_t* portInfo = nullptr;
    snd_seq_client_info_alloca(&clientInfo);
    snd_seq_port_info_alloca(&portInfo);
    snd_seq_client_info_set_client(clientInfo, -1);
    while (snd_seq_query_next_client(seq_, clientInfo) >= 0) {
        const int client = snd_seq_client_info_get_client(clientInfo);
        // The system's own client announces and times; this program does not play into itself.
        if (client == SND_SEQ_CLIENT_SYSTEM || client == own) {
            continue;
        }
        snd_seq_port_info_set_client(portInfo, client);
        snd_seq_port_info_set_port(portInfo, -1);
        while (snd_seq_query_next_port(seq_, portInfo) >= 0) {
            const unsigned type = snd_seq_port_info_get_type(portInfo);
            if ((type & (SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_SYNTH |
                         SND_SEQ_PORT_TYPE_APPLICATION)) == 0) {
                continue;
            }
            const unsigned takesNotes = SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;
            if ((snd_seq_port_info_get_capability(portInfo) & takesNotes) != takesNotes) {
                continue;
            }
            const int port = snd_seq_port_info_get_port(portInfo);
            found.push_back({std::string(snd_seq_client_info_get_name(clientInfo)) + ":" +
                                 snd_seq_port_info_get_name(portInfo) + " " +
                                 std::to_string(client) + ":" + std::to_string(port),
                             client, port});
        }
    }
    return found;
}

SequencerClient::Join SequencerClient::Connect(const Destination& destination) {
    if (seq_ == nullptr) {
        return Join::kRefused;
    }
    const std::lock_guard lock(mutex_);
    const int result = snd_seq_connect_to(seq_, outPort_, destination.client, destination.port);
    if (result == -EBUSY) {
        return Join::kMadeElsewhere;
    }
    return result >= 0 ? Join::kMade : Join::kRefused;
}

bool SequencerClient::Disconnect(const Destination& destination) {
    if (seq_ == nullptr) {
        return true;
    }
    const std::lock_guard lock(mutex_);
    const int result = snd_seq_disconnect_to(seq_, outPort_, destination.client, destination.port);
    // The synthesizer's program has quit, or a patchbay undid the join: nothing is left to undo.
    return result >= 0 || result == -ENXIO || result == -ENOENT;
}

void SequencerClient::Send(std::uint32_t message) {
    Output(message, std::nullopt);
}

void SequencerClient::SendAt(std::uint32_t message, PlayerTime at) {
    Output(message, at);
}

void SequencerClient::Output(std::uint32_t message, std::optional<PlayerTime> at) {
    const int length = ShortMessageLength(message);
    if (seq_ == nullptr || length == 0) {
        return;
    }
    // The status byte as it is; data bytes never carry the top bit.
    const unsigned char bytes[3] = {static_cast<unsigned char>(message & 0xFFu),
                                    static_cast<unsigned char>((message >> 8) & midi::kDataMask),
                                    static_cast<unsigned char>((message >> 16) & midi::kDataMask)};
    const std::lock_guard lock(mutex_);
    snd_seq_event_t event;
    snd_seq_ev_clear(&event);
    snd_midi_event_reset_encode(encoder_);
    if (snd_midi_event_encode(encoder_, bytes, length, &event) < length ||
        event.type == SND_SEQ_EVENT_NONE) {
        return;
    }
    snd_seq_ev_set_source(&event, outPort_);
    snd_seq_ev_set_subs(&event);
    if (at) {
        // A time on the queue's own clock, not a delay: the queue counts a delay from its last
        // tick, not from the moment it is handed over, so of two messages for one moment (the
        // chord before let go, the next one's first string) the later one would leave first and
        // cut that string short. A moment already past leaves at once, behind those before it.
        const PlayerTime onQueue = std::max(*at - queueStart_, PlayerTime::zero());
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(onQueue);
        snd_seq_real_time_t time{static_cast<unsigned>(seconds.count()),
                                 static_cast<unsigned>((onQueue - seconds).count())};
        snd_seq_ev_schedule_real(&event, queue_, 0, &time);
    } else {
        snd_seq_ev_set_direct(&event);
    }
    struck_ = struck_ || event.type == SND_SEQ_EVENT_NOTEON;
    // A port that went away loses the message, as any unplugged device would.
    snd_seq_event_output_direct(seq_, &event);
}

void SequencerClient::CancelScheduled() {
    if (seq_ == nullptr) {
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        snd_seq_remove_events_t* remove = nullptr;
        snd_seq_remove_events_alloca(&remove);
        snd_seq_remove_events_set_queue(remove, queue_);
        snd_seq_remove_events_set_condition(remove, SND_SEQ_REMOVE_OUTPUT);
        snd_seq_remove_events(seq_, remove);
    }
    // A note that started before Stop would ring on without its note-off, now taken back.
    for (int channel = 0; channel < midi::kChannelCount; ++channel) {
        const auto status = static_cast<std::uint32_t>(midi::kControlChange + channel);
        Send(status | static_cast<std::uint32_t>(midi::kAllSoundOff) << 8);
        Send(status | static_cast<std::uint32_t>(midi::kAllNotesOff) << 8);
    }
    const std::lock_guard lock(mutex_);
    struck_ = false;
}

void SequencerClient::SetListener(MidiInputListener* listener) {
    const std::lock_guard lock(listenerMutex_);
    listener_ = listener;
}

// Waits for notes on the input port and hands them to the listener, until the client goes.
void SequencerClient::Listen() {
    std::vector<pollfd> descriptors;
    {
        const std::lock_guard lock(mutex_);
        const int count = snd_seq_poll_descriptors_count(seq_, POLLIN);
        descriptors.resize(static_cast<std::size_t>(count) + 1);
        snd_seq_poll_descriptors(seq_, descriptors.data(), static_cast<unsigned>(count), POLLIN);
    }
    pollfd& wake = descriptors.back();
    wake = {wake_, POLLIN, 0};
    std::vector<Note> notes;
    for (;;) {
        if (poll(descriptors.data(), descriptors.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if (wake.revents != 0) {
            return;
        }
        // A sequencer that has gone away (its module unloaded) sends nothing more.
        if (std::any_of(descriptors.begin(), descriptors.end() - 1, [](const pollfd& d) {
                return (d.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0;
            })) {
            return;
        }
        notes.clear();
        {
            const std::lock_guard lock(mutex_);
            // The first read finds what woke the poll; the rest are already read in.
            do {
                snd_seq_event_t* event = nullptr;
                if (snd_seq_event_input(seq_, &event) < 0 || event == nullptr) {
                    break;
                }
                if (event->type == SND_SEQ_EVENT_NOTEON || event->type == SND_SEQ_EVENT_NOTEOFF) {
                    const snd_seq_ev_note_t& note = event->data.note;
                    const bool on = event->type == SND_SEQ_EVENT_NOTEON && note.velocity > 0;
                    notes.push_back({on, note.channel, note.note, note.velocity});
                }
            } while (snd_seq_event_input_pending(seq_, 0) > 0);
        }
        const std::lock_guard lock(listenerMutex_);
        if (listener_ == nullptr) {
            continue;
        }
        for (const Note& note : notes) {
            if (note.on) {
                listener_->NoteOn(note.channel, note.note, note.velocity);
            } else {
                listener_->NoteOff(note.channel, note.note);
            }
        }
    }
}

} // namespace fretlore
