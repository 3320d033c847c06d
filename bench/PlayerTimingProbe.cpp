// Measures how closely the window player's note-ons keep to their schedule, and how much
// processor time playing takes. Run by hand: build/bench/player_timing_probe [--quick]
#include "midi/MidiOut.h"
#include "midi/MidiPlayer.h"
#include "midi/RecordingBackend.h"
#include "midi/qt/EventLoopClock.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using namespace fretlore;
using namespace std::chrono;

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A scale code of `count` notes; played up and down it strikes 2 * count - 1 notes.
std::string ScaleCode(int count) {
    std::string code;
    for (int i = 0; i < count; ++i) {
        code += (i > 0 ? "~" : "") + std::to_string(30 + i % 80);
    }
    return code;
}

// The window's player on its event-loop clock, sending to a recording device instead of the
// synthesizer, for as long as the object lives.
class RecordedPlayer {
public:
    RecordedPlayer(RecordingBackend& recorder, microseconds margin, int tempo)
        : output_(&recorder, nullptr), active_(output_), clock_(margin), player_(clock_) {
        static_cast<void>(output_.OpenDevice(kSynthesizerDevice));
        player_.SetTempo(tempo);
    }

    MidiPlayer& Player() { return player_; }

private:
    MidiOutput output_;
    ScopedMidiOutput active_;
    EventLoopClock clock_;
    MidiPlayer player_;
};

struct Lateness {
    double median, p99, worst; // milliseconds
};

Lateness MeasureLateness(int tempo, microseconds margin, int strikes) {
    SleepingClock stamps;
    RecordingBackend recorder({"Probe"}, &stamps);
    RecordedPlayer(recorder, margin, tempo).Player().PlayScale(ScaleCode(strikes / 2 + 1));

    std::vector<PlayerTime> onsets;
    for (const TimedMessage& message : recorder.Messages()) {
        if (message.IsNoteOn()) {
            onsets.push_back(message.time);
        }
    }
    const auto step = duration_cast<PlayerTime>(duration<double>(NoteDelayOfTempo(tempo)));
    std::vector<double> late;
    for (std::size_t k = 1; k < onsets.size() && late.size() < static_cast<std::size_t>(strikes);
         ++k) {
        const PlayerTime scheduled = onsets[0] + static_cast<long>(k) * step;
        late.push_back(duration<double, std::milli>(onsets[k] - scheduled).count());
    }
    std::sort(late.begin(), late.end());
    const auto at = [&](double q) {
        return late[std::min(late.size() - 1, static_cast<std::size_t>(q * late.size()))];
    };
    return {at(0.5), at(0.99), late.back()};
}

double MeasureProcessorShare(int tempo, microseconds margin, double seconds) {
    RecordingBackend recorder({"Probe"});
    RecordedPlayer recorded(recorder, margin, tempo);
    MidiPlayer& player = recorded.Player();
    const std::string twoOctaves = "40~42~44~45~47~49~51~52~54~56~57~59~61~63~64";
    const auto start = steady_clock::now();
    const double cpuStart = ProcessorSeconds();
    while (duration<double>(steady_clock::now() - start).count() < seconds) {
        player.PlayScale(twoOctaves);
    }
    const double wall = duration<double>(steady_clock::now() - start).count();
    const double cpu = ProcessorSeconds() - cpuStart;
    return 100.0 * cpu / wall;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const int strikes = quick ? 40 : 200;
    const double cpuSeconds = quick ? 3.0 : 10.0;
    const microseconds margins[] = {microseconds(0), EventLoopClock::kDefaultPollingMargin,
                                    microseconds(2000)};

    std::printf("Lateness of %d note-ons against their schedule (ms)\n", strikes);
    std::printf("%-6s %-12s %8s %8s %8s\n", "tempo", "polling", "median", "p99", "worst");
    for (const int tempo : {9, 5}) {
        for (const microseconds margin : margins) {
            const Lateness result = MeasureLateness(tempo, margin, strikes);
            std::printf("%-6d %-9ld us %8.3f %8.3f %8.3f\n", tempo,
                        static_cast<long>(margin.count()), result.median, result.p99, result.worst);
            std::fflush(stdout);
        }
    }
    std::printf("\nProcessor time while a scale plays for %.0f s (%% of one core)\n", cpuSeconds);
    std::printf("%-6s %-12s %8s\n", "tempo", "polling", "cpu %");
    for (const int tempo : {5, 9}) {
        for (const microseconds margin : margins) {
            std::printf("%-6d %-9ld us %8.2f\n", tempo, static_cast<long>(margin.count()),
                        MeasureProcessorShare(tempo, margin, cpuSeconds));
            std::fflush(stdout);
        }
    }
    return 0;
}
