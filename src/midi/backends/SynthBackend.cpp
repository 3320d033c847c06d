#include "midi/backends/SynthBackend.h"

#include "midi/MidiConstants.h"

#include <algorithm>
#include <alsa/asoundlib.h>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fluidsynth.h>
#include <mutex>
#include <optional>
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

// The synthesizer renders its sound in blocks of this many samples.
constexpr int kSynthBlock = 64;
constexpr double kSampleRate = 96000.0;
constexpr int kPeriodFrames = 128;
// More notes than a block ever starts (six strings, with room for a chart's changes).
constexpr std::size_t kMostNotesInABlock = 256;
// Sound drivers hand over a buffer per channel; a stereo card with effects needs a handful.
constexpr int kMostBuffers = 32;

int SampleRateOf(fluid_settings_t* settings) {
    double rate = 44100.0;
    fluid_settings_getnum(settings, "synth.sample-rate", &rate);
    return static_cast<int>(rate);
}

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

SynthBackend::SynthBackend(SynthOptions options)
    : options_(options), nextOptions_(std::move(options)) {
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
    schedule_.reset();
    rendersForCaller_ = false;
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
    for (const char* name : kChoosableAudioDrivers) {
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
    {
        const std::lock_guard lock(nextOptionsGuard_);
        options_ = nextOptions_;
    }
    if (index != 0) {
        problem_ = {OpenFailure::kNoAudioOutput, {}};
        return false;
    }
    settings_ = new_fluid_settings();
    if (settings_ == nullptr) {
        problem_ = {OpenFailure::kNoAudioOutput, {}};
        return false;
    }
    // The synthesizer starts notes only where its 64-sample blocks begin; at this rate no
    // note is more than a third of a millisecond from its time. The periods keep their length
    // in time, so the sound server is woken no more often.
    fluid_settings_setnum(settings_, "synth.sample-rate", kSampleRate);
    // A buffer size the guitarist chose (a busy computer that crackles) overrides the period.
    fluid_settings_setint(settings_, "audio.period-size",
                          options_.periodSize > 0 ? options_.periodSize : kPeriodFrames);
    if (!options_.audioDevice.empty()) {
        SetTextIfKnown(settings_, "audio.alsa.device", options_.audioDevice.c_str());
    }
    SetTextIfKnown(settings_, "audio.jack.id", kClientName);
    SetTextIfKnown(settings_, "audio.pulseaudio.media-role", "music");
    SetTextIfKnown(settings_, "audio.pipewire.media-role", "Music");
    for (const auto& [name, value] : options_.textSettings) {
        fluid_settings_setstr(settings_, name.c_str(), value.c_str());
    }
    for (const auto& [name, value] : options_.numberSettings) {
        if (fluid_settings_get_type(settings_, name.c_str()) == FLUID_NUM_TYPE) {
            fluid_settings_setnum(settings_, name.c_str(), value); // the sample rate, say
        } else {
            fluid_settings_setint(settings_, name.c_str(), value);
        }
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
    due_.reserve(kMostNotesInABlock);
    rendered_ = 0;
    if (options_.renderedByCaller) {
        schedule_ = std::make_unique<BlockSchedule>(SampleRateOf(settings_));
        rendersForCaller_ = true;
        return LoadSoundFont();
    }
    for (const std::string& name : drivers) {
        if (fluid_settings_setstr(settings_, "audio.driver", name.c_str()) != FLUID_OK) {
            continue;
        }
        alsaTried = alsaTried || name == "alsa";
        if (OpenDriver()) {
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
    return LoadSoundFont();
}

// Rendering through the program lets it start each note on its own sample. A driver that
// cannot hand its rendering over gets the synthesizer to render for it directly.
bool SynthBackend::OpenDriver() {
    if (synth_ == nullptr) {
        return false;
    }
    schedule_ = std::make_unique<BlockSchedule>(SampleRateOf(settings_));
    driver_ = new_fluid_audio_driver2(settings_, &SynthBackend::RenderPeriod, this);
    if (driver_ != nullptr && SampleRateOf(settings_) != schedule_->SampleRate()) {
        // The sound server runs at a rate of its own (JACK does) and has set it: the
        // synthesizer is made again at that rate, before any instrument is loaded into it.
        delete_fluid_audio_driver(driver_);
        delete_fluid_synth(synth_);
        synth_ = new_fluid_synth(settings_);
        schedule_ = std::make_unique<BlockSchedule>(SampleRateOf(settings_));
        driver_ = synth_ != nullptr
                      ? new_fluid_audio_driver2(settings_, &SynthBackend::RenderPeriod, this)
                      : nullptr;
        if (synth_ == nullptr) {
            return false;
        }
    }
    if (driver_ == nullptr) {
        schedule_.reset();
        driver_ = new_fluid_audio_driver(settings_, synth_);
    }
    return driver_ != nullptr;
}

bool SynthBackend::LoadSoundFont() {
    const std::string soundFont = options_.soundFont.empty()
                                      ? DefaultSoundFontPath(options_.chosenSoundFont)
                                      : options_.soundFont;
    if (!IsFile(soundFont) || !fluid_is_soundfont(soundFont.c_str()) ||
        fluid_synth_sfload(synth_, soundFont.c_str(), 1) == FLUID_FAILED) {
        problem_ = {OpenFailure::kNoSoundFont, "tried " + SoundFontsTried(soundFont)};
        Release();
        return false;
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
    if (!IsOpen()) {
        return;
    }
    SendToSynth(synth_, message);
}

void SynthBackend::SendAt(std::uint32_t message, PlayerTime at) {
    if (!IsOpen()) {
        return;
    }
    const std::optional<std::int64_t> sample =
        schedule_ ? schedule_->SampleOf(at, SteadyNow()) : std::nullopt;
    if (!sample) {
        SendToSynth(synth_, message);
        return;
    }
    schedule_->Add(*sample, message);
}

void SynthBackend::UseSynthOptions(const SynthOptions& options) {
    const std::lock_guard lock(nextOptionsGuard_);
    nextOptions_ = options;
}

void SynthBackend::CancelScheduled() {
    if (schedule_) {
        schedule_->Clear();
    }
}

int SynthBackend::RenderPeriod(void* data, int frames, int effectCount, float* effects[],
                               int outputCount, float* outputs[]) {
    static_cast<SynthBackend*>(data)->Render(frames, effectCount, effects, outputCount, outputs);
    return FLUID_OK;
}

void SynthBackend::RenderInto(int frames, float* left, float* right) {
    std::fill(left, left + frames, 0.0F);
    std::fill(right, right + frames, 0.0F);
    float* outputs[] = {left, right};
    Render(frames, 0, nullptr, 2, outputs);
}

// The synthesizer renders in blocks of its own and starts a note where a block begins, so a
// period is rendered block by block and each block's notes are started just before it.
void SynthBackend::Render(int frames, int effectCount, float* effects[], int outputCount,
                          float* outputs[]) {
    schedule_->MarkRendering(rendered_, frames, SteadyNow());
    if (effectCount > kMostBuffers || outputCount > kMostBuffers) {
        StartDueNotes(rendered_, frames);
        fluid_synth_process(synth_, frames, effectCount, effects, outputCount, outputs);
        rendered_ += frames;
        return;
    }
    std::array<float*, kMostBuffers> effectPart{};
    std::array<float*, kMostBuffers> outputPart{};
    for (int done = 0; done < frames;) {
        const int intoBlock = static_cast<int>(rendered_ % kSynthBlock);
        const int length = std::min(kSynthBlock - intoBlock, frames - done);
        if (intoBlock == 0) {
            StartDueNotes(rendered_, kSynthBlock);
        }
        for (int i = 0; i < effectCount; ++i) {
            effectPart[i] = effects[i] != nullptr ? effects[i] + done : nullptr;
        }
        for (int i = 0; i < outputCount; ++i) {
            outputPart[i] = outputs[i] != nullptr ? outputs[i] + done : nullptr;
        }
        fluid_synth_process(synth_, length, effectCount,
                            effectCount > 0 ? effectPart.data() : nullptr, outputCount,
                            outputPart.data());
        done += length;
        rendered_ += length;
    }
}

void SynthBackend::StartDueNotes(std::int64_t blockStart, int length) {
    schedule_->TakeDue(blockStart, length, due_);
    for (const ScheduledMessage& due : due_) {
        SendToSynth(synth_, due.message);
        if (observer_ != nullptr) {
            observer_(observerData_, due.message, due.sample, blockStart);
        }
    }
}

} // namespace fretlore
