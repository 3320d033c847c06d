#pragma once

#include "midi/BlockSchedule.h"
#include "midi/MidiBackend.h"
#include "midi/SynthOptions.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_audio_driver_t;

// The built-in synthesizer: a General MIDI SoundFont played through the desktop's sound server
// or ALSA, so chords sound on a computer without a hardware MIDI synth.
namespace fretlore {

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
    bool IsOpen() const override { return driver_ != nullptr || rendersForCaller_; }
    void Send(std::uint32_t message) override;
    // Stamped with the sample of the sound it belongs at; the sound thread starts it in the
    // block it falls in as it renders. A sound driver that cannot hand its rendering to the
    // program (the "file" driver) plays it at once instead.
    void SendAt(std::uint32_t message, PlayerTime at) override;
    void CancelScheduled() override;
    // Taken at the next Open, which may run on another thread meanwhile.
    void UseSynthOptions(const SynthOptions& options) override;

    // The rate the open synthesizer renders at, in samples a second; 0 when closed.
    int SampleRate() const { return schedule_ ? schedule_->SampleRate() : 0; }

    // Renders `frames` of stereo sound, starting the notes that fall in them, as a sound
    // driver does period by period. For an owner that opened with renderedByCaller.
    void RenderInto(int frames, float* left, float* right);

    // Called, when set, on the sound thread for every message it starts from the schedule:
    // the sample it was stamped with and the sample of the block that starts it.
    using StartObserver = void (*)(void* data, std::uint32_t message, std::int64_t stamped,
                                   std::int64_t started);
    void ObserveStarts(StartObserver observer, void* data) {
        observer_ = observer;
        observerData_ = data;
    }

private:
    static int RenderPeriod(void* data, int frames, int effectCount, float* effects[],
                            int outputCount, float* outputs[]);
    void Render(int frames, int effectCount, float* effects[], int outputCount, float* outputs[]);
    void StartDueNotes(std::int64_t blockStart, int length);
    bool OpenDriver();
    bool LoadSoundFont();
    void Release();
    std::string SoundFontsTried(const std::string& failed) const;

    SynthOptions options_;        // the options of the opening in progress or the open device
    std::mutex nextOptionsGuard_; // the window hands options over while a worker opens
    SynthOptions nextOptions_;
    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
    _fluid_audio_driver_t* driver_ = nullptr;
    std::unique_ptr<BlockSchedule> schedule_; // while the program renders the sound itself
    bool rendersForCaller_ = false;
    // The sound thread's own: samples rendered since opening, and the notes now due.
    std::int64_t rendered_ = 0;
    std::vector<ScheduledMessage> due_;
    StartObserver observer_ = nullptr;
    void* observerData_ = nullptr;
    OpenProblem problem_;
};

} // namespace fretlore
