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
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fluidsynth.h>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

using namespace fretlore;
using namespace std::chrono;

double ProcessorSeconds(int who) {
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

// The synthesizer notes every voice it starts, with the time in its rendered sound (seconds
// from its start, to the millisecond), when it runs verbosely.
std::mutex gOnsetsMutex;
std::vector<double> gOnsets;

void NoteOnset(int, const char* message, void*) {
    if (std::strncmp(message, "noteon", 6) != 0) {
        return;
    }
    std::istringstream fields(message);
    std::string word;
    int channel = 0, key = 0, velocity = 0, id = 0;
    double seconds = 0.0;
    fields >> word >> channel >> key >> velocity >> id >> seconds;
    const std::lock_guard<std::mutex> lock(gOnsetsMutex);
    gOnsets.push_back(seconds);
}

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
    double medianLate, p99Late, worstLate; // ms, in the rendered sound
    double leastLead;                      // ms ahead of its time, the note handed over latest
    double uiCpu, processCpu;              // % of one core while playing
    std::size_t notes;
};

Run PlayOnce(int tempo, int strikes) {
    SynthOptions options;
    options.audioDrivers = {"file"}; // rendered in real time, as a sound card takes it
    options.textSettings = {{"audio.file.name", "/dev/null"}};
    options.numberSettings = {{"synth.verbose", 1}};
    SynthBackend synth(options);
    fluid_set_log_function(FLUID_INFO, NoteOnset, nullptr);
    HandOverProbe probe(synth);
    MidiOutput output(&probe, nullptr);
    ScopedMidiOutput active(output);
    if (!output.OpenDevice(kSynthesizerDevice).Ok()) {
        std::fprintf(stderr, "the synthesizer did not open\n");
        std::exit(1);
    }
    {
        const std::lock_guard<std::mutex> lock(gOnsetsMutex);
        gOnsets.clear();
    }
    EventLoopClock clock;
    MidiPlayer player(clock);
    player.SetTempo(tempo);
    const auto start = steady_clock::now();
    const double uiStart = ProcessorSeconds(RUSAGE_THREAD);
    const double processStart = ProcessorSeconds(RUSAGE_SELF);
    player.PlayScale(ScaleCode(strikes / 2 + 1));
    const double wall = duration<double>(steady_clock::now() - start).count();
    const double ui = ProcessorSeconds(RUSAGE_THREAD) - uiStart;
    const double process = ProcessorSeconds(RUSAGE_SELF) - processStart;
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(milliseconds(100)); // the last notes reach the sound
    static_cast<void>(output.CloseDevice());

    std::vector<double> onsets;
    {
        const std::lock_guard<std::mutex> lock(gOnsetsMutex);
        onsets = gOnsets;
    }
    // A note may start more than one voice at once; each onset is counted once.
    onsets.erase(std::unique(onsets.begin(), onsets.end()), onsets.end());
    // The synthesizer never starts a scheduled note before its time, so the note that came
    // earliest against the steps is taken as on time, and every other note's lateness is
    // measured from it.
    const double step = NoteDelayOfTempo(tempo) * 1000.0;
    std::vector<double> offsets;
    for (std::size_t k = 0; k < onsets.size(); ++k) {
        offsets.push_back((onsets[k] - onsets[0]) * 1000.0 - static_cast<double>(k) * step);
    }
    const double onTime = offsets.empty() ? 0.0 : *std::min_element(offsets.begin(), offsets.end());
    std::vector<double> late;
    for (const double offset : offsets) {
        late.push_back(offset - onTime);
    }
    if (late.empty() || probe.leads.empty()) {
        std::fprintf(stderr, "no notes were heard\n");
        std::exit(1);
    }
    return {At(late, 0.5), At(late, 0.99), At(late, 1.0),
            // The first note sounds as Play is pressed; every later one was handed over ahead.
            *std::min_element(probe.leads.begin() + 1, probe.leads.end()), 100.0 * ui / wall,
            100.0 * process / wall, onsets.size()};
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    if (DefaultSoundFontPath("").empty()) {
        std::fprintf(stderr, "no General MIDI SoundFont installed\n");
        return 1;
    }
    std::printf("Lateness of note-ons in the rendered sound against their steps (ms; the "
                "earliest note is on time;\nthe synthesizer starts notes on 64-sample blocks of "
                "1.45 ms at 44.1 kHz and logs them to the ms)\n");
    std::printf("%-6s %-4s %6s %8s %8s %8s %10s %8s %9s  %s\n", "tempo", "run", "notes", "median",
                "p99", "worst", "least lead", "UI cpu%", "all cpu%", "load (1, 5 min)");
    for (const int tempo : {5, 9}) {
        const int strikes = quick ? 20 : (tempo == 5 ? 60 : 400);
        for (int run = 1; run <= 3; ++run) {
            const std::string load = LoadAverage();
            const Run r = PlayOnce(tempo, strikes);
            std::printf("%-6d %-4d %6zu %8.3f %8.3f %8.3f %10.1f %8.2f %9.2f  %s\n", tempo, run,
                        r.notes, r.medianLate, r.p99Late, r.worstLate, r.leastLead, r.uiCpu,
                        r.processCpu, load.c_str());
            std::fflush(stdout);
        }
    }
    return 0;
}
