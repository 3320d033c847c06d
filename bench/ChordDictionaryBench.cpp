#include "AllocationCount.h"
#include "dictionary/clsChordDictionary.h"
#include "theory/ChordTypes.h"

#include <benchmark/benchmark.h>

namespace {

// Every question the dictionary can be asked: 4 families x 12 keys x 35 chord types.
void BM_AllChordLookups(benchmark::State& state) {
    long answers = 0;
    long allocations = 0;
    for (auto _ : state) {
        const long before = fretlore::bench::AllocationCount();
        long longAnswers = 0;
        for (std::uint8_t family = 0; family < fretlore::kPositionFamilyCount; ++family) {
            for (std::uint8_t key = 0; key < 12; ++key) {
                for (std::uint8_t type = 0; type < fretlore::kChordTypeCount; ++type) {
                    // A fresh dictionary for each lookup, as the calculator makes one.
                    const std::string list =
                        fretlore::clsChordDictionary().ChordCode(family, key, type);
                    // Texts that fit the string itself need no heap block.
                    longAnswers += list.size() > 15 ? 1 : 0;
                    benchmark::DoNotOptimize(list.data());
                }
            }
        }
        allocations += fretlore::bench::AllocationCount() - before;
        answers += longAnswers;
    }
    state.counters["lookups"] = 1680;
    state.counters["allocations_per_answer"] =
        answers == 0 ? 0.0 : static_cast<double>(allocations) / static_cast<double>(answers);
}
BENCHMARK(BM_AllChordLookups)->Unit(benchmark::kMicrosecond);

// The computed family with the most work per lookup: seven moved and re-ordered shapes.
void BM_MoveableLookup(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(fretlore::clsChordDictionary().ChordCode(1, 5, 0));
    }
}
BENCHMARK(BM_MoveableLookup);

} // namespace
