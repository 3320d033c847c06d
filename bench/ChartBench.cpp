// How long a chart sheet of 100 grids takes to draw and to write as PDF, and how big the PDF
// is. Run build/bench/bench_charts.
#include "charts/ChartFile.h"
#include "charts/ChartSheet.h"
#include "charts/DefaultCharts.h"
#include "charts/qt/SheetPrinter.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

using namespace fretlore::charts;

void EnsureApplication() {
    if (QCoreApplication::instance() == nullptr) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char name[] = "bench_charts";
        static char* argv[] = {name, nullptr};
        static QGuiApplication* application = new QGuiApplication(argc, argv);
        static_cast<void>(application);
    }
}

// A hundred items taken in turn from the blues chart's chords (with their barres).
ChartContents HundredItems() {
    ChartContents chart;
    const DefaultChart& blues = DefaultCharts()[3];
    for (std::size_t i = 0; i < 100; ++i) {
        chart.items.push_back(ReadItemLine(blues.lines[i % blues.lines.size()]));
    }
    return chart;
}

void BM_DrawSheetPicture(benchmark::State& state) {
    const ChartContents chart = HundredItems();
    for (auto _ : state) {
        benchmark::DoNotOptimize(DrawChartSheet("Hundred", chart));
    }
}
BENCHMARK(BM_DrawSheetPicture)->Unit(benchmark::kMillisecond);

// What the chart window does: the sheet drawn, then painted antialiased on its image.
void BM_DrawSheetOnScreenImage(benchmark::State& state) {
    EnsureApplication();
    const ChartContents chart = HundredItems();
    for (auto _ : state) {
        const ChartSheet sheet = DrawChartSheet("Hundred", chart);
        benchmark::DoNotOptimize(RenderSheetImage(sheet));
    }
}
BENCHMARK(BM_DrawSheetOnScreenImage)->Unit(benchmark::kMillisecond);

void BM_WriteSheetPdf(benchmark::State& state) {
    EnsureApplication();
    const ChartSheet sheet = DrawChartSheet("Hundred", HundredItems());
    const QString path = QDir::temp().filePath(QStringLiteral("fretlore-bench-sheet.pdf"));
    for (auto _ : state) {
        WriteSheetPdf(sheet, path);
    }
    state.counters["pdf_KiB"] = static_cast<double>(QFileInfo(path).size()) / 1024.0;
    state.counters["pages"] = PageCount(sheet);
    QFile::remove(path);
}
BENCHMARK(BM_WriteSheetPdf)->Unit(benchmark::kMillisecond);

} // namespace
