// How long a chart sheet of 100 and of 1,000 grids takes to read, to sound, to draw and to write
// as PDF, and how big the PDF is. Run build/bench/bench_charts.
#include "charts/ChartFile.h"
#include "charts/ChartPlayList.h"
#include "charts/ChartSheet.h"
#include "charts/DefaultCharts.h"
#include "charts/qt/SheetPrinter.h"
#include "common/qt/OffscreenApplication.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

using namespace fretlore::charts;

void EnsureApplication() {
    static const auto application = fretlore::MakeOffscreenApplication();
}

// `count` items taken in turn from the blues chart's chords (with their barres).
ChartContents ManyItems(std::int64_t count) {
    ChartContents chart;
    const DefaultChart& blues = DefaultCharts()[3];
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        chart.items.push_back(ReadItemLine(blues.lines[i % blues.lines.size()]));
    }
    return chart;
}

// Reading a chart file of `count` items from disk.
void BM_ReadChartFile(benchmark::State& state) {
    const ChartContents chart = ManyItems(state.range(0));
    const std::string path =
        QDir::temp().filePath(QStringLiteral("fretlore-bench-chart.cht")).toStdString();
    RewriteChartFile(path, chart);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadChartFile(path));
    }
    QFile::remove(QString::fromStdString(path));
}
BENCHMARK(BM_ReadChartFile)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// What Play Charts and the window's export sound for a chart: every item placed on a board.
void BM_ChartPassages(benchmark::State& state) {
    const ChartContents chart = ManyItems(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(PassagesOfChart(chart.items));
    }
}
BENCHMARK(BM_ChartPassages)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// What opening the File menu asks of the current chart: whether anything in it sounds.
void BM_AnyItemSounds(benchmark::State& state) {
    const ChartContents chart = ManyItems(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(AnyItemSounds(chart.items));
    }
}
BENCHMARK(BM_AnyItemSounds)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_DrawSheetPicture(benchmark::State& state) {
    const ChartContents chart = ManyItems(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(DrawChartSheet("Many", chart, fretlore::NeckLabels{}));
    }
}
BENCHMARK(BM_DrawSheetPicture)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// What the chart window does: the sheet drawn, then the window's first screenful painted
// antialiased, at the top and at the bottom of the sheet.
void BM_ShowSheetInWindow(benchmark::State& state) {
    EnsureApplication();
    const ChartContents chart = ManyItems(state.range(0));
    QImage window(620, 400, QImage::Format_RGB32);
    for (auto _ : state) {
        const ChartSheet sheet = DrawChartSheet("Many", chart, fretlore::NeckLabels{});
        for (const int top : {0, sheet.height / 15 - window.height()}) {
            QPainter painter(&window);
            painter.translate(0, -top);
            PaintSheetRegion(painter, sheet, QRect(QPoint(0, top), window.size()));
        }
        benchmark::DoNotOptimize(window.bits());
    }
}
BENCHMARK(BM_ShowSheetInWindow)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_WriteSheetPdf(benchmark::State& state) {
    EnsureApplication();
    const ChartSheet sheet =
        DrawChartSheet("Many", ManyItems(state.range(0)), fretlore::NeckLabels{});
    const QString path = QDir::temp().filePath(QStringLiteral("fretlore-bench-sheet.pdf"));
    for (auto _ : state) {
        WriteSheetPdf(sheet, path);
    }
    state.counters["pdf_KiB"] = static_cast<double>(QFileInfo(path).size()) / 1024.0;
    state.counters["pages"] = PageCount(sheet);
    QFile::remove(path);
}
BENCHMARK(BM_WriteSheetPdf)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
