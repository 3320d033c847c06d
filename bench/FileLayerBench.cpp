// How reading and listing grow with the size of what is read: a chart of description lines
// (5 and 10 MB), a chart of 5,000 and 10,000 items, a note map of 50,000 and 100,000 notes on
// a chart sheet, and a chart folder of 10,000 and 20,000 charts listed by the command line
// and by the window's chart manager. Doubling the input should at most double the time.
// Run build/bench/bench_file_layer.
#include "charts/ChartFile.h"
#include "charts/ChartFolder.h"
#include "charts/ChartSheet.h"
#include "charts/qt/ctlChartControls.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace fretlore::charts;

// A folder of its own under the temporary folder, removed at the end.
class BenchFolder {
public:
    BenchFolder() {
        path_ = fs::temp_directory_path() / ("fretlore-bench-" + std::to_string(::getpid()));
        fs::create_directories(path_);
    }
    ~BenchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

void BM_ReadDescriptionChart(benchmark::State& state) {
    BenchFolder folder;
    const fs::path path = folder.Path() / "Long.cht";
    {
        std::ofstream out(path, std::ios::binary);
        const std::string line = "DESC:a long description of a song with many verses\r\n";
        for (std::int64_t bytes = 0; bytes < state.range(0) * 1024 * 1024; bytes += line.size()) {
            out << line;
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadChartFile(path.string()));
    }
}
BENCHMARK(BM_ReadDescriptionChart)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_ReadItemChart(benchmark::State& state) {
    BenchFolder folder;
    const fs::path path = folder.Path() / "Many.cht";
    {
        std::ofstream out(path, std::ios::binary);
        out << "DESC:\r\n";
        for (std::int64_t i = 0; i < state.range(0); ++i) {
            out << "Chord: F Minor (1)~4,4,0,6,3,3,1,1,1,7,1,1;1,3,1\r\nScale: C Major "
                   "(1)~8,2|\r\n";
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadChartFile(path.string()));
    }
}
BENCHMARK(BM_ReadItemChart)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_DrawNoteMapSheet(benchmark::State& state) {
    static const char* const kNames[] = {"C", "E", "G", "Bb", "D", "F#"};
    std::string notes;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        notes += (i == 0 ? "" : "-");
        notes += kNames[i % 6];
    }
    ChartContents chart;
    chart.items.push_back({"Map: C", notes + "~True"});
    for (auto _ : state) {
        benchmark::DoNotOptimize(DrawChartSheet("Map", chart, fretlore::NeckLabels{}));
    }
}
BENCHMARK(BM_DrawNoteMapSheet)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A data folder of `count` empty charts, made once per size.
class ChartFolderOf {
public:
    explicit ChartFolderOf(std::int64_t count) {
        ::setenv("FRETLORE_DATA_DIR", folder_.Path().c_str(), 1);
        EnsureChartFolder();
        for (std::int64_t i = 0; i < count; ++i) {
            std::ofstream(ChartFileOf("Song " + std::to_string((i * 7919) % count)));
        }
    }
    ~ChartFolderOf() { ::unsetenv("FRETLORE_DATA_DIR"); }

private:
    BenchFolder folder_;
};

void BM_ListChartNames(benchmark::State& state) {
    const ChartFolderOf charts(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ListChartNames());
    }
}
BENCHMARK(BM_ListChartNames)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_ListChartsInWindow(benchmark::State& state) {
    static int argc = 1;
    static char name[] = "bench_file_layer";
    static char* argv[] = {name, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication application(argc, argv);
    const ChartFolderOf charts(state.range(0));
    for (auto _ : state) {
        fretlore::ctlChartControls manager;
        manager.CheckCharts();
        benchmark::DoNotOptimize(manager.ChartCount());
    }
}
BENCHMARK(BM_ListChartsInWindow)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
