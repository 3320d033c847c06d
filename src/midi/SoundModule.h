#pragma once

#include "midi/MidiBackend.h"
#include "midi/RecordingBackend.h"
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

    // The built-in synthesizer; `chosenSoundFont` is the guitarist's own SoundFont, used when it
    // is a file.
    virtual std::unique_ptr<MidiBackend> MakeSynthesizer(const std::string& chosenSoundFont) = 0;
    // The ALSA sequencer's writable ports.
    virtual std::unique_ptr<MidiBackend> MakePorts() = 0;
    // 16-bit stereo samples of the messages played at their times (relative to the first
    // message), followed by `tailSeconds` for the last notes to ring out.
    virtual WaveRenderResult RenderWave(const std::vector<TimedMessage>& messages,
                                        const std::string& path, const std::string& soundFont,
                                        double tailSeconds) = 0;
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
                                              double tailSeconds = 0.5);

} // namespace fretlore
