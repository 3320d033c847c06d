#include "dictionary/clsChordDictionary.h"
#include "theory/ChordTypes.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>

// The replaced operators below pair malloc with free; the optimiser cannot see that and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// Counts every heap allocation of this program, so the benchmark can show that a lookup
// allocates nothing but the text it returns.
namespace {
std::atomic<long> gAllocations{0};
}

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace {

// Every question the dictionary can be asked: 4 families x 12 keys x 35 chord types.
void BM_AllChordLookups(benchmark::State& state) {
    long answers = 0;
    long allocations = 0;
    for (auto _ : state) {
        const long before = gAllocations.load(std::memory_order_relaxed);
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
        allocations += gAllocations.load(std::memory_order_relaxed) - before;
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
