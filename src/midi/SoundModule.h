#pragma once

#include "midi/MidiBackend.h"
#include "midi/MidiInput.h"
#include "midi/RecordingBackend.h"
#include "midi/SynthOptions.h"
#include "midi/WaveRenderResult.h"

#include <memory>
#include <string>
#include <vector>

// The sound module: the built-in synthesizer, the sequencer's ports and the WAV renderer, with
// the synthesizer, port and sound libraries they need, in a file of their own beside the
// program. The window loads it the first time a device opens, so that none of those libraries
// is loaded, nor their sound servers contacted, before the guitarist sees the window.
namespace fretlore {

// What the sound module makes. It is made once and lives as long as the program.
class SoundDevicesFactory {
public:
    virtual ~SoundDevicesFactory() = default;

    // The built-in synthesizer, with the guitarist's audio settings.
    virtual std::unique_ptr<MidiBackend> MakeSynthesizer(const SynthOptions& options) = 0;
    // The ALSA sequencer's writable ports, and the program's own client on it.
    virtual std::unique_ptr<MidiBackend> MakePorts() = 0;
    // The input port of ports made by MakePorts, where a keyboard or a MIDI guitar is connected.
    virtual MidiInput& InputOf(MidiBackend& ports) = 0;
    // 16-bit stereo samples of the messages played at their times (relative to the first
    // message), followed by `tailSeconds` for the last notes to ring out. `soundFont` is the
    // guitarist's choice; the system's General MIDI SoundFont serves when it is no file.
    virtual WaveRenderResult RenderWave(const std::vector<TimedMessage>& messages,
                                        const std::string& path, const std::string& soundFont,
                                        double tailSeconds, const WaveRenderProgress& progress) = 0;
};

// The function the module offers, by this name, to hand out its factory.
inline constexpr const char* kSoundModuleEntry = "fretlore_sound_devices_factory";
using SoundModuleEntry = SoundDevicesFactory* (*)();

inline constexpr const char* kSoundModuleFileName = "fretlore-sound.so";
// Names a module file to load instead of the one beside the program.
inline constexpr const char* kSoundModuleVariable = "FRETLORE_SOUND_MODULE";

// Where the module is looked for, in order, for the program at `ownPath`: beside it (the build
// folder), then in the program's own library folder of an installation. The variable
// kSoundModuleVariable, when set, replaces both.
std::vector<std::string> SoundModuleCandidates(const std::string& ownPath);

// The first candidate file that exists for this program; empty when none does.
std::string FoundSoundModule();

struct SoundModuleLoad {
    SoundDevicesFactory* factory = nullptr; // null when the module could not be loaded
    OpenProblem problem;                    // kNoSoundModule with the files tried and why
};

// Loads the module on the calling thread, once: later calls answer at once. A failure is tried
// again on the next call (the guitarist may have installed the file meanwhile).
SoundModuleLoad LoadSoundModule();

// RenderWave of the module; a module that will not load fails with the reason.
WaveRenderResult RenderWaveThroughSoundModule(const std::vector<TimedMessage>& messages,
                                              const std::string& path, const std::string& soundFont,
                                              double tailSeconds = 0.5,
                                              const WaveRenderProgress& progress = {});

} // namespace fretlore
