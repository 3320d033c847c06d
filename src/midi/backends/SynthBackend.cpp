#include "midi/backends/SynthBackend.h"

#include "midi/MidiConstants.h"

#include <alsa/asoundlib.h>
#include <filesystem>
#include <fluidsynth.h>
#include <mutex>

namespace fretlore {

namespace {

const char* const kDebianSoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
};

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
    const int status = static_cast<int>(message & 0xFFu);
    const int data1 = static_cast<int>(message >> 8) & midi::kDataMask;
    const int data2 = static_cast<int>(message >> 16) & midi::kDataMask;
    const int channel = status & midi::kChannelMask;
    switch (status & midi::kStatusKindMask) {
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
    if (options_.audioDrivers.empty()) {
        options_.audioDrivers = {"pulseaudio", "pipewire", "alsa"};
    }
}

SynthBackend::~SynthBackend() {
    Release();
}

void SynthBackend::Release() {
    if (driver_ != nullptr) {
        delete_fluid_audio_driver(driver_);
        driver_ = nullptr;
    }
    if (synth_ != nullptr) {
        delete_fluid_synth(synth_);
        synth_ = nullptr;
    }
    if (settings_ != nullptr) {
        delete_fluid_settings(settings_);
        settings_ = nullptr;
    }
}

bool SynthBackend::Open(std::size_t index) {
    Release();
    if (index != 0) {
        return false;
    }
    const std::string soundFont = options_.soundFont.empty()
                                      ? DefaultSoundFontPath(options_.chosenSoundFont)
                                      : options_.soundFont;
    if (!IsFile(soundFont)) {
        return false;
    }
    settings_ = new_fluid_settings();
    if (settings_ == nullptr) {
        return false;
    }
    for (const auto& [name, value] : options_.textSettings) {
        fluid_settings_setstr(settings_, name.c_str(), value.c_str());
    }
    synth_ = new_fluid_synth(settings_);
    if (synth_ == nullptr || !fluid_is_soundfont(soundFont.c_str()) ||
        fluid_synth_sfload(synth_, soundFont.c_str(), 1) == FLUID_FAILED) {
        Release();
        return false;
    }
    for (const std::string& name : options_.audioDrivers) {
        if (fluid_settings_setstr(settings_, "audio.driver", name.c_str()) != FLUID_OK) {
            continue;
        }
        driver_ = new_fluid_audio_driver(settings_, synth_);
        if (driver_ != nullptr) {
            return true;
        }
    }
    Release();
    return false;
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

} // namespace fretlore
