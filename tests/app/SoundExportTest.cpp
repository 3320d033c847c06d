#include "MainWindowFixture.h"
#include "charts/ChartFolder.h"
#include "charts/qt/FileChooser.h"
#include "charts/qt/ctlChartControls.h"
#include "common/SettingsRegistry.h"
#include "midi/MidiPlayer.h"
#include "midi/backends/SynthBackend.h"
#include "support/CliRun.h"
#include "support/StandardMidiFileReader.h"
#include "support/WaveFileReader.h"

#include <QApplication>
#include <QProgressDialog>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace fretlore::test {
namespace {

namespace fs = std::filesystem;

// Picks the file to write in place of the file dialog and keeps what was proposed.
class ScriptedSaveChooser final : public FileChooser {
public:
    ScriptedSaveChooser() { InstallFileChooser(this); }
    ~ScriptedSaveChooser() override { InstallFileChooser(nullptr); }
    ScriptedSaveChooser(const ScriptedSaveChooser&) = delete;
    ScriptedSaveChooser& operator=(const ScriptedSaveChooser&) = delete;

    QStringList FilesToOpen(QWidget*, const QString&, const QString&) override { return {}; }
    QString FileToSave(QWidget*, const QString&, const QString& proposed, const QString&) override {
        proposals << proposed;
        return std::exchange(toSave, {});
    }

    QString toSave;
    QStringList proposals;
};

constexpr const char* kSingleStrum = "5";

// From the chord book: x32010 G major 320003, and a short C major scale run on strings 5 and 4.
constexpr const char* kGMajor = "Chord: G Major (1)~3,2,2,1,0,0,0,0,0,0,3,3";
constexpr const char* kCMajor = "Chord: C Major (1)~0,6,3,3,2,2,0,0,1,1,0,0";
constexpr const char* kCScale = "Scale: C Major (1)~5,3,2|5,5,4|4,2,1";
constexpr const char* kCMap = "Map: C Major~C-E-G~True";

std::vector<int> NoteOns(const std::vector<MidiFileEvent>& events) {
    std::vector<int> notes;
    for (const MidiFileEvent& event : events) {
        if ((event.message & 0xF0u) == 0x90u && ((event.message >> 16) & 0x7Fu) > 0) {
            notes.push_back(static_cast<int>((event.message >> 8) & 0x7Fu));
        }
    }
    return notes;
}

// The window on the program's own dictionaries, strumming every string at once, with files
// written to a folder of the test's own.
class SoundExportTest : public MainWindowTest {
protected:
    SoundExportTest() {
        settings::WriteText(settings::kStrum, kSingleStrum);
        settings::WriteInt(settings::kTOD, 0);
    }

    void StartOnCMajor() {
        Start(FreshDictionaries());
        Click(QStringLiteral("Key/cmdKey2"));
        Click(QStringLiteral("ChordExt/cmdExt0"));
    }

    // Opens the File menu as the user does and chooses the entry of that object name.
    QAction* Entry(const char* objectName) {
        emit window_->FileMenu()->aboutToShow();
        for (QAction* action : window_->FileMenu()->actions()) {
            if (action->objectName() == QLatin1String(objectName)) {
                return action;
            }
        }
        return nullptr;
    }
    void Export(const char* objectName, const fs::path& path) {
        chooser_.toSave = QString::fromStdString(path.string());
        QAction* entry = Entry(objectName);
        ASSERT_NE(entry, nullptr) << objectName;
        ASSERT_TRUE(entry->isEnabled()) << entry->toolTip().toStdString();
        entry->trigger();
    }

    void WriteChart(const std::string& name, const std::vector<std::string>& lines) {
        std::string bytes = "DESC:Songs to export\r\n";
        for (const std::string& line : lines) {
            bytes += line + "\r\n";
        }
        fs::create_directories(charts::ChartFolder());
        WriteWholeFile(charts::ChartFolder() + name + ".cht", bytes);
    }
    void StartOnChart(const QString& name) {
        Start(FreshDictionaries());
        Choose(window_->HiddenMenu(), QStringLiteral("Manage Charts"));
        window_->ChartControl()->SelectChart(name);
    }

    static bool HaveSoundFont() { return !DefaultSoundFontPath("").empty(); }

    ScriptedSaveChooser chooser_;
    TempFolder out_;
};

TEST_F(SoundExportTest, TheOpenCMajorChordGoesToAMidiFileAsTheCommandLineWritesIt) {
    StartOnCMajor();
    // Without an extension the file gets its own.
    Export("mnuExportShownMidi", out_.Path() / "c-major");
    const fs::path written = out_.Path() / "c-major.mid";
    ASSERT_TRUE(fs::exists(written));
    EXPECT_TRUE(chooser_.proposals.back().endsWith(QStringLiteral("/C Major.mid")));
    EXPECT_TRUE(prompter_.shown.empty());

    const std::string bytes = ReadWholeFile(written);
    const std::vector<MidiFileEvent> events = ReadStandardMidiFileEvents(bytes);
    EXPECT_EQ(NoteOns(events), (std::vector<int>{48, 52, 55, 60, 64}));
    // The guitar the player plays (steel-string, program 25) is chosen before the first note.
    const auto program = std::find_if(events.begin(), events.end(), [](const MidiFileEvent& e) {
        return (e.message & 0xF0u) == 0xC0u;
    });
    ASSERT_NE(program, events.end());
    EXPECT_EQ((program->message >> 8) & 0x7Fu, 25u);

    const fs::path fromCli = out_.Path() / "cli.mid";
    const cli::CliRun run =
        cli::RunCli({"play", "chord", "C", "Major", "--midi", fromCli.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadWholeFile(fromCli), bytes);
}

// Chords and scales in the chart's order, a note map passing by without a sound.
TEST_F(SoundExportTest, AChartGoesToAMidiFileItemByItem) {
    WriteChart("Exported", {kGMajor, kCScale, kCMap, kCMajor});
    StartOnChart(QStringLiteral("Exported"));
    Export("mnuExportChartMidi", out_.Path() / "chart.mid");
    EXPECT_TRUE(chooser_.proposals.back().endsWith(QStringLiteral("/Exported.mid")));
    const std::vector<MidiFileEvent> events =
        ReadStandardMidiFileEvents(ReadWholeFile(out_.Path() / "chart.mid"));
    EXPECT_EQ(NoteOns(events), (std::vector<int>{43, 47, 50, 55, 59, 67, // G major
                                                 48, 50, 52, 50, 48,     // the scale up and down
                                                 48, 52, 55, 60, 64}));  // C major
    EXPECT_TRUE(std::is_sorted(events.begin(), events.end(),
                               [](const auto& a, const auto& b) { return a.ticks < b.ticks; }));
}

TEST_F(SoundExportTest, AChordRendersToAWaveFileWithSoundInIt) {
    if (!HaveSoundFont()) {
        GTEST_SKIP() << "no General MIDI SoundFont installed";
    }
    StartOnCMajor();
    Export("mnuExportShownWave", out_.Path() / "c-major.wav");
    int rate = 0;
    const std::vector<std::int16_t> samples =
        ReadWaveSamples(ReadWholeFile(out_.Path() / "c-major.wav"), rate);
    EXPECT_EQ(rate, 44100);
    ASSERT_FALSE(samples.empty());
    const auto loudest = std::max_element(samples.begin(), samples.end(), [](auto a, auto b) {
        return std::abs(static_cast<int>(a)) < std::abs(static_cast<int>(b));
    });
    EXPECT_GT(std::abs(static_cast<int>(*loudest)), 1000);
    EXPECT_TRUE(prompter_.shown.empty());
}

// A long chart at the slowest tempo renders for a while; Cancel leaves nothing behind.
TEST_F(SoundExportTest, CancellingALongChartsWaveLeavesNoFile) {
    if (!HaveSoundFont()) {
        GTEST_SKIP() << "no General MIDI SoundFont installed";
    }
    settings::WriteInt(settings::kTempo, kMinTempo);
    WriteChart("Long", std::vector<std::string>(30, kCMajor));
    StartOnChart(QStringLiteral("Long"));
    bool cancelled = false;
    QTimer cancel;
    cancel.setInterval(10);
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        if (auto* progress =
                window_->findChild<QProgressDialog*>(QStringLiteral("dlgExportProgress"))) {
            if (auto* button = progress->findChild<QPushButton*>()) {
                cancelled = true;
                button->click();
            }
        }
    });
    cancel.start();
    Export("mnuExportChartWave", out_.Path() / "long.wav");
    cancel.stop();
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(fs::is_empty(out_.Path()));
    EXPECT_TRUE(prompter_.shown.empty());
}

// A folder that cannot take the file: the reason is told, and no file or part of one is left.
TEST_F(SoundExportTest, AFolderThatCannotTakeTheFileIsToldAndGetsNothing) {
    StartOnCMajor();
    WriteWholeFile(out_.Path() / "not-a-folder", "x");
    for (const char* entry : {"mnuExportShownMidi", "mnuExportShownWave"}) {
        SCOPED_TRACE(entry);
        prompter_.shown.clear();
        const fs::path target = out_.Path() / "not-a-folder" / "song";
        Export(entry, target);
        ASSERT_EQ(prompter_.shown.size(), 1u);
        EXPECT_EQ(prompter_.shown[0].icon, MessageIcon::Critical);
        EXPECT_NE(prompter_.shown[0].text.find(target.string()), std::string::npos);
        EXPECT_NE(prompter_.shown[0].text.find("C Major"), std::string::npos);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(out_.Path()), fs::directory_iterator()), 1);
}

// Entries are offered only when there is something to export, and say why not otherwise; they
// name what the fretboard shows.
TEST_F(SoundExportTest, EntriesAreGreyedWithTheirReasonUntilThereIsSomethingToExport) {
    Start(FreshDictionaries());
    QAction* shown = Entry("mnuExportShownMidi");
    QAction* chart = Entry("mnuExportChartWave");
    EXPECT_FALSE(shown->isEnabled());
    EXPECT_EQ(shown->toolTip(), QStringLiteral("The fretboard shows no chord or scale to export."));
    EXPECT_FALSE(chart->isEnabled());
    EXPECT_TRUE(chart->toolTip().contains(QStringLiteral("Manage Charts")));

    Click(QStringLiteral("Key/cmdKey2"));
    Click(QStringLiteral("ChordExt/cmdExt0"));
    Entry("mnuExportShownMidi");
    EXPECT_TRUE(shown->isEnabled());
    EXPECT_EQ(shown->text(), QStringLiteral("Export Chord as &MIDI..."));

    Choose(window_->HiddenMenu(), QStringLiteral("Scale Dictionary"));
    Click(QStringLiteral("Key/cmdKey2"));
    Entry("mnuExportShownMidi");
    EXPECT_EQ(shown->text(), QStringLiteral("Export Scale as &MIDI..."));
}

// A chart that only maps notes has nothing to sound; one chord anywhere in it is enough.
TEST_F(SoundExportTest, AChartOfNoteMapsAloneIsGreyedAndOneChordAnywhereOffersIt) {
    WriteChart("Maps", {kCMap, kCMap});
    WriteChart("Maps Then A Chord", {kCMap, kCMap, kGMajor});
    StartOnChart(QStringLiteral("Maps"));
    QAction* chart = Entry("mnuExportChartMidi");
    EXPECT_FALSE(chart->isEnabled());
    EXPECT_EQ(chart->toolTip(),
              QStringLiteral("The chart \"Maps\" has no chords or scales to play."));

    window_->ChartControl()->SelectChart(QStringLiteral("Maps Then A Chord"));
    EXPECT_TRUE(Entry("mnuExportChartMidi")->isEnabled());
}

} // namespace
} // namespace fretlore::test
