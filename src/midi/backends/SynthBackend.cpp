#include "midi/backends/SynthBackend.h"

#include "midi/MidiConstants.h"

#include <algorithm>
#include <alsa/asoundlib.h>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fluidsynth.h>
#include <mutex>
#include <unistd.h>

namespace fretlore {

namespace {

// The system's chosen General MIDI SoundFont (a link the system's alternatives point at the
// best one installed), then the small one that always comes with the program's package.
const char* const kDebianSoundFonts[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
};

constexpr const char* kClientName = "Fretlore Pro";

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

bool IsFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

} // namespace

std::string DefaultSoundFontPath(const std::string& chosen) {
    if (IsFile(chosen)) {
        return chosen;
    }
    for (const char* path : kDebianSoundFonts) {
        if (IsFile(path)) {
            return path;
        }
    }
    return {};
}

void SilenceSynthesizerLog() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (const int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
            fluid_set_log_function(level, nullptr, nullptr);
        }
        // The ALSA driver's library reports a missing sound card on its own as well.
        snd_lib_error_set_handler(IgnoreAlsaError);
    });
}

void SendToSynth(fluid_synth_t* synth, std::uint32_t message) {
    const auto [kind, channel, data1, data2] = midi::Unpack(message);
    switch (kind) {
    case midi::kNoteOff:
        fluid_synth_noteoff(synth, channel, data1);
        break;
    case midi::kNoteOn:
        if (data2 == 0) {
            fluid_synth_noteoff(synth, channel, data1);
        } else {
            fluid_synth_noteon(synth, channel, data1, data2);
        }
        break;
    case midi::kKeyPressure:
        fluid_synth_key_pressure(synth, channel, data1, data2);
        break;
    case midi::kControlChange:
        fluid_synth_cc(synth, channel, data1, data2);
        break;
    case midi::kProgramChange:
        fluid_synth_program_change(synth, channel, data1);
        break;
    case midi::kChannelPressure:
        fluid_synth_channel_pressure(synth, channel, data1);
        break;
    case midi::kPitchBend:
        fluid_synth_pitch_bend(synth, channel, data1 | (data2 << midi::kDataBits));
        break;
    default:
        break; // system messages: nothing a guitar player sends
    }
}

SynthBackend::SynthBackend(SynthOptions options) : options_(std::move(options)) {
    SilenceSynthesizerLog();
    NameTheSoundStream();
}

SynthBackend::~SynthBackend() {
    Release();
}

void SynthBackend::Release() {
    // The sound stops first, then the schedule it reads, then the synthesizer.
    if (driver_ != nullptr) {
        delete_fluid_audio_driver(driver_);
        driver_ = nullptr;
    }
    if (sequencer_ != nullptr) {
        delete_fluid_sequencer(sequencer_);
        sequencer_ = nullptr;
        synthDestination_ = -1;
    }
    anchored_ = false;
    if (synth_ != nullptr) {
        delete_fluid_synth(synth_);
        synth_ = nullptr;
    }
    if (settings_ != nullptr) {
        delete_fluid_settings(settings_);
        settings_ = nullptr;
    }
}

// The sound server's mixer lists the program under its own name. Set once, before any thread
// of the program reads the environment.
void NameTheSoundStream() {
    static std::once_flag once;
    std::call_once(once, [] {
        setenv("PULSE_PROP_application.name", kClientName, 0);
        setenv("PULSE_PROP_application.icon_name", "fretlore-pro", 0);
        setenv("PULSE_PROP_media.role", "music", 0);
    });
}

bool JackServerRuns() {
    const char* server = std::getenv("JACK_DEFAULT_SERVER");
    const std::string name = server != nullptr && *server != '\0' ? server : "default";
    // A running JACK server keeps its socket here, named after the server and the user.
    const std::string socket = "/dev/shm/jack_" + name + "_" + std::to_string(getuid()) + "_0";
    std::error_code error;
    return std::filesystem::exists(socket, error);
}

std::vector<std::string> DefaultAudioDrivers(const std::vector<std::string>& compiledIn,
                                             bool jackRuns) {
    std::vector<std::string> drivers;
    for (const char* name : {"pulseaudio", "jack", "pipewire", "alsa"}) {
        if (std::string(name) == "jack" && !jackRuns) {
            continue;
        }
        if (std::find(compiledIn.begin(), compiledIn.end(), name) != compiledIn.end()) {
            drivers.emplace_back(name);
        }
    }
    return drivers;
}

namespace {

std::vector<std::string> CompiledInDrivers(fluid_settings_t* settings) {
    std::vector<std::string> names;
    fluid_settings_foreach_option(
        settings, "audio.driver", &names, [](void* data, const char*, const char* option) {
            static_cast<std::vector<std::string>*>(data)->emplace_back(option);
        });
    return names;
}

void SetTextIfKnown(fluid_settings_t* settings, const char* name, const char* value) {
    if (fluid_settings_get_type(settings, name) == FLUID_STR_TYPE) {
        fluid_settings_setstr(settings, name, value);
    }
}

// Whether the sound card is held by another program: ALSA says so when asked without waiting.
bool SoundCardBusy(fluid_settings_t* settings) {
    char* device = nullptr;
    if (fluid_settings_dupstr(settings, "audio.alsa.device", &device) != FLUID_OK ||
        device == nullptr) {
        return false;
    }
    snd_pcm_t* pcm = nullptr;
    const int result = snd_pcm_open(&pcm, device, SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
    fluid_free(device);
    if (result == 0) {
        snd_pcm_close(pcm);
    }
    return result == -EBUSY;
}

std::string Joined(const std::vector<std::string>& items, const char* separator) {
    std::string text;
    for (const std::string& item : items) {
        text += (text.empty() ? "" : separator) + item;
    }
    return text;
}

} // namespace

// The sound output is reached first: where there is none, nobody waits for a SoundFont to load.
bool SynthBackend::Open(std::size_t index) {
    Release();
    problem_ = {};
    if (index != 0) {
        problem_ = {OpenFailure::kNoAudioOutput, {}};
        return false;
    }
    settings_ = new_fluid_settings();
    if (settings_ == nullptr) {
        problem_ = {OpenFailure::kNoAudioOutput, {}};
        return false;
    }
    SetTextIfKnown(settings_, "audio.jack.id", kClientName);
    SetTextIfKnown(settings_, "audio.pulseaudio.media-role", "music");
    SetTextIfKnown(settings_, "audio.pipewire.media-role", "Music");
    for (const auto& [name, value] : options_.textSettings) {
        fluid_settings_setstr(settings_, name.c_str(), value.c_str());
    }
    for (const auto& [name, value] : options_.numberSettings) {
        fluid_settings_setint(settings_, name.c_str(), value);
    }
    synth_ = new_fluid_synth(settings_);
    if (synth_ == nullptr) {
        Release();
        problem_ = {OpenFailure::kNoAudioOutput, {}};
        return false;
    }
    const std::vector<std::string> drivers =
        options_.audioDrivers.empty()
            ? DefaultAudioDrivers(CompiledInDrivers(settings_), JackServerRuns())
            : options_.audioDrivers;
    bool alsaTried = false;
    for (const std::string& name : drivers) {
        if (fluid_settings_setstr(settings_, "audio.driver", name.c_str()) != FLUID_OK) {
            continue;
        }
        alsaTried = alsaTried || name == "alsa";
        driver_ = new_fluid_audio_driver(settings_, synth_);
        if (driver_ != nullptr) {
            break;
        }
    }
    if (driver_ == nullptr) {
        problem_ = {alsaTried && SoundCardBusy(settings_) ? OpenFailure::kDeviceBusy
                                                          : OpenFailure::kNoAudioOutput,
                    "tried " + Joined(drivers, ", ")};
        Release();
        return false;
    }
    const std::string soundFont = options_.soundFont.empty()
                                      ? DefaultSoundFontPath(options_.chosenSoundFont)
                                      : options_.soundFont;
    if (!IsFile(soundFont) || !fluid_is_soundfont(soundFont.c_str()) ||
        fluid_synth_sfload(synth_, soundFont.c_str(), 1) == FLUID_FAILED) {
        problem_ = {OpenFailure::kNoSoundFont, "tried " + SoundFontsTried(soundFont)};
        Release();
        return false;
    }
    // Advanced by the synthesizer as it renders, so scheduled notes land in the sound itself.
    sequencer_ = new_fluid_sequencer2(0);
    if (sequencer_ != nullptr) {
        synthDestination_ = fluid_sequencer_register_fluidsynth(sequencer_, synth_);
    }
    return true;
}

// The paths a guitarist can check: the one that failed, or every place looked in.
std::string SynthBackend::SoundFontsTried(const std::string& failed) const {
    if (!failed.empty()) {
        return failed;
    }
    std::vector<std::string> paths;
    if (!options_.chosenSoundFont.empty()) {
        paths.push_back(options_.chosenSoundFont);
    }
    for (const char* path : kDebianSoundFonts) {
        paths.emplace_back(path);
    }
    return Joined(paths, ", ");
}

bool SynthBackend::Close() {
    Release();
    return true;
}

void SynthBackend::Send(std::uint32_t message) {
    if (driver_ == nullptr) {
        return;
    }
    SendToSynth(synth_, message);
}

namespace {

// One packed message as a sequencer event; false for what the player never schedules.
bool FillEvent(fluid_event_t* event, std::uint32_t message) {
    const auto [kind, channel, data1, data2] = midi::Unpack(message);
    switch (kind) {
    case midi::kNoteOff:
        fluid_event_noteoff(event, channel, static_cast<short>(data1));
        return true;
    case midi::kNoteOn:
        if (data2 == 0) {
            fluid_event_noteoff(event, channel, static_cast<short>(data1));
        } else {
            fluid_event_noteon(event, channel, static_cast<short>(data1),
                               static_cast<short>(data2));
        }
        return true;
    case midi::kControlChange:
        if (data1 == midi::kBankSelect) {
            fluid_event_bank_select(event, channel, static_cast<short>(data2));
        } else {
            fluid_event_control_change(event, channel, static_cast<short>(data1),
                                       static_cast<short>(data2));
        }
        return true;
    case midi::kProgramChange:
        fluid_event_program_change(event, channel, static_cast<short>(data1));
        return true;
    case midi::kPitchBend:
        fluid_event_pitch_bend(event, channel, data1 | (data2 << midi::kDataBits));
        return true;
    default:
        return false;
    }
}

} // namespace

void SynthBackend::SendAt(std::uint32_t message, PlayerTime at) {
    if (driver_ == nullptr) {
        return;
    }
    if (sequencer_ == nullptr || synthDestination_ < 0) {
        SendToSynth(synth_, message);
        return;
    }
    // While the guitarist plays on, every note keeps the same pairing of the two clocks, so a
    // strum's strings and a chart's chords stay exactly their steps apart in the sound. The
    // first note of a strum goes through the schedule too, on the same footing as the rest.
    // A pause of a second between plays lets the pairing be taken afresh.
    const PlayerTime now = SteadyNow();
    if (!anchored_ || scheduledUntil_ + std::chrono::seconds(1) < now) {
        anchorTick_ = fluid_sequencer_get_tick(sequencer_);
        anchorTime_ = now;
        anchored_ = true;
    }
    scheduledUntil_ = std::max(scheduledUntil_, at);
    const long long ahead = std::max<long long>(
        0, std::chrono::round<std::chrono::milliseconds>(at - anchorTime_).count());
    fluid_event_t* event = new_fluid_event();
    if (event == nullptr) {
        SendToSynth(synth_, message);
        return;
    }
    fluid_event_set_source(event, -1);
    fluid_event_set_dest(event, synthDestination_);
    if (FillEvent(event, message)) {
        fluid_sequencer_send_at(sequencer_, event, anchorTick_ + static_cast<unsigned int>(ahead),
                                1);
    }
    delete_fluid_event(event);
}

void SynthBackend::CancelScheduled() {
    if (sequencer_ != nullptr) {
        fluid_sequencer_remove_events(sequencer_, -1, synthDestination_, -1);
    }
    scheduledUntil_ = PlayerTime{0};
}

} // namespace fretlore
