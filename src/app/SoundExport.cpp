/*
 * Offers the File menu's sound exports and carries them out. Refresh runs each time the menu
 * opens. It asks ShownSong and ChartExportable what can be exported, then greys each entry and
 * puts the reason in its tool tip. A chosen entry checks the state again and builds a Song of
 * passages and a suggested name. Export then asks for a path, records the passages with the
 * player's current settings, and either saves a MIDI file or renders a WAV file on a worker thread
 * behind a progress dialog. Every check first refuses while the controller is playing.
 */
#include "app/SoundExport.h"

#include "app/MainController.h"
#include "app/WaveRenderer.h"
#include "app/controls/ctlDis.h"
#include "charts/ChartItem.h"
#include "charts/ChartPlayList.h"
#include "charts/qt/FileChooser.h"
#include "charts/qt/ctlChartControls.h"
#include "common/Prompter.h"
#include "common/SettingsRegistry.h"
#include "midi/StandardMidiFile.h"
#include "midi/qt/ctlMIDI.h"
#include "neck/Fretboard.h"

#include <QAction>
#include <QDir>
#include <QEventLoop>
#include <QMenu>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <memory>

namespace fretlore {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QString Extension(SoundExport::Format format) {
    return format == SoundExport::Format::Midi ? QStringLiteral(".mid") : QStringLiteral(".wav");
}

// A chord name such as "C 6/9" cannot be a file name as it stands.
QString FileNameOf(QString name) {
    // For example "C 6/9" becomes "C 6-9", and "..Am " becomes "Am": slashes are replaced, leading
    // dots are dropped and the ends are trimmed.
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    while (name.startsWith(QLatin1Char('.'))) {
        name.remove(0, 1);
    }
    return name.trimmed();
}

// The chart item under the chart manager's selection, as the fretboard shows it.
std::optional<charts::ChartItem> SelectedItem(const ctlChartControls& charts) {
    // A negative index, or one at or past the item count, means there is no item to show.
    const int selected = charts.SelectedItem();
    if (selected < 0 || selected >= charts.ItemCount()) {
        return std::nullopt;
    }
    return charts::ReadItemLine(charts.GetItemCode(selected).toStdString());
}

} // namespace

SoundExport::SoundExport(MainController& controller, Fretboard& board, ctlDis& display,
                         ctlMIDI& player, ctlChartControls& charts, QWidget& window)
    : QObject(&window), controller_(controller), board_(board), display_(display), player_(player),
      charts_(charts), window_(window) {}

void SoundExport::AddTo(QMenu& menu) {
    // Without this, a menu does not show tool tips, and a greyed entry could not show its reason.
    menu.setToolTipsVisible(true);
    shownMidi_ = menu.addAction(tr("Export Chord as &MIDI..."));
    shownMidi_->setObjectName(QStringLiteral("mnuExportShownMidi"));
    shownWave_ = menu.addAction(tr("Export Chord as &WAV..."));
    shownWave_->setObjectName(QStringLiteral("mnuExportShownWave"));
    chartMidi_ = menu.addAction(tr("Export Chart as M&IDI..."));
    chartMidi_->setObjectName(QStringLiteral("mnuExportChartMidi"));
    chartWave_ = menu.addAction(tr("Export Chart as W&AV..."));
    chartWave_->setObjectName(QStringLiteral("mnuExportChartWave"));
    connect(shownMidi_, &QAction::triggered, this, [this] { ExportShown(Format::Midi); });
    connect(shownWave_, &QAction::triggered, this, [this] { ExportShown(Format::Wave); });
    connect(chartMidi_, &QAction::triggered, this, [this] { ExportChart(Format::Midi); });
    connect(chartWave_, &QAction::triggered, this, [this] { ExportChart(Format::Wave); });
    // Refreshing as the menu opens keeps entries current with the mode, the selection and
    // playback; the call below sets them before the first opening.
    connect(&menu, &QMenu::aboutToShow, this, &SoundExport::Refresh);
    Refresh();
}

// The entries name what the fretboard shows; a greyed one says why.
void SoundExport::Refresh() {
    QString whyNot;
    const std::optional<Song> shown = ShownSong(whyNot);
    // With nothing to export, the entries are still named after the mode, Scale in the scale
    // dictionary and Chord elsewhere.
    const bool scale = shown ? shown->scale : controller_.InMode(WindowMode::ScaleDictionary);
    shownMidi_->setText(scale ? tr("Export Scale as &MIDI...") : tr("Export Chord as &MIDI..."));
    shownWave_->setText(scale ? tr("Export Scale as &WAV...") : tr("Export Chord as &WAV..."));
    for (QAction* item : {shownMidi_, shownWave_}) {
        // An enabled entry gets an empty tool tip, because whyNot is empty whenever a song was
        // found.
        item->setEnabled(shown.has_value());
        item->setToolTip(whyNot);
    }
    whyNot.clear();
    const bool chart = ChartExportable(whyNot);
    for (QAction* item : {chartMidi_, chartWave_}) {
        item->setEnabled(chart);
        item->setToolTip(whyNot);
    }
}

QString SoundExport::BusyReason() const {
    // The recording borrows the player for a moment; it must not meet a Play in progress.
    return controller_.Playing() ? tr("Stop playing first; then the sound can be exported.")
                                 : QString();
}

std::optional<SoundExport::Song> SoundExport::ShownSong(QString& whyNot) const {
    // The busy check comes first, so while a Play runs every entry carries the stop-playing
    // reason.
    whyNot = BusyReason();
    if (!whyNot.isEmpty()) {
        return std::nullopt;
    }
    const std::optional<WindowMode> mode = controller_.Mode();
    Song song;
    // An item that yields no passages ends in the same reason as having no selection, through the
    // empty check below.
    if (mode == WindowMode::ChartPlay || mode == WindowMode::ChartManager) {
        // In the chart modes the fretboard shows the selected item.
        if (const std::optional<charts::ChartItem> item = SelectedItem(charts_)) {
            song.passages = charts::PassagesOfChart({*item});
            song.name = Q(charts::ItemNameOf(item->caption)).trimmed();
        }
    } else if (mode && !board_.IsMap() && !board_.MIDICode().empty()) {
        // The generator's clicked frets sound as a chord, as Play would strum them.
        song.passages.push_back({mode == WindowMode::ScaleDictionary, board_.MIDICode()});
        song.name = display_.Display(1).trimmed();
    }
    if (song.passages.empty()) {
        whyNot = tr("The fretboard shows no chord or scale to export.");
        return std::nullopt;
    }
    // The kind, and so the menu wording, comes from the first passage.
    song.scale = song.passages.front().scale;
    if (song.name.isEmpty()) {
        song.name = song.scale ? tr("Scale") : tr("Chord");
    }
    return song;
}

// The chart's items as the chart manager lists them, which are the ones Play Charts plays;
// empty, with the reason, when the chart cannot be exported now.
std::vector<charts::ChartItem> SoundExport::ChartItems(QString& whyNot) const {
    whyNot = BusyReason();
    if (!whyNot.isEmpty()) {
        return {};
    }
    if (charts_.ChartFile().isEmpty()) {
        whyNot = tr("Choose a chart in \"Manage Charts\" first; then it can be exported.");
        return {};
    }
    std::vector<charts::ChartItem> items;
    for (int position = 0; position < charts_.ItemCount(); ++position) {
        items.push_back(charts::ReadItemLine(charts_.GetItemCode(position).toStdString()));
    }
    return items;
}

QString SoundExport::NothingToPlay() const {
    return tr("The chart \"%1\" has no chords or scales to play.").arg(charts_.ChartName());
}

// Asked each time the File menu opens: the first item that sounds settles it.
bool SoundExport::ChartExportable(QString& whyNot) const {
    // Only asks whether any item sounds, without building the passages that ChartSong builds on
    // export.
    const std::vector<charts::ChartItem> items = ChartItems(whyNot);
    if (!whyNot.isEmpty()) {
        return false;
    }
    if (!charts::AnyItemSounds(items)) {
        whyNot = NothingToPlay();
        return false;
    }
    return true;
}

std::optional<SoundExport::Song> SoundExport::ChartSong(QString& whyNot) const {
    const std::vector<charts::ChartItem> items = ChartItems(whyNot);
    if (!whyNot.isEmpty()) {
        return std::nullopt;
    }
    // A chart is never labelled a scale; the export titles say Chart anyway.
    Song song{charts::PassagesOfChart(items), charts_.ChartName(), false};
    if (song.passages.empty()) {
        whyNot = NothingToPlay();
        return std::nullopt;
    }
    return song;
}

void SoundExport::ExportShown(Format format) {
    QString whyNot;
    // The state is checked again here, because it may have changed since the menu was drawn, and
    // the reason is shown in a message instead of a tool tip.
    const std::optional<Song> song = ShownSong(whyNot);
    if (!song) {
        ActivePrompter().Inform(whyNot.toStdString(), MessageIcon::Information);
        return;
    }
    const QString title =
        format == Format::Midi
            ? (song->scale ? tr("Export Scale as MIDI") : tr("Export Chord as MIDI"))
            : (song->scale ? tr("Export Scale as WAV") : tr("Export Chord as WAV"));
    Export(*song, format, title);
}

void SoundExport::ExportChart(Format format) {
    QString whyNot;
    const std::optional<Song> song = ChartSong(whyNot);
    if (!song) {
        ActivePrompter().Inform(whyNot.toStdString(), MessageIcon::Information);
        return;
    }
    Export(*song, format,
           format == Format::Midi ? tr("Export Chart as MIDI") : tr("Export Chart as WAV"));
}

void SoundExport::Export(const Song& song, Format format, const QString& title) {
    const QString extension = Extension(format);
    const QString filter = format == Format::Midi ? tr("MIDI files (*.mid);;All files (*)")
                                                  : tr("WAV files (*.wav);;All files (*)");
    // The suggested file sits in the home folder under the cleaned-up song name; cancelling the
    // chooser gives an empty path and nothing is written.
    QString path = ActiveFileChooser().FileToSave(
        &window_, title, QDir::home().filePath(FileNameOf(song.name) + extension), filter);
    if (path.isEmpty()) {
        return;
    }
    // "song.MID" is kept as it is, while "song" becomes "song.mid".
    if (!path.endsWith(extension, Qt::CaseInsensitive)) {
        path += extension;
    }
    // The player's strum, tempo, tuning and instrument are read at export time, so the file sounds
    // as a Play would now.
    const PlaySettings settings{player_.Player().Strum(), player_.Tempo(), player_.Tune(),
                                player_.Sound()};
    const std::vector<TimedMessage> messages = RecordPlaying(song.passages, settings);
    QString reason;
    if (format == Format::Midi) {
        if (const std::error_code error = SaveStandardMidiFile(path.toStdString(), messages)) {
            reason = Q(error.message());
        }
    } else {
        const WaveRenderResult result = RenderWithProgress(messages, path.toStdString());
        // A cancelled rendering returns without any message.
        if (result.cancelled) {
            return;
        }
        if (!result.ok) {
            reason = Q(result.error);
        }
    }
    // A failure of either format is reported in one message, giving the song name, the path and
    // the reason.
    if (!reason.isEmpty()) {
        ActivePrompter().Inform(tr("\"%1\" could not be exported to \"%2\".\n\n%3")
                                    .arg(song.name, path, reason)
                                    .toStdString(),
                                MessageIcon::Critical);
    }
}

// The synthesizer renders on a worker thread; the window keeps drawing, and a long chart shows
// how far it has come with a Cancel that leaves no file behind.
WaveRenderResult SoundExport::RenderWithProgress(const std::vector<TimedMessage>& messages,
                                                 const std::string& path) {
    // The fraction reported by the renderer is scaled to 0..1000 for the dialog: a fraction of
    // 0.25 becomes 250.
    constexpr int kSteps = 1000;
    std::atomic<int> done{0};
    std::atomic<bool> cancelled{false};
    const std::string soundFont = settings::Text(settings::kSoundFont);
    WaveRenderResult result;
    // The thread reads and writes locals by reference; they stay valid because this function waits
    // for the thread before it returns.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        // The callback's return value tells the renderer whether to go on; it turns false once
        // cancelled is set.
        result = RenderSongToWave(messages, path, soundFont, [&](double fraction) {
            // Written on the worker thread and read by the timer on the window's thread, hence the
            // atomics.
            done = static_cast<int>(fraction * kSteps);
            return !cancelled.load();
        });
    }));

    QProgressDialog progress(tr("Rendering the sound..."), tr("Cancel"), 0, kSteps, &window_);
    progress.setObjectName(QStringLiteral("dlgExportProgress"));
    progress.setWindowTitle(tr("Export as WAV"));
    // While rendering, the dialog blocks input to every window, so no Play or second export can
    // start.
    progress.setWindowModality(Qt::ApplicationModal);
    // A rendering that finishes in under kShowProgressAfterMs never shows the dialog.
    progress.setMinimumDuration(kShowProgressAfterMs);
    // Reaching the maximum neither hides nor resets the dialog; it lives until this function
    // returns.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    connect(&progress, &QProgressDialog::canceled, this, [&cancelled] { cancelled = true; });

    QEventLoop loop;
    bool finished = false;
    // setValue on a modal progress dialog processes events, so the finished signal may already
    // have been handled before loop.exec; the flag keeps the loop from waiting for a quit that has
    // already happened.
    connect(worker.get(), &QThread::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer follow;
    follow.setInterval(50);
    // Every 50 ms the timer copies progress into the dialog and catches a cancel that came without
    // the canceled signal.
    connect(&follow, &QTimer::timeout, &progress, [&] {
        if (progress.wasCanceled()) {
            cancelled = true;
        }
        progress.setValue(done.load());
    });
    worker->start();
    follow.start();
    progress.setValue(0); // starts the wait before the dialog shows
    if (!finished) {
        loop.exec();
    }
    // The thread must be fully joined before `result` is read and before the QThread is destroyed
    // with its unique_ptr.
    worker->wait();
    follow.stop();
    return result;
}

} // namespace fretlore
