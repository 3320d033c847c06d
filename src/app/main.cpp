#include "Version.h"
#include "app/FirstPaintProbe.h"
#include "app/FontWarmUp.h"
#include "app/StartUp.h"
#include "app/TranslationLoader.h"
#include "app/ZoomController.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "common/qt/ButtonBevelCache.h"
#include "common/qt/QtPrompter.h"
#include "common/qt/QtSettingsStore.h"
#include "common/qt/TwipsLayout.h"

#include <QApplication>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace {

// `fretlore --help` and `fretlore --version` answer on the terminal and end before any window
// or display connection is made, so they work where no desktop runs (and make the manual page).
// Returns the exit status when one of them was asked for.
std::optional<int> AnswerTerminalQuestion(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") {
            break;
        }
        if (arg == "--help" || arg == "-h") {
            std::printf(
                "Usage: fretlore [OPTION]... [--] [CHART FILE]...\n\n"
                "%s: guitar chords, scales and charts on a drawn fretboard, with playback.\n"
                "Chart files (.cht) named here are opened: copied into the chart folder,\n"
                "asking first before one of the same name is replaced. A second start hands\n"
                "its chart files to the running window and brings it to the front.\n\n"
                "Options:\n"
                "  -h, --help     this help, then end\n"
                "  -V, --version  the program's version, then end\n\n"
                "Environment:\n"
                "  FRETLORE_DATA_DIR   the program folder (charts, instrument list, tips)\n\n"
                "See also fretlore-cli, the same reference without the window.\n",
                fretlore::kProductName);
            return 0;
        }
        if (arg == "--version" || arg == "-V") {
            std::printf("fretlore (%s) %s\n", fretlore::kProductName, fretlore::kVersion);
            return 0;
        }
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = AnswerTerminalQuestion(argc, argv)) {
        return std::fflush(stdout) == 0 ? *status : 1;
    }
    // The fonts and another running copy are looked for while the toolkit starts.
    fretlore::FontWarmUp fonts;
    fretlore::EarlyLock earlyLock(fretlore::SingleInstance::DefaultFolder());
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(resources);
    QApplication::setApplicationName(QString::fromLatin1(fretlore::kProductName));
    QApplication::setApplicationVersion(QString::fromLatin1(fretlore::kVersion));
    QApplication::setWindowIcon(fretlore::ProgramIcon());
    QApplication::setDesktopFileName(QStringLiteral("fretlore-pro"));
    QApplication::setStyle(new fretlore::ButtonBevelCache);
    // Before any window or message exists, so every text comes in the guitarist's language.
    const fretlore::TranslationLoader translations;

    fretlore::QtPrompter prompter;
    fretlore::InstallPrompter(&prompter);

    // Letters are drawn from here on (a message, the splash): the fonts are read by now.
    fonts.Finish();
    fretlore::SingleInstance instance(earlyLock);
    if (!instance.Claim()) {
        fretlore::HandOverToRunningCopy(instance, QApplication::arguments());
        fretlore::InstallPrompter(nullptr);
        return 0;
    }

    fretlore::QtSettingsStore settings;
    fretlore::InstallSettings(&settings);
    // What the start remembers (its count, the first zoom, the tuning and instrument) is written
    // in one go once the window is painted, instead of a file rewrite for each value.
    settings.GatherWrites();
    // Every window, the first notice included, opens at the remembered zoom.
    fretlore::ApplyZoom(fretlore::StartingZoom(fretlore::frmMain::kHeightTwips));
    // A start that could not check for another copy or use its settings file says so once.
    for (const QString& problem : {instance.LockProblem(), settings.Problem()}) {
        if (!problem.isEmpty()) {
            prompter.Inform(problem.toStdString(), fretlore::MessageIcon::Exclamation);
        }
    }

    int status = 0;
    try {
        fretlore::frmSplash splash;
        splash.show();
        QApplication::processEvents();

        fretlore::frmMain window(fretlore::FreshDictionaries());
        prompter.SetParent(&window);
        QObject::connect(&instance, &fretlore::SingleInstance::OpenChartFiles, &window,
                         &fretlore::frmMain::OpenChartFiles);
        QObject::connect(&instance, &fretlore::SingleInstance::ComeForward, &window,
                         &fretlore::frmMain::ComeForward);
        QObject::connect(&window, &fretlore::frmMain::Unloaded, &app, &QApplication::quit,
                         Qt::QueuedConnection);
        fretlore::InstallFirstPaintProbe(&window);
        window.Load();
        window.OpenChartFiles(fretlore::ChartFileArguments(QApplication::arguments()));
        window.show();
        splash.close();
        status = QApplication::exec();
        prompter.SetParent(nullptr);
    } catch (const std::exception& error) {
        // A start that cannot go on says why instead of vanishing.
        prompter.SetParent(nullptr);
        prompter.Message(QCoreApplication::translate("main", "Error: %1")
                             .arg(QString::fromLocal8Bit(error.what()))
                             .toStdString(),
                         fretlore::kMessageTitle, fretlore::MessageIcon::Warning,
                         fretlore::MessageButtons::Ok);
        status = 1;
    }
    fretlore::InstallPrompter(nullptr);
    fretlore::InstallSettings(nullptr);
    return status;
}
