/*
 * Measures how fast the calculator's chord generator names 100,000 note sets, either random ones
 * or voicings taken from the chord dictionary, and how many matches and heap allocations each set
 * costs. IdentifyAll sends every set through ChordGenerator, with a MatchCounter listening as the
 * main window would, and reads AllocationCount around each pass.
 */
#include "AllocationCount.h"
#include "common/Text.h"
#include "dictionary/FingeringCode.h"
#include "dictionary/clsChordDictionary.h"
#include "engine/clsCalculator.h"
#include "theory/ChordTypes.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using fretlore::CalculatorDictionaries;
using fretlore::clsCalculator;

// Both set builders make this many sets, and IdentifyAll divides by it for its per-set counters,
// so the two must agree.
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
        // The count is drawn once per set, so a set holds three to six notes, for example
        // "40~52~61".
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

// Chords guitarists actually play: the dictionary's own voicings of every family, key and type,
// drawn at random with a fixed seed.
std::vector<std::string> DictionaryVoicingSets() {
    std::vector<std::string> voicings;
    for (std::uint8_t family = 0; family < fretlore::kPositionFamilyCount; ++family) {
        for (std::uint8_t key = 0; key < 12; ++key) {
            for (std::uint8_t type = 0; type < fretlore::kChordTypeCount; ++type) {
                const std::string list =
                    fretlore::clsChordDictionary().ChordCode(family, key, type);
                const std::vector<std::string> entries = fretlore::SplitText(list, "|");
                // Entry 0 of each split list is skipped; each later entry is read as a fingering
                // code and turned into a "~"-joined note code.
                for (std::size_t i = 1; i < entries.size(); ++i) {
                    voicings.push_back(
                        fretlore::MidiCodeOf(fretlore::ReadFingeringCode(entries[i])));
                }
            }
        }
    }
    std::mt19937 random(20261213);
    // Voicings are drawn with repetition, so some appear many times and others never.
    std::uniform_int_distribution<std::size_t> pick(0, voicings.size() - 1);
    std::vector<std::string> sets;
    sets.reserve(kSetCount);
    for (int i = 0; i < kSetCount; ++i) {
        sets.push_back(voicings[pick(random)]);
    }
    return sets;
}

// Receives the events as the main window would, keeping only what it must show.
class MatchCounter : public fretlore::CalculatorListener {
public:
    long matches = 0;
    std::size_t displayed = 0;

    // Only the extension text is kept alive; every other match argument is ignored.
    void AddMatch(const std::string&, const std::string& strExtension) override {
        ++matches;
        benchmark::DoNotOptimize(strExtension.data());
    }
    void OnDisplay(const std::string& Text1, const std::string&,
                   const std::string& Text3) override {
        displayed += Text1.size() + Text3.size();
    }
};

void IdentifyAll(benchmark::State& state, const std::vector<std::string>& sets) {
    clsCalculator calculator{CalculatorDictionaries{}};
    MatchCounter counter;
    calculator.SetListener(&counter);
    calculator.SetMode(fretlore::kChordGeneratorMode);
    // Run once before measuring, so passes see the calculator's texts already grown and measure
    // steady work.
    calculator.ChordGenerator("48~52~55~58~62~65"); // grows the calculator's texts once
    // Clears the matches from the warm-up call, so only measured passes are counted.
    counter.matches = 0;
    long allocations = 0;
    for (auto _ : state) {
        // The count covers only the loop over the sets, leaving out the benchmark's own
        // bookkeeping.
        const long before = fretlore::bench::AllocationCount();
        for (const std::string& set : sets) {
            calculator.ChordGenerator(set);
        }
        allocations += fretlore::bench::AllocationCount() - before;
    }
    benchmark::DoNotOptimize(counter.displayed);
    // Totals are spread over all passes: 200,000 allocations in 2 passes of 100,000 sets gives 1.0
    // allocations a set.
    const double passes = static_cast<double>(state.iterations());
    state.counters["sets_per_second"] =
        benchmark::Counter(passes * kSetCount, benchmark::Counter::kIsRate);
    state.counters["matches_per_pass"] = static_cast<double>(counter.matches) / passes;
    state.counters["allocations_per_set"] = static_cast<double>(allocations) / (passes * kSetCount);
}

void BM_IdentifyRandomNoteSets(benchmark::State& state) {
    IdentifyAll(state, RandomNoteSets());
}
BENCHMARK(BM_IdentifyRandomNoteSets)->Unit(benchmark::kMillisecond);

void BM_IdentifyDictionaryVoicings(benchmark::State& state) {
    IdentifyAll(state, DictionaryVoicingSets());
}
BENCHMARK(BM_IdentifyDictionaryVoicings)->Unit(benchmark::kMillisecond);

} // namespace
