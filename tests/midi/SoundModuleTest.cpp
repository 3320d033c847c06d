#include "midi/SoundModule.h"

#include "midi/SoundModuleDevices.h"
#include "midi/backends/SynthBackend.h"
#include "midi/backends/WaveRender.h"
#include "support/TempFolder.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace fretlore::test {
namespace {

using namespace std::chrono_literals;

// Names the sound module file to load, for the life of the object.
class UsingSoundModule {
public:
    explicit UsingSoundModule(const std::string& path) {
        setenv(kSoundModuleVariable, path.c_str(), 1);
    }
    ~UsingSoundModule() { unsetenv(kSoundModuleVariable); }
    UsingSoundModule(const UsingSoundModule&) = delete;
    UsingSoundModule& operator=(const UsingSoundModule&) = delete;
};

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The module's renderer is the synthesizer's own: the same chord gives the same file.
TEST(SoundModule, RendersTheSameWaveAsTheSynthesizerLinkedIn) {
    const std::string soundFont = DefaultSoundFontPath("");
    if (soundFont.empty()) {
        GTEST_SKIP() << "no General MIDI SoundFont installed";
    }
    const UsingSoundModule module(FRETLORE_SOUND_MODULE_FILE);
    TempFolder folder;
    // An open E minor strummed on a nylon-string guitar: E2 B2 E3 G3 B3 E4.
    std::vector<TimedMessage> messages = {{0ms, 0x18C0}};
    auto at = 0ms;
    for (const std::uint32_t note : {40, 47, 52, 55, 59, 64}) {
        messages.push_back({at, 0x90 + note * 256 + 100 * 65536});
        at += 30ms;
    }
    messages.push_back({600ms, 0x0078B0});
    const WaveRenderResult linked = RenderWave(messages, folder.Str() + "linked.wav", soundFont);
    const WaveRenderResult loaded =
        RenderWaveThroughSoundModule(messages, folder.Str() + "loaded.wav", soundFont);
    ASSERT_TRUE(linked.ok) << linked.error;
    ASSERT_TRUE(loaded.ok) << loaded.error;
    const std::string bytes = ReadWholeFile(folder.Path() / "loaded.wav");
    EXPECT_GT(bytes.size(), 44u);
    EXPECT_EQ(bytes, ReadWholeFile(folder.Path() / "linked.wav"));
}

// Without its module the synthesizer is still offered; opening it, or rendering, names the
// module file and why it did not load, and writes nothing.
TEST(SoundModule, AMissingOrBrokenModuleIsNamed) {
    TempFolder folder;
    const std::string missing = folder.Str() + "fretlore-sound.so";
    const std::string broken = folder.Str() + "broken.so";
    WriteWholeFile(broken, "not a module");
    for (const auto& [path, why] :
         {std::pair{missing, "not found: tried " + missing}, std::pair{broken, broken + ": "}}) {
        const UsingSoundModule module(path);
        SoundModuleDevices devices;
        const std::vector<MidiDeviceEntry> offered = devices.Output().DeviceList();
        ASSERT_EQ(offered.size(), 1u);
        EXPECT_EQ(offered[0].name, "Built-in Synthesizer");
        const MidiDeviceResult opened = devices.Output().OpenDevice(kSynthesizerDevice);
        EXPECT_FALSE(opened.Ok());
        EXPECT_EQ(opened.problem.kind, OpenFailure::kNoSoundModule);
        EXPECT_TRUE(Contains(opened.problem.detail, why)) << opened.problem.detail;
        EXPECT_FALSE(devices.Output().IsDeviceOpen());
        devices.Output().NoteOn(0, 40, 100); // lost, as with no device open

        const WaveRenderResult rendered =
            RenderWaveThroughSoundModule({{0ms, 0x644090}}, folder.Str() + "x.wav", "x.sf2");
        EXPECT_FALSE(rendered.ok);
        EXPECT_TRUE(Contains(rendered.error, "sound module could not be loaded (" + why))
            << rendered.error;
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "x.wav"));
    }
}

} // namespace
} // namespace fretlore::test
