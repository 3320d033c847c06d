// Figures for a chart of 1,000 items in the real main window: how long the chart manager takes
// to load it, the chart window to show it and the PDF to be written; and, while the chart plays
// step by step at the fastest tempo, how long each item takes and the longest time the window
// went without answering. Not a Google Benchmark: the play needs real time and an event loop.
//   build/bench/big_chart_probe [ITEMS_TO_PLAY]   (100 when not given)
#include "app/MainController.h"
#include "app/frmMain.h"
#include "app/frmTabWindow.h"
#include "charts/ChartFolder.h"
#include "charts/qt/clsChart.h"
#include "charts/qt/ctlChartControls.h"
#include "charts/qt/frmChart.h"
#include "common/SettingsStore.h"
#include "engine/CalculatorDictionaries.h"
#include "midi/MidiOut.h"
#include "midi/RecordingBackend.h"
#include "midi/qt/ctlMIDI.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QListView>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/resource.h>

namespace {

using namespace fretlore;

// A chord, a note map and a scale as the window writes them, over and over.
void WriteThousandItemChart(const std::string& path) {
    const char* const lines[] = {
        "Chord: C Major (1)~0,6,3,3,2,2,0,0,1,1,0,0",
        "Map: C Major~C-E-G~True",
        "Scale: C Harmonic Minor (1)~6,1,1|6,3,3|6,4,4|5,2,1|5,3,2|5,5,4|4,1,1|4,3,2|4,5,4|"
        "3,1,1|3,4,3|3,5,4|2,3,1|2,4,2|2,6,4|1,3,1|1,4,2|1,7,4",
    };
    std::ofstream file(path, std::ios::binary);
    for (int item = 0; item < 1000; ++item) {
        file << lines[item % 3] << "\r\n";
    }
}

QAction* MenuItem(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            return action;
        }
        if (action->menu() != nullptr) {
            if (QAction* inner = MenuItem(action->menu(), text)) {
                return inner;
            }
        }
    }
    return nullptr;
}

// The longest time the event loop went without turning while the watch ran: how long the
// window would have left a click or a repaint waiting.
class StallWatch {
public:
    StallWatch() {
        ticker_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&ticker_, &QTimer::timeout, [this] {
            longest_ = std::max(longest_, sinceTick_.nsecsElapsed());
            sinceTick_.restart();
        });
        ticker_.start(1);
        sinceTick_.start();
    }
    // Milliseconds, counting the wait since the last turn.
    double LongestMs() {
        longest_ = std::max(longest_, sinceTick_.nsecsElapsed());
        return static_cast<double>(longest_) / 1e6;
    }

private:
    QTimer ticker_;
    QElapsedTimer sinceTick_;
    qint64 longest_ = 0;
};

long PeakMemoryMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace

int main(int argc, char* argv[]) {
    const int itemsToPlay = argc > 1 ? std::atoi(argv[1]) : 100;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    QTemporaryDir folder;
    ::setenv("FRETLORE_DATA_DIR", QDir(folder.path()).absolutePath().toLocal8Bit().constData(), 1);

    MemorySettingsStore settings;
    settings.SetText("First", "2");
    settings.SetText("TOD", "0");
    settings.SetText("Tempo", "9");
    settings.SetText("Strum", "5");
    InstallSettings(&settings);
    RecordingBackend midi;
    MidiOutput midiOutput(&midi, nullptr);
    const ScopedMidiOutput activeOutput(midiOutput);

    frmMain window(FreshDictionaries());
    window.Controller().SetOwnMidiDevices(false);
    window.Load();
    window.show();
    window.FirstActivation();
    charts::EnsureChartFolder();
    WriteThousandItemChart(charts::ChartFolder() + "Thousand.cht");
    std::printf("peak memory after start: %ld MiB\n", PeakMemoryMiB());

    MenuItem(window.HiddenMenu(), QStringLiteral("Manage Charts"))->trigger();
    window.ChartControl()->CheckCharts();
    QElapsedTimer clock;
    clock.start();
    window.ChartControl()->SelectChart(QStringLiteral("Thousand"));
    QCoreApplication::processEvents();
    std::printf("load: %d items listed in %.1f ms\n", window.ChartControl()->ItemCount(),
                static_cast<double>(clock.nsecsElapsed()) / 1e6);

    // The play: items shown, and the longest gap between turns of a one-millisecond timer.
    MenuItem(window.HiddenMenu(), QStringLiteral("Play Charts"))->trigger();
    QListView* items = window.TabWindowForm()->lstChartItems();
    items->setCurrentIndex(items->model()->index(0, 0));
    auto* play = window.Player()->findChild<QToolButton*>(QStringLiteral("cmdPlay"));
    auto* stop = window.Player()->findChild<QToolButton*>(QStringLiteral("cmdStop"));
    int shown = 0;
    QObject::connect(window.ChartControl(), &ctlChartControls::OnItemShown, &window, [&] {
        if (++shown == itemsToPlay) {
            QTimer::singleShot(0, stop, &QToolButton::click);
        }
    });
    clock.restart();
    double playStall = 0;
    {
        StallWatch watch;
        play->click();
        playStall = watch.LongestMs();
    }
    const double playMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    std::printf("play: %d items in %.0f ms (%.1f ms an item at tempo 9); longest the window "
                "went unanswered: %.1f ms\n",
                shown, playMs, playMs / std::max(1, shown), playStall);

    clock.restart();
    MenuItem(window.HiddenMenu(), QStringLiteral("&View Current Chart"))->trigger();
    frmChart* sheet = window.ChartView()->ChartForm();
    sheet->repaint();
    std::printf("view: \"%s\" drawn and shown in %.1f ms\n",
                sheet->windowTitle().toLocal8Bit().constData(),
                static_cast<double>(clock.nsecsElapsed()) / 1e6);

    // The window keeps turning between the pages it prints.
    const QString pdf = QDir(folder.path()).filePath(QStringLiteral("thousand.pdf"));
    clock.restart();
    StallWatch pdfWatch;
    const bool written = sheet->ExportPdfTo(pdf);
    std::printf("pdf: %s, %lld KiB, in %.1f ms; longest the window went unanswered: %.1f ms\n",
                written ? "written" : "FAILED", QFileInfo(pdf).size() / 1024,
                static_cast<double>(clock.nsecsElapsed()) / 1e6, pdfWatch.LongestMs());
    std::printf("peak memory: %ld MiB\n", PeakMemoryMiB());

    sheet->close();
    window.close();
    InstallSettings(nullptr);
    return written ? 0 : 1;
}
