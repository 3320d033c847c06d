/*
 * Times parsing the key name "Eb" and spelling the formula 1-b3-5-b7 against its chromatic scale,
 * with both steps repeated inside every iteration.
 */
#include "theory/Notes.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ParseKeyAndNotes(benchmark::State& state) {
    for (auto _ : state) {
        const fretlore::KeyNotes notes = fretlore::ParseKeyNotes("Eb");
        benchmark::DoNotOptimize(
            fretlore::NotesOfFormula("1-b3-5-b7", notes.chromaticScale, false));
    }
}
BENCHMARK(BM_ParseKeyAndNotes);

} // namespace
