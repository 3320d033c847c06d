#pragma once

#include "charts/ChartItem.h"
#include "midi/PlayRecording.h"
#include "midi/WaveRenderResult.h"

#include <QObject>
#include <QString>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace fretlore {

class MainController;
class Fretboard;
class ctlChartControls;
class ctlDis;
class ctlMIDI;

// The File menu's sound exports: the chord or scale on the fretboard, or the whole current
// chart, written as a MIDI file or rendered to a WAV file with the player's strum, tempo,
// tuning and instrument, exactly as Play would sound them.
class SoundExport : public QObject {
    Q_OBJECT
public:
    enum class Format { Midi, Wave };

    SoundExport(MainController& controller, Fretboard& board, ctlDis& display, ctlMIDI& player,
                ctlChartControls& charts, QWidget& window);

    // Adds the four entries, each offered only while there is something to export and nothing
    // plays; a greyed entry tells why in its tool tip.
    void AddTo(QMenu& menu);

    void ExportShown(Format format);
    void ExportChart(Format format);

    // A WAV rendering that takes longer than this shows its progress, with Cancel.
    static constexpr int kShowProgressAfterMs = 400;

private:
    // What a file would hold, the name it is suggested under, and the words for its kind.
    struct Song {
        std::vector<PlayPassage> passages;
        QString name;
        bool scale = false;
    };
    // What the fretboard shows, or why there is nothing to export (in `whyNot`).
    std::optional<Song> ShownSong(QString& whyNot) const;
    std::optional<Song> ChartSong(QString& whyNot) const;
    bool ChartExportable(QString& whyNot) const;
    std::vector<charts::ChartItem> ChartItems(QString& whyNot) const;
    QString NothingToPlay() const;
    QString BusyReason() const;
    void Refresh();
    void Export(const Song& song, Format format, const QString& title);
    WaveRenderResult RenderWithProgress(const std::vector<TimedMessage>& messages,
                                        const std::string& path);

    MainController& controller_;
    Fretboard& board_;
    ctlDis& display_;
    ctlMIDI& player_;
    ctlChartControls& charts_;
    QWidget& window_;
    QAction* shownMidi_ = nullptr;
    QAction* shownWave_ = nullptr;
    QAction* chartMidi_ = nullptr;
    QAction* chartWave_ = nullptr;
};

} // namespace fretlore
