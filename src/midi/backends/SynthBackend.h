#pragma once

#include "midi/MidiBackend.h"

#include <string>
#include <utility>
#include <vector>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_audio_driver_t;
struct _fluid_sequencer_t;

// The built-in synthesizer: a General MIDI SoundFont played through the desktop's sound server
// or ALSA, so chords sound on a computer without a hardware MIDI synth.
namespace fretlore {

inline constexpr const char* kSynthesizerName = "Built-in Synthesizer";

// The SoundFont named by the setting "SoundFont" when that file exists, else the small General
// MIDI SoundFont where Debian installs it; empty when there is none.
std::string DefaultSoundFontPath(const std::string& chosen);

// Keeps the synthesizer and sound libraries from writing to the terminal; failures are
// reported by results.
void SilenceSynthesizerLog();

// Lets the desktop's mixer show the program's sound under its own name.
void NameTheSoundStream();

// Whether a JACK server is running for this user.
bool JackServerRuns();

// The sound systems the synthesizer tries, in order: the desktop's sound server (PipeWire
// desktops answer as one too), JACK when its server runs, PipeWire itself, then the sound card
// directly; each only when the synthesizer library has it.
std::vector<std::string> DefaultAudioDrivers(const std::vector<std::string>& compiledIn,
                                             bool jackRuns);

struct SynthOptions {
    std::string soundFont;                 // empty: DefaultSoundFontPath(chosen) when opening
    std::string chosenSoundFont;           // the guitarist's own choice, used when it is a file
    std::vector<std::string> audioDrivers; // tried in order; empty: DefaultAudioDrivers
    // Further synthesizer settings by name (for example where the "file" driver writes).
    std::vector<std::pair<std::string, std::string>> textSettings;
    std::vector<std::pair<std::string, int>> numberSettings;
};

// Passes one packed short message to a synthesizer.
void SendToSynth(_fluid_synth_t* synth, std::uint32_t message);

class SynthBackend final : public MidiBackend {
public:
    explicit SynthBackend(SynthOptions options = {});
    ~SynthBackend() override;
    SynthBackend(const SynthBackend&) = delete;
    SynthBackend& operator=(const SynthBackend&) = delete;

    std::vector<std::string> DeviceNames() override { return {kSynthesizerName}; }
    bool Open(std::size_t index) override;
    bool Close() override;
    OpenProblem LastOpenProblem() const override { return problem_; }
    bool IsOpen() const override { return driver_ != nullptr; }
    void Send(std::uint32_t message) override;
    // Through the synthesizer's own sequencer, which starts each note in the sound it renders
    // at the note's time.
    void SendAt(std::uint32_t message, PlayerTime at) override;
    void CancelScheduled() override;

private:
    void Release();
    std::string SoundFontsTried(const std::string& failed) const;

    SynthOptions options_;
    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
    _fluid_audio_driver_t* driver_ = nullptr;
    _fluid_sequencer_t* sequencer_ = nullptr;
    short synthDestination_ = -1;
    // The sequencer counts the sound's own milliseconds; this pairs one of its ticks with the
    // steady clock, taken again after a pause in the playing.
    unsigned int anchorTick_ = 0;
    PlayerTime anchorTime_{0};
    PlayerTime scheduledUntil_{0};
    bool anchored_ = false;
    OpenProblem problem_;
};

} // namespace fretlore
