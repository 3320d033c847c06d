#include "PlaybackFixture.h"
#include "ScopedInstall.h"
#include "charts/ChartFolder.h"
#include "common/qt/QtSettingsStore.h"
#include "midi/InstrumentList.h"
#include "midi/MidiOut.h"
#include "midi/backends/PortBackend.h"
#include "midi/backends/SynthBackend.h"
#include "midi/qt/DeviceErrorBox.h"
#include "neck/qt/ctlNeck.h"
#include "support/ScopedMidiDevices.h"

#include <QCheckBox>
#include <QDialog>
#include <QMessageBox>
#include <QSignalSpy>
#include <atomic>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

// The computer around the program misbehaves at start: folders that cannot be written, files
// that are gone, unreadable or full of rubbish, no SoundFont, a sound server that turns the
// synthesizer away. Each time the window opens, names and plays a chord, and closes.
namespace fretlore::test {
namespace {

namespace fs = std::filesystem;

// Bytes no editor would write: NULs, stray CRs, bytes above 127 and one very long line.
std::string Rubbish() {
    std::string bytes;
    for (int i = 0; i < 4096; ++i) {
        bytes += static_cast<char>((i * 7919 + 13) % 256);
    }
    return bytes + std::string(100000, 'x') + "\r\r\n\0=[]\n";
}

// Sets an environment variable for the life of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            previous_ = old;
            had_ = true;
        }
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        if (had_) {
            setenv(name_, previous_.c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::string previous_;
    bool had_ = false;
};

class FaultTest : public ChooserTest {
protected:
    FaultTest() {
        // The tips window is answered by pressing Next Tip and OK, keeping what it showed.
        InstallModalRunner([this](QDialog& dialog) {
            modalWindows_ << dialog.objectName();
            if (dialog.objectName() == QStringLiteral("frmTips")) {
                dialog.show();
                tipsShown_ << dialog.findChild<QLabel*>(QStringLiteral("lblTipText"))->text();
                QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdNextTip")),
                                  Qt::LeftButton);
                tipsShown_ << dialog.findChild<QLabel*>(QStringLiteral("lblTipText"))->text();
            }
            dialog.close();
            return dialog.result();
        });
    }

    // The window goes before the settings file it writes to.
    ~FaultTest() override {
        window_.reset();
        InstallSettings(&settings_);
    }

    // The test's own synthesizer and ports in place of the recording device; the window closes
    // its device on them before they go, however the test ends.
    ScopedInstall Backends(MidiBackend& synthesizer, MidiBackend& ports) {
        auto devices = std::make_shared<std::optional<ScopedMidiDevices>>();
        return ScopedInstall([&, devices] { devices->emplace(&synthesizer, &ports); },
                             [this, devices] {
                                 window_.reset();
                                 devices->reset();
                             });
    }

    // Settings kept in an INI file at `path`, as the program keeps them.
    void UseSettingsFile(const fs::path& path) {
        fileSettings_ = std::make_unique<QtSettingsStore>(QString::fromStdString(path.string()));
        InstallSettings(fileSettings_.get());
    }

    // The window still does its job: a chord is named and drawn, plays when a device is open
    // and the strum pattern is one the player knows, and the window is ready again after.
    void ExpectAWorkingWindow(bool knownStrum = true) {
        ShowCm7();
        EXPECT_EQ(Line(1), QStringLiteral("C m7"));
        EXPECT_EQ(window_->Neck()->Board().ChordCode(), kCm7First);
        if (midi_.IsOpen() && knownStrum) {
            PlayAndExpectTheBoardsNotes();
        } else {
            Play();
            ExpectReady();
        }
    }

    // Closing the window unloads it, as the program's end does.
    void ExpectItCloses() {
        QSignalSpy unloaded(window_.get(), &frmMain::Unloaded);
        window_->close();
        EXPECT_EQ(unloaded.count(), 1);
        window_.reset();
    }

    QStringList tipsShown_;
    std::unique_ptr<QtSettingsStore> fileSettings_;
};

TEST_F(FaultTest, ADataFolderThatCannotBeWrittenGivesAWorkingWindowWithoutCharts) {
    // A file stands where the folders would be made, so nothing below it can be created, not
    // even by the superuser.
    TempFolder home;
    WriteWholeFile(home.Path() / "blocker", "in the way");
    ScopedEnvironment data("FRETLORE_DATA_DIR",
                           (home.Path() / "blocker" / "Fretlore Pro").string());
    UseSettingsFile(home.Path() / "blocker" / "fretlore.ini");

    Start();
    // A first start: the default charts, the instrument list and the settings cannot be
    // written, and that is not worth a word.
    EXPECT_TRUE(prompter_.shown.empty());
    EXPECT_EQ(window_->ChartControl()->ChartCount(), 0);
    EXPECT_EQ(ChartLabel(), QStringLiteral("Chart: *****"));
    ASSERT_EQ(tipsShown_.size(), 2);
    EXPECT_EQ(tipsShown_[0].isEmpty(), false); // the built-in tips
    EXPECT_TRUE(midi_.IsOpen());
    ExpectAWorkingWindow();
    Choose("cmdSound", 30);
    EXPECT_EQ(window_->Player()->Sound(), 25); // an empty instrument list chooses nothing

    // Making a chart there is refused with a message, and the window carries on.
    prompter_.inputs.push_back(std::string("Blues"));
    window_->ChartControl()->NewChart();
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.shown[0].text.rfind("The chart \"Blues\" could not be created (", 0), 0u);
    EXPECT_EQ(window_->ChartControl()->ChartCount(), 0);
    ExpectAWorkingWindow();
    ExpectItCloses();
}

enum class FileState { Missing, Unreadable, Rubbish };

struct DataFileCase {
    const char* name;
    FileState instruments; // "genmidi.txt"
    FileState tips;        // "tips.txt"
};

void Prepare(const fs::path& file, FileState state) {
    fs::remove_all(file);
    if (state == FileState::Unreadable) {
        // A folder of that name cannot be read as a file, whoever runs the test.
        fs::create_directory(file);
    } else if (state == FileState::Rubbish) {
        WriteWholeFile(file, Rubbish());
    }
}

class DataFiles : public FaultTest, public testing::WithParamInterface<DataFileCase> {};

TEST_P(DataFiles, GiveWhatCouldBeReadWithoutAWord) {
    const DataFileCase& c = GetParam();
    settings::WriteInt(settings::kTOD, 1);
    Start(); // the first start writes the files; the test spoils them, then starts again
    window_.reset();
    tipsShown_.clear();
    Prepare(dataDir_.Path() / "genmidi.txt", c.instruments);
    Prepare(dataDir_.Path() / "tips.txt", c.tips);

    Start();
    EXPECT_TRUE(prompter_.shown.empty());
    const fs::path instruments = dataDir_.Path() / "genmidi.txt";
    switch (c.instruments) {
    case FileState::Missing: // written anew
        EXPECT_EQ(ReadInstrumentList(instruments.string()).size(), 128u);
        Choose("cmdSound", 30);
        EXPECT_EQ(window_->Player()->Sound(), 30);
        break;
    case FileState::Unreadable: // an empty list, from which nothing is chosen
        EXPECT_TRUE(fs::is_directory(instruments));
        Choose("cmdSound", 30);
        EXPECT_EQ(window_->Player()->Sound(), 25);
        break;
    case FileState::Rubbish: // whatever lines it has; a row is a program number
        EXPECT_EQ(ReadWholeFile(instruments), Rubbish());
        Choose("cmdSound", 1);
        EXPECT_EQ(window_->Player()->Sound(), 1);
        break;
    }

    ASSERT_EQ(tipsShown_.size(), 2);
    switch (c.tips) {
    case FileState::Missing: // the built-in tips
        EXPECT_NE(tipsShown_[0], tipsShown_[1]);
        EXPECT_FALSE(tipsShown_[0].isEmpty());
        break;
    case FileState::Unreadable: // no tips at all
        EXPECT_EQ(tipsShown_, (QStringList{QString(), QString()}));
        break;
    case FileState::Rubbish:
        EXPECT_FALSE(tipsShown_[0].isEmpty());
        break;
    }
    ExpectAWorkingWindow();
    ExpectItCloses();
}

const DataFileCase kDataFileCases[] = {
    {"BothMissing", FileState::Missing, FileState::Missing},
    {"BothUnreadable", FileState::Unreadable, FileState::Unreadable},
    {"BothRubbish", FileState::Rubbish, FileState::Rubbish},
    {"InstrumentsUnreadableTipsMissing", FileState::Unreadable, FileState::Missing},
};

INSTANTIATE_TEST_SUITE_P(Faults, DataFiles, testing::ValuesIn(kDataFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct SettingsCase {
    const char* name;
    std::string contents;
    bool knownStrum; // an unknown strum pattern strikes nothing, by the player's design
};

// Named by its name: printed byte by byte, the padding would be read unset.
void PrintTo(const SettingsCase& c, std::ostream* out) {
    *out << c.name;
}

class GarbageSettings : public FaultTest, public testing::WithParamInterface<SettingsCase> {};

// Every remembered value the window reads at start falls back to its default when the file
// holds nonsense, so the window opens as on a fresh computer.
TEST_P(GarbageSettings, StartAsIfTheValuesWereNeverWritten) {
    TempFolder folder;
    const fs::path ini = folder.Path() / "fretlore.ini";
    WriteWholeFile(ini, GetParam().contents);
    UseSettingsFile(ini);
    Start();
    EXPECT_TRUE(prompter_.shown.empty());
    EXPECT_EQ(window_->Player()->Sound(), 25);
    EXPECT_EQ(window_->findChild<QLabel*>(QStringLiteral("lblTune"))->text(),
              QStringLiteral("Tune: Std"));
    EXPECT_TRUE(window_->TabWindowForm()->isVisible());
    ExpectAWorkingWindow(GetParam().knownStrum);
    ExpectItCloses();

    // What the window wrote back is sound, so the next start reads it as written.
    QtSettingsStore again(QString::fromStdString(ini.string()));
    EXPECT_EQ(again.GetText("Tune", ""), "3");
}

const SettingsCase kSettingsCases[] = {
    {"Rubbish", Rubbish(), true},
    {"ValuesOutOfRange",
     "[Settings]\nFirst=-7\nTune=99\nLastSound=300\nDev=77\nStrum=-2\nTempo=abc\n"
     "FretNumbers=maybe\nStringNumbers=\nTabWindow=7\nTabWinDock=42\nTOD=x\n"
     "ChartFile=/etc\nChartName=../../../etc\n",
     false},
    {"ValuesNegative",
     "[Settings]\nTune=-1\nLastSound=-1\nDev=-1\nStrum=7\nTempo=-5\nTabWinDock=-1\n", false},
};

INSTANTIATE_TEST_SUITE_P(Faults, GarbageSettings, testing::ValuesIn(kSettingsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A sound server that takes each connection and hangs up at once.
class RefusingSoundServer {
public:
    explicit RefusingSoundServer(const fs::path& socketPath) {
        listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        socketPath.string().copy(address.sun_path, sizeof address.sun_path - 1);
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(listen(listener_, 8), 0);
        thread_ = std::thread([this] {
            while (true) {
                const int connection = accept(listener_, nullptr, nullptr);
                if (connection < 0 || stopping_) {
                    if (connection >= 0) {
                        close(connection);
                    }
                    return;
                }
                ++refused_;
                close(connection);
            }
        });
    }
    ~RefusingSoundServer() {
        stopping_ = true;
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        thread_.join();
    }
    RefusingSoundServer(const RefusingSoundServer&) = delete;
    RefusingSoundServer& operator=(const RefusingSoundServer&) = delete;

    int Refused() const { return refused_; }

private:
    int listener_ = -1;
    std::atomic<bool> stopping_{false};
    std::atomic<int> refused_{0};
    std::thread thread_;
};

// Passes everything on to the synthesizer, noting the thread that opened it.
class ThreadNotingBackend final : public MidiBackend {
public:
    explicit ThreadNotingBackend(MidiBackend& inner) : inner_(inner) {}
    std::vector<std::string> DeviceNames() override { return inner_.DeviceNames(); }
    bool Open(std::size_t index) override {
        openedOn = std::this_thread::get_id();
        return inner_.Open(index);
    }
    OpenProblem LastOpenProblem() const override { return inner_.LastOpenProblem(); }
    bool Close() override { return inner_.Close(); }
    bool IsOpen() const override { return inner_.IsOpen(); }
    void Send(std::uint32_t message) override { inner_.Send(message); }

    std::thread::id openedOn;

private:
    MidiBackend& inner_;
};

// The window's own devices come from its sound module, loaded by the opening thread once the
// window shows: what the window plays reaches the module's synthesizer, and closing the window
// closes it.
TEST_F(FaultTest, TheWindowPlaysThroughItsSoundModule) {
    void* module = dlopen(FRETLORE_TEST_SOUND_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    using Lend = void (*)(MidiBackend*);
    const auto lend = reinterpret_cast<Lend>(dlsym(module, "fretlore_lend_synthesizer"));
    ASSERT_NE(lend, nullptr);
    ThreadNotingBackend noted(midi_);
    lend(&noted);
    const ScopedInstall returned([] {},
                                 [&] {
                                     window_.reset();
                                     lend(nullptr);
                                 });
    ScopedEnvironment chosen("FRETLORE_SOUND_MODULE", FRETLORE_TEST_SOUND_MODULE);
    settings::WriteInt(settings::kTOD, 0);
    window_ = std::make_unique<frmMain>(WindowTestDictionaries());
    window_->Load();
    window_->show();
    EXPECT_TRUE(QTest::qWaitFor([this] { return window_->Controller().DevicesStarted(); }));
    window_->Player()->WaitForDevice();
    EXPECT_TRUE(midi_.IsOpen());
    EXPECT_NE(noted.openedOn, std::thread::id());
    EXPECT_NE(noted.openedOn, std::this_thread::get_id());
    ExpectAWorkingWindow();
    ExpectItCloses();
    EXPECT_FALSE(midi_.IsOpen());
}

// The synthesizer cannot sound. The window comes first and loads without touching it; once the
// window shows, the synthesizer is tried away from the window's thread; one notice beside the
// window names the cause without stopping anything, the Play button's tip repeats it, and a
// chart still steps through its items in silence.
class SilentStart : public FaultTest {
protected:
    // `device` is the only device: the synthesizer, or a port when `asPort`.
    void StartWithout(MidiBackend& device, const QString& cause, bool asPort = false) {
        ThreadNotingBackend noted(device);
        PortBackend noSequencer("/nonexistent/snd/seq");
        const ScopedInstall backends =
            asPort ? Backends(noSequencer, noted) : Backends(noted, noSequencer);
        StartSilently(cause, false);
        EXPECT_NE(noted.openedOn, std::thread::id());
        EXPECT_NE(noted.openedOn, std::this_thread::get_id());
    }

    // The window with the devices installed by the test, or with its own (`ownDevices`).
    void StartSilently(const QString& cause, bool ownDevices) {
        settings::WriteInt(settings::kTOD, 0);
        window_ = std::make_unique<frmMain>(WindowTestDictionaries());
        window_->Controller().SetOwnMidiDevices(ownDevices);
        window_->Load();
        EXPECT_FALSE(window_->Controller().DevicesStarted());
        window_->show();
        // The first paint, not a call of the test, starts the devices.
        EXPECT_TRUE(QTest::qWaitFor([this] { return window_->Controller().DevicesStarted(); }));
        EXPECT_TRUE(window_->isVisible());
        window_->Player()->WaitForDevice();
        EXPECT_FALSE(MIDI_OUT::IsDeviceOpen());
        EXPECT_TRUE(prompter_.shown.empty()); // nothing modal
        if (settings::Bool(settings::kHideDeviceError)) {
            EXPECT_TRUE(Notices().empty());
            EXPECT_TRUE(PlayerButton("cmdPlay")->toolTip().contains(cause));
        } else {
            ExpectOneNoticeNaming(cause);
        }

        ExpectChartStepsInSilence();
        ExpectAWorkingWindow();
        // The device chooser's OK tries again and answers in the same notice.
        Choose("cmdDevices", 0);
        ExpectOneNoticeNaming(cause);
        EXPECT_TRUE(prompter_.shown.empty());
        ExpectItCloses();
    }

    QList<QMessageBox*> Notices() const { return window_->findChildren<QMessageBox*>(); }

    // Exactly one notice, titled as ever, naming `cause`; the Play button's tip says it too.
    void ExpectOneNoticeNaming(const QString& cause) const {
        const QList<QMessageBox*> notices = Notices();
        ASSERT_EQ(notices.size(), 1);
        EXPECT_EQ(notices[0]->windowTitle(), QLatin1String(kDeviceErrorTitle));
        EXPECT_FALSE(notices[0]->isModal());
        EXPECT_TRUE(notices[0]->text().contains(cause)) << notices[0]->text().toStdString();
        EXPECT_EQ(notices[0]->checkBox()->text(), QStringLiteral("Don't show this again"));
        EXPECT_TRUE(PlayerButton("cmdPlay")->toolTip().contains(cause));
    }

    void ExpectChartStepsInSilence() {
        SelectChart(QStringLiteral("End_1"));
        Choose(window_->HiddenMenu(), QStringLiteral("Play Charts"));
        ASSERT_TRUE(PlayEnabled());
        QStringList shown;
        QObject::connect(window_->ChartControl(), &ctlChartControls::OnItemShown, window_.get(),
                         [&](const QString& name) { shown << name.trimmed(); });
        Play();
        EXPECT_EQ(shown.size(), 3); // items 2 and 3 as the loop steps, then item 1 again
        EXPECT_EQ(ChartItemRow(), 0);
        ExpectReady();
        Choose(window_->HiddenMenu(), QStringLiteral("Chord Dictionary"));
    }
};

TEST_F(SilentStart, AMissingSoundFontIsNamedWithThePathTried) {
    const std::string gone = (dataDir_.Path() / "gone.sf2").string();
    SynthOptions options;
    options.soundFont = gone;
    // A sound card that takes anything: the SoundFont is what is missing.
    options.audioDrivers = {"file"};
    options.textSettings = {{"audio.file.name", (dataDir_.Path() / "out.raw").string()}};
    SynthBackend synth(options);
    StartWithout(synth, QString::fromStdString("no SoundFont found (tried " + gone + ")"));
}

// The window's own devices come from its sound module: without it the window works in silence
// and says which file it looked for.
TEST_F(SilentStart, AMissingSoundModuleIsNamed) {
    const std::string gone = (dataDir_.Path() / "fretlore-sound.so").string();
    ScopedEnvironment module("FRETLORE_SOUND_MODULE", gone);
    StartSilently(QString::fromStdString("the program's sound module could not be loaded (not "
                                         "found: tried " +
                                         gone + ")"),
                  true);
}

TEST_F(SilentStart, ASoundServerThatHangsUpIsNamed) {
    TempFolder folder;
    const fs::path socketPath = folder.Path() / "sound";
    RefusingSoundServer server(socketPath);
    ScopedEnvironment pulse("PULSE_SERVER", "unix:" + socketPath.string());
    SynthOptions options;
    options.audioDrivers = {"pulseaudio"};
    SynthBackend synth(options);
    StartWithout(synth, QStringLiteral("no audio server or sound device could be reached (tried "
                                       "pulseaudio)"));
    EXPECT_GE(server.Refused(), 1);
}

TEST_F(SilentStart, NoSoundServerNorSoundCardIsNamed) {
    TempFolder folder;
    ScopedEnvironment pulse("PULSE_SERVER", "unix:" + (folder.Path() / "nobody").string());
    SynthOptions options;
    options.audioDrivers = {"pulseaudio", "alsa"};
    options.textSettings = {{"audio.alsa.device", "hw:97"}}; // no such card
    SynthBackend synth(options);
    StartWithout(synth, QStringLiteral("no audio server or sound device could be reached (tried "
                                       "pulseaudio, alsa)"));
}

// "Don't show this again": the start keeps quiet, the Play button still says why; choosing the
// device again in the chooser is answered all the same.
TEST_F(SilentStart, TheNoticeTurnedOffStaysAwayAtStart) {
    settings::WriteBool(settings::kHideDeviceError, true);
    RecordingBackend port({"Keyboard Synth"});
    port.failOpen = true;
    StartWithout(port, QStringLiteral("the device is busy: another program is using it"), true);
}

TEST_F(SilentStart, ABusyPortIsNamed) {
    RecordingBackend port({"Keyboard Synth"});
    port.failOpen = true; // another program holds it
    StartWithout(port, QStringLiteral("the device is busy: another program is using it"), true);
}

} // namespace
} // namespace fretlore::test
