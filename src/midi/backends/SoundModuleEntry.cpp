#include "midi/SoundModule.h"
#include "midi/backends/PortBackend.h"
#include "midi/backends/SynthBackend.h"
#include "midi/backends/WaveRender.h"

// The sound module's one door: the window asks it for its devices and its WAV renderer once the
// module is loaded, and reaches the synthesizer and port libraries only through them.
namespace fretlore {

namespace {

class SystemSoundDevices final : public SoundDevicesFactory {
public:
    std::unique_ptr<MidiBackend> MakeSynthesizer(const SynthOptions& options) override {
        return std::make_unique<SynthBackend>(options);
    }

    std::unique_ptr<MidiBackend> MakePorts() override { return std::make_unique<PortBackend>(); }

    // Only ports this module made are ever handed back.
    MidiInput& InputOf(MidiBackend& ports) override {
        return static_cast<PortBackend&>(ports).Input();
    }

    WaveRenderResult RenderWave(const std::vector<TimedMessage>& messages, const std::string& path,
                                const std::string& soundFont, double tailSeconds,
                                const WaveRenderProgress& progress) override {
        return fretlore::RenderWave(messages, path, DefaultSoundFontPath(soundFont), tailSeconds,
                                    progress);
    }
};

} // namespace

} // namespace fretlore

extern "C" __attribute__((visibility("default"))) fretlore::SoundDevicesFactory*
fretlore_sound_devices_factory();

fretlore::SoundDevicesFactory* fretlore_sound_devices_factory() {
    static fretlore::SystemSoundDevices devices;
    return &devices;
}
