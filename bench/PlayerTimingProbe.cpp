// Measures how closely the window's player keeps time through the built-in synthesizer: when
// each note-on starts in the sound the synthesizer renders, against its intended time, and how
// far ahead of its time each note was handed over; with the processor time playing takes.
// Run by hand: build/bench/player_timing_probe [--quick]
#include "midi/MidiOut.h"
#include "midi/MidiPlayer.h"
#include "midi/backends/SynthBackend.h"
#include "midi/qt/EventLoopClock.h"

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

using namespace fretlore;

constexpr int kPeriod = 256; // frames a sound card takes at a time, about 5.8 ms
using namespace std::chrono;

double ProcessorSecondsOf(int who) {
    rusage usage{};
    getrusage(who, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::string LoadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one, five;
    file >> one >> five;
    return one + " " + five;
}

// A scale code of `count` notes; played up and down it strikes 2 * count - 1 notes.
std::string ScaleCode(int count) {
    std::string code;
    for (int i = 0; i < count; ++i) {
        code += (i > 0 ? "~" : "") + std::to_string(40 + i % 40);
    }
    return code;
}

// The sound thread's report of every note it starts: the sample the note was stamped with and
// the sample of the block that starts it.
std::mutex gStartsMutex;
std::vector<std::pair<std::int64_t, std::int64_t>> gStarts;

void NoteStarted(void*, std::uint32_t message, std::int64_t stamped, std::int64_t started) {
    if ((message & 0xF0u) == 0x90u && ((message >> 16) & 0x7Fu) != 0) {
        const std::lock_guard<std::mutex> lock(gStartsMutex);
        gStarts.emplace_back(stamped, started);
    }
}

// Plays the part of a sound card: takes a period of sound from the synthesizer each time the
// card would have played the last one, on a thread of its own.
class SoundCard {
public:
    SoundCard(SynthBackend& synth, int period, int sampleRate)
        : synth_(synth), period_(period), sampleRate_(sampleRate), thread_([this] { Run(); }) {}
    ~SoundCard() { Stop(); }
    void Stop() {
        stop_ = true;
        if (thread_.joinable()) {
            thread_.join();
        }
    }
    double ProcessorSeconds() const { return seconds_; }

private:
    void Run() {
        std::vector<float> left(period_), right(period_);
        const auto start = steady_clock::now();
        const double begun = ProcessorSecondsOf(RUSAGE_THREAD);
        for (std::int64_t played = 0; !stop_; played += period_) {
            synth_.RenderInto(period_, left.data(), right.data());
            std::this_thread::sleep_until(start +
                                          nanoseconds(played * 1'000'000'000LL / sampleRate_));
        }
        seconds_ = ProcessorSecondsOf(RUSAGE_THREAD) - begun;
    }

    SynthBackend& synth_;
    const int period_;
    const int sampleRate_;
    std::atomic<bool> stop_{false};
    double seconds_ = 0.0;
    std::thread thread_;
};

// Passes the player's messages to the synthesizer, noting how far ahead each note-on was
// handed over.
class HandOverProbe final : public MidiBackend {
public:
    explicit HandOverProbe(SynthBackend& synth) : synth_(synth) {}
    std::vector<std::string> DeviceNames() override { return synth_.DeviceNames(); }
    bool Open(std::size_t index) override { return synth_.Open(index); }
    bool Close() override { return synth_.Close(); }
    bool IsOpen() const override { return synth_.IsOpen(); }
    void Send(std::uint32_t message) override { synth_.Send(message); }
    void SendAt(std::uint32_t message, PlayerTime at) override {
        if ((message & 0xF0u) == 0x90u && ((message >> 16) & 0x7Fu) != 0) {
            leads.push_back(duration<double, std::milli>(at - SteadyNow()).count());
        }
        synth_.SendAt(message, at);
    }
    void CancelScheduled() override { synth_.CancelScheduled(); }

    std::vector<double> leads; // milliseconds ahead of its time each note-on was handed over

private:
    SynthBackend& synth_;
};

double At(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(q * values.size()))];
}

struct Run {
    double medianLate, p99Late, worstLate; // |ms| between a note's time and its start in sound
    double stepError;                      // ms, worst difference of a stamp from its step
    double leastLead;                      // ms ahead of its time, the note handed over latest
    double uiCpu, soundCpu;                // % of one core while playing
    std::size_t notes;
};

Run PlayOnce(int tempo, int strikes, int sampleRate) {
    SynthOptions options;
    options.renderedByCaller = true;
    options.numberSettings = {{"synth.sample-rate", sampleRate}};
    SynthBackend synth(options);
    synth.ObserveStarts(&NoteStarted, nullptr);
    HandOverProbe probe(synth);
    MidiOutput output(&probe, nullptr);
    ScopedMidiOutput active(output);
    if (!output.OpenDevice(kSynthesizerDevice).Ok()) {
        std::fprintf(stderr, "the synthesizer did not open\n");
        std::exit(1);
    }
    {
        const std::lock_guard<std::mutex> lock(gStartsMutex);
        gStarts.clear();
    }
    double wall = 0.0, ui = 0.0, sound = 0.0;
    {
        SoundCard card(synth, kPeriod, sampleRate);
        std::this_thread::sleep_for(milliseconds(50)); // the card is running
        EventLoopClock clock;
        MidiPlayer player(clock);
        player.SetTempo(tempo);
        const auto start = steady_clock::now();
        const double uiStart = ProcessorSecondsOf(RUSAGE_THREAD);
        player.PlayScale(ScaleCode(strikes / 2 + 1));
        wall = duration<double>(steady_clock::now() - start).count();
        ui = ProcessorSecondsOf(RUSAGE_THREAD) - uiStart;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(milliseconds(100)); // the last notes reach the sound
        card.Stop();
        sound = card.ProcessorSeconds();
    }
    static_cast<void>(output.CloseDevice());

    std::vector<std::pair<std::int64_t, std::int64_t>> starts;
    {
        const std::lock_guard<std::mutex> lock(gStartsMutex);
        starts = gStarts;
    }
    if (starts.size() < 2 || probe.leads.empty()) {
        std::fprintf(stderr, "no notes were heard\n");
        std::exit(1);
    }
    const double msPerSample = 1000.0 / sampleRate;
    const double step = NoteDelayOfTempo(tempo) * 1000.0;
    std::vector<double> late;
    double stepError = 0.0;
    for (std::size_t k = 0; k < starts.size(); ++k) {
        late.push_back(std::abs(static_cast<double>(starts[k].second - starts[k].first)) *
                       msPerSample);
        const double fromFirst =
            static_cast<double>(starts[k].first - starts[0].first) * msPerSample;
        stepError = std::max(stepError, std::abs(fromFirst - static_cast<double>(k) * step));
    }
    return {At(late, 0.5), At(late, 0.99), At(late, 1.0), stepError,
            // The first note sounds as Play is pressed; every later one was handed over ahead.
            *std::min_element(probe.leads.begin() + 1, probe.leads.end()), 100.0 * ui / wall,
            100.0 * sound / wall, starts.size()};
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    if (DefaultSoundFontPath("").empty()) {
        std::fprintf(stderr, "no General MIDI SoundFont installed\n");
        return 1;
    }
    std::printf("How far each note-on starts in the rendered sound from its time (ms): the "
                "synthesizer starts notes\nwhere its 64-sample blocks begin, so each goes to the "
                "nearest block (1.45 ms at 44.1 kHz, 0.67 ms at 96 kHz).\nStep error: the worst "
                "difference of a note's stamp from its step. CPU: %% of one core while playing.\n");
    std::printf("%-6s %-6s %-4s %6s %8s %8s %8s %8s %10s %8s %9s  %s\n", "tempo", "rate", "run",
                "notes", "median", "p99", "worst", "step err", "least lead", "UI cpu%",
                "sound cpu%", "load (1, 5 min)");
    for (const int sampleRate : {44100, 96000}) {
        for (const int tempo : {5, 9}) {
            const int strikes = quick ? 20 : (tempo == 5 ? 60 : 400);
            for (int run = 1; run <= 3; ++run) {
                const std::string load = LoadAverage();
                const Run r = PlayOnce(tempo, strikes, sampleRate);
                std::printf("%-6d %-6d %-4d %6zu %8.3f %8.3f %8.3f %8.4f %10.1f %8.2f %9.2f  %s\n",
                            tempo, sampleRate, run, r.notes, r.medianLate, r.p99Late, r.worstLate,
                            r.stepError, r.leastLead, r.uiCpu, r.soundCpu, load.c_str());
                std::fflush(stdout);
            }
        }
    }
    return 0;
}
