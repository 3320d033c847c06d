#include "MidiTestSupport.h"
#include "midi/MidiPlayer.h"
#include "midi/backends/PortBackend.h"
#include "midi/backends/SynthBackend.h"
#include "midi/backends/WaveRender.h"
#include "support/TempFolder.h"
#include "support/WaveFileReader.h"

#include <cmath>
#include <complex>
#include <gtest/gtest.h>
#include <numbers>

namespace fretlore::test {
namespace {

using namespace std::chrono_literals;

// The frequency with the most energy in a mono stretch of samples (radix-2 FFT, Hann window).
double StrongestFrequency(const std::vector<double>& mono, int sampleRate) {
    std::size_t size = 1;
    while (size * 2 <= mono.size()) {
        size *= 2;
    }
    std::vector<std::complex<double>> bins(size);
    for (std::size_t i = 0; i < size; ++i) {
        const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / (size - 1));
        bins[i] = mono[i] * window;
    }
    for (std::size_t i = 1, j = 0; i < size; ++i) {
        std::size_t bit = size >> 1;
        for (; (j & bit) != 0; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(bins[i], bins[j]);
        }
    }
    for (std::size_t length = 2; length <= size; length <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi / length);
        for (std::size_t start = 0; start < size; start += length) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> even = bins[start + k];
                const std::complex<double> odd = bins[start + k + length / 2] * w;
                bins[start + k] = even + odd;
                bins[start + k + length / 2] = even - odd;
                w *= turn;
            }
        }
    }
    std::size_t best = 1;
    for (std::size_t k = 1; k < size / 2; ++k) {
        if (std::abs(bins[k]) > std::abs(bins[best])) {
            best = k;
        }
    }
    return static_cast<double>(best) * sampleRate / static_cast<double>(size);
}

std::vector<double> MonoSamples(const std::string& wavBytes, int& sampleRate) {
    const std::vector<std::int16_t> stereo = ReadWaveSamples(wavBytes, sampleRate);
    std::vector<double> mono;
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        mono.push_back((stereo[i] + stereo[i + 1]) / 65536.0);
    }
    return mono;
}

TEST(WaveRender, SingleNoteSoundsAtItsPitch) {
    const std::string soundFont = DefaultSoundFontPath("");
    if (soundFont.empty()) {
        GTEST_SKIP() << "no General MIDI SoundFont installed";
    }
    TempFolder folder;
    // The A of the open fifth string (110 Hz) raised an octave by fretting (220 Hz), on a
    // steel-string guitar, and a flute's A above it (440 Hz) whose tone has few overtones.
    struct Played {
        int program;
        int note;
        double hertz;
    };
    for (const Played played : {Played{25, 57, 220.0}, Played{73, 69, 440.0}}) {
        const std::vector<TimedMessage> messages = {
            {0ms, static_cast<std::uint32_t>(0xC0 + played.program * 256)},
            {0ms, static_cast<std::uint32_t>(0x90 + played.note * 256 + 127 * 65536)},
            {1s, 0x0078B0},
        };
        const std::string path = folder.Str() + "a.wav";
        const WaveRenderResult result = RenderWave(messages, path, soundFont, 0.0);
        ASSERT_TRUE(result.ok) << result.error;
        int sampleRate = 0;
        const std::vector<double> mono = MonoSamples(ReadWholeFile(path), sampleRate);
        ASSERT_EQ(sampleRate, kWaveSampleRate);
        EXPECT_NEAR(static_cast<double>(mono.size()), kWaveSampleRate, 2.0);
        const double strongest = StrongestFrequency(mono, sampleRate);
        // The fundamental or one of its octaves, within a few cents of the note.
        const double octaves = std::log2(strongest / played.hertz);
        EXPECT_NEAR(octaves, std::round(octaves), 0.03) << strongest << " Hz for " << played.hertz;
        EXPECT_LE(std::abs(std::round(octaves)), 1.0);
    }
}

TEST(WaveRender, MissingSoundFontIsAnError) {
    TempFolder folder;
    const WaveRenderResult result =
        RenderWave({}, folder.Str() + "x.wav", folder.Str() + "none.sf2");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("none.sf2"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "x.wav"));
}

// A computer with no sound server and no sequencer: the synthesizer is still offered, opening it
// fails with its cause for the window to show, nothing is printed, and playing carries on
// silently.
TEST(SynthesizerWithoutSound, StillListedAndFailsWithItsCause) {
    ScriptedPrompter prompter;
    SynthOptions options;
    options.audioDrivers = {"no-such-sound-server"};
    SynthBackend synth(options);
    PortBackend ports("/nonexistent/snd/seq");
    ScopedMidiDevices active(&synth, &ports);
    testing::internal::CaptureStderr();
    const std::vector<MidiDeviceEntry> devices = MIDI_OUT::DeviceList();
    const MidiDeviceResult opened = MIDI_OUT::OpenDevice(kSynthesizerDevice);
    VirtualClock clock;
    MidiPlayer player(clock);
    player.PlayChord("40~45~50");
    const MidiDeviceResult closed = MIDI_OUT::CloseDevice();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0].id, kSynthesizerDevice);
    EXPECT_EQ(devices[0].name, kSynthesizerName);
    EXPECT_EQ(opened.fault, MidiDeviceFault::kOpenFailed);
    EXPECT_EQ(opened.cause, std::string("cannot open MIDI device -1 (") + kSynthesizerName +
                                "): no audio server or sound device could be reached (tried "
                                "no-such-sound-server)");
    EXPECT_EQ(opened.problem.kind, OpenFailure::kNoAudioOutput);
    EXPECT_TRUE(closed.Ok());
    EXPECT_FALSE(MIDI_OUT::IsDeviceOpen());
    EXPECT_TRUE(prompter.shown.empty()); // the window shows the box, not the output
}

// The audio settings chosen in the window reach the synthesizer the next time it opens: the
// sound system chosen is tried alone, and the SoundFont chosen is the one loaded.
TEST(SynthesizerWithoutSound, TakesTheAudioSettingsAtItsNextOpening) {
    SynthOptions options;
    options.audioDrivers = {"no-such-sound-server"};
    SynthBackend synth(options);
    SynthOptions chosen;
    chosen.audioDrivers = {"another-missing-server"};
    synth.UseSynthOptions(chosen);
    EXPECT_FALSE(synth.IsOpen());
    ASSERT_FALSE(synth.Open(0));
    EXPECT_EQ(synth.LastOpenProblem().detail, "tried another-missing-server");

    TempFolder folder;
    SynthOptions rendered;
    rendered.renderedByCaller = true;
    rendered.soundFont = folder.Str() + "none.sf2";
    synth.UseSynthOptions(rendered);
    ASSERT_FALSE(synth.Open(0));
    EXPECT_EQ(synth.LastOpenProblem().kind, OpenFailure::kNoSoundFont);
    EXPECT_EQ(synth.LastOpenProblem().detail, "tried " + folder.Str() + "none.sf2");
}

struct StartedNote {
    std::uint32_t message;
    std::int64_t stamped, started;
};

void NoteStarted(void* data, std::uint32_t message, std::int64_t stamped, std::int64_t started) {
    static_cast<std::vector<StartedNote>*>(data)->push_back({message, stamped, started});
}

float Loudest(const std::vector<float>& samples) {
    float loudest = 0.0F;
    for (const float sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    return loudest;
}

// Notes handed over ahead keep their steps to the sample and start in the rendered sound in
// the synthesizer block nearest their time; Stop takes back the rest, and with the strings
// silenced nothing sounds afterwards.
TEST(SynthesizerSchedule, NotesStartOnTheirSamplesAndStopLeavesNothingSounding) {
    if (DefaultSoundFontPath("").empty()) {
        GTEST_SKIP() << "no General MIDI SoundFont installed";
    }
    SynthOptions options;
    options.renderedByCaller = true;
    SynthBackend synth(options);
    ASSERT_TRUE(synth.Open(0));
    EXPECT_GE(synth.SampleRate(), 44100);
    std::vector<StartedNote> started;
    synth.ObserveStarts(&NoteStarted, &started);
    constexpr int kPeriod = 512;
    std::vector<float> left(kPeriod), right(kPeriod);
    synth.RenderInto(kPeriod, left.data(), right.data());
    // A strum of three strings 7 ms apart, and a chord far ahead that Stop takes back.
    const PlayerTime first = SteadyNow() + 20ms;
    for (int string = 0; string < 3; ++string) {
        synth.SendAt(0x7F0090u | ((52u + string * 5u) << 8), first + string * 7ms);
    }
    synth.SendAt(0x7F0090u | (60u << 8), first + 10s);
    // Rendered faster than it would be heard; a slow test machine only moves the pairing on.
    for (int period = 0; period < 400 && started.size() < 3; ++period) {
        synth.RenderInto(kPeriod, left.data(), right.data());
    }
    synth.RenderInto(kPeriod, left.data(), right.data());
    ASSERT_EQ(started.size(), 3u);
    for (std::size_t k = 0; k < started.size(); ++k) {
        EXPECT_EQ((started[k].message >> 8) & 0x7Fu, 52u + k * 5u);
        EXPECT_NEAR(started[k].stamped - started[0].stamped, k * 0.007 * synth.SampleRate(), 0.5);
        EXPECT_EQ(started[k].started % 64, 0);
        EXPECT_LE(std::abs(started[k].started - started[k].stamped), 32);
    }
    EXPECT_GT(Loudest(left), 0.01F) << "the strum sounds";
    synth.CancelScheduled();
    synth.Send(0x7BB0u); // all notes off, as Stop sends
    synth.Send(0x78B0u); // all sound off
    for (int period = 0; period < 8; ++period) {
        synth.RenderInto(kPeriod, left.data(), right.data());
    }
    EXPECT_EQ(started.size(), 3u);
    EXPECT_LT(Loudest(left), 1e-4F);
}

TEST(SynthesizerSoundFont, ChosenSoundFontIsUsedOnlyWhenItExists) {
    TempFolder folder;
    const std::string debian = DefaultSoundFontPath("");
    EXPECT_EQ(DefaultSoundFontPath(folder.Str() + "missing.sf2"), debian);
    WriteWholeFile(folder.Path() / "mine.sf2", "not really");
    EXPECT_EQ(DefaultSoundFontPath(folder.Str() + "mine.sf2"), folder.Str() + "mine.sf2");
    // A file that is no SoundFont cannot be opened.
    SynthOptions options;
    options.chosenSoundFont = folder.Str() + "mine.sf2";
    SynthBackend synth(options);
    EXPECT_FALSE(synth.Open(0));
}

// The sound systems are tried in the order a Linux desktop offers them, each only when the
// synthesizer library has it, JACK only when its server runs.
TEST(SynthesizerAudioDrivers, DesktopServerFirstThenJackThenPipeWireThenTheCard) {
    const std::vector<std::string> everything = {"alsa",     "file",       "jack", "oss",
                                                 "pipewire", "pulseaudio", "sdl2"};
    const std::vector<std::string> debian = {"alsa", "file", "jack", "oss", "pulseaudio", "sdl2"};
    struct Case {
        std::vector<std::string> compiledIn;
        bool jackRuns;
        std::vector<std::string> tried;
    };
    const Case cases[] = {
        {everything, true, {"pulseaudio", "jack", "pipewire", "alsa"}},
        {everything, false, {"pulseaudio", "pipewire", "alsa"}},
        {debian, true, {"pulseaudio", "jack", "alsa"}},
        {debian, false, {"pulseaudio", "alsa"}},
        {{"alsa"}, true, {"alsa"}},
        {{}, false, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DefaultAudioDrivers(c.compiledIn, c.jackRuns), c.tried);
    }
}

// The system's chosen General MIDI SoundFont comes before the small one the program brings.
TEST(SynthesizerSoundFont, TheSystemsDefaultGeneralMidiSoundFontComesFirst) {
    const std::string systems = "/usr/share/sounds/sf2/default-GM.sf2";
    const std::string small = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    std::error_code error;
    if (std::filesystem::is_regular_file(systems, error)) {
        EXPECT_EQ(DefaultSoundFontPath(""), systems);
    } else if (std::filesystem::is_regular_file(small, error)) {
        EXPECT_EQ(DefaultSoundFontPath(""), small);
    } else {
        EXPECT_EQ(DefaultSoundFontPath(""), "");
    }
}

} // namespace
} // namespace fretlore::test
