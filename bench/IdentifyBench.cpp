#include "engine/clsCalculator.h"

#include <benchmark/benchmark.h>
#include <random>
#include <string>
#include <vector>

namespace {

using fretlore::CalculatorDictionaries;
using fretlore::clsCalculator;

constexpr int kSetCount = 100000;

// Random chords as the fretboard reports them: three to six notes of the neck, 40 to 88,
// joined by "~". The seed is fixed so every run names the same sets.
std::vector<std::string> RandomNoteSets() {
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> noteCount(3, 6);
    std::uniform_int_distribution<int> note(40, 88);
    std::vector<std::string> sets;
    sets.reserve(kSetCount);
    for (int i = 0; i < kSetCount; ++i) {
        std::string code;
        for (int n = noteCount(random); n > 0; --n) {
            if (!code.empty()) {
                code += '~';
            }
            code += std::to_string(note(random));
        }
        sets.push_back(std::move(code));
    }
    return sets;
}

// Receives the events as the main window would, keeping only what it must show.
class MatchCounter : public fretlore::CalculatorListener {
public:
    long matches = 0;
    std::size_t displayed = 0;

    void AddMatch(const std::string&, const std::string& strExtension) override {
        ++matches;
        benchmark::DoNotOptimize(strExtension.data());
    }
    void OnDisplay(const std::string& Text1, const std::string&,
                   const std::string& Text3) override {
        displayed += Text1.size() + Text3.size();
    }
};

void BM_IdentifyRandomNoteSets(benchmark::State& state) {
    const std::vector<std::string> sets = RandomNoteSets();
    clsCalculator calculator{CalculatorDictionaries{}};
    MatchCounter counter;
    calculator.SetListener(&counter);
    calculator.SetMode(fretlore::kChordGeneratorMode);
    for (auto _ : state) {
        for (const std::string& set : sets) {
            calculator.ChordGenerator(set);
        }
    }
    benchmark::DoNotOptimize(counter.displayed);
    state.counters["sets_per_second"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kSetCount, benchmark::Counter::kIsRate);
    state.counters["matches_per_pass"] =
        static_cast<double>(counter.matches) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_IdentifyRandomNoteSets)->Unit(benchmark::kMillisecond);

} // namespace
