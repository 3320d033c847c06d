/*
 * Measures how long the scale dictionary takes to answer lookups, once for every catalogue scale
 * in each of the twelve keys and once for C major alone. AllLookups works out every scale name and
 * note list before timing starts. Each timed pass then only builds a clsScaleDictionary and calls
 * ScaleCode, so building the dictionary is part of the measured cost.
 */
#include "dictionary/ScaleCatalogue.h"
#include "dictionary/clsScaleDictionary.h"
#include "theory/Notes.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

// Pairs a catalogue scale name with its spelled notes; scale is a view of the row's name, not a
// copy.
struct Lookup {
    std::string_view scale;
    std::string notes;
};

// Every scale in every key: the notes are worked out beforehand, as the window has them ready
// when it asks for the fingerings.
std::vector<Lookup> AllLookups() {
    std::vector<Lookup> lookups;
    for (const fretlore::ScaleRow& row : fretlore::ScaleRows()) {
        // Each key number from 0 to 11 is named, parsed into its chromatic scale, and the row's
        // formula is spelled against it, so R catalogue rows give 12·R lookups.
        for (int key = 0; key < 12; ++key) {
            const fretlore::KeyNotes keyNotes =
                fretlore::ParseKeyNotes(fretlore::NoteName(key, false));
            lookups.push_back(
                {row.name, fretlore::NotesOfFormula(row.formula, keyNotes.chromaticScale, true)});
        }
    }
    return lookups;
}

void BM_AllScalesInAllKeys(benchmark::State& state) {
    const std::vector<Lookup> lookups = AllLookups();
    for (auto _ : state) {
        for (const Lookup& lookup : lookups) {
            // A fresh dictionary for every lookup, so its construction is timed together with the
            // lookup itself.
            fretlore::clsScaleDictionary dictionary;
            int count = 0;
            benchmark::DoNotOptimize(dictionary.ScaleCode(lookup.scale, lookup.notes, count));
        }
    }
    // Set once after timing, so a pass's time can be divided by this count to give the cost of one
    // lookup.
    state.counters["lookups"] = static_cast<double>(lookups.size());
}
BENCHMARK(BM_AllScalesInAllKeys)->Unit(benchmark::kMillisecond);

void BM_OneScaleLookup(benchmark::State& state) {
    for (auto _ : state) {
        fretlore::clsScaleDictionary dictionary;
        int count = 0;
        benchmark::DoNotOptimize(dictionary.ScaleCode("Major", "C-D-E-F-G-A-B", count));
    }
}
BENCHMARK(BM_OneScaleLookup)->Unit(benchmark::kMicrosecond);

} // namespace
