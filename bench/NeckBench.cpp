#include "common/qt/OffscreenApplication.h"
#include "neck/Fretboard.h"
#include "neck/NeckGeometry.h"
#include "neck/qt/ImageSurface.h"

#include <benchmark/benchmark.h>

namespace {

// Text needs a Gui application; the benchmarks draw off screen.
void EnsureApplication() {
    static const auto application = fretlore::MakeOffscreenApplication();
}

// One chord as the window draws it: the grid, six marks, the note-name row, then the pixels.
void BM_ChordOnImage(benchmark::State& state) {
    EnsureApplication();
    fretlore::ImageSurface surface(fretlore::kNeckWidth, fretlore::kNeckHeight);
    fretlore::Fretboard board(surface);
    for (auto _ : state) {
        board.WriteChord("1,1,3,3,3,4,2,2,1,1,1,1;1,6,1$F");
        benchmark::DoNotOptimize(surface.Bitmap().constBits());
    }
    state.SetLabel("F barre chord");
}
BENCHMARK(BM_ChordOnImage)->Unit(benchmark::kMicrosecond);

// A note map of E, A and D: 14 + 13 + 13 = 40 marks by name.
void BM_NoteMapOnImage(benchmark::State& state) {
    EnsureApplication();
    fretlore::ImageSurface surface(fretlore::kNeckWidth, fretlore::kNeckHeight);
    fretlore::Fretboard board(surface);
    for (auto _ : state) {
        board.MapNotes("E-A-D", true);
        benchmark::DoNotOptimize(surface.Bitmap().constBits());
    }
    state.SetLabel("40 marks");
}
BENCHMARK(BM_NoteMapOnImage)->Unit(benchmark::kMicrosecond);

} // namespace
