#include "common/qt/OffscreenApplication.h"

#include <cstdio>

namespace fretlore {

namespace {

// Qt's notes about the desktop session (no runtime folder, no screen) are no business of a
// script reading the command's errors; real failures still come through.
void KeepSessionNotesQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "fretlore-cli: %s\n", message.toLocal8Bit().constData());
    }
}

} // namespace

std::unique_ptr<QGuiApplication> MakeOffscreenApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    qInstallMessageHandler(KeepSessionNotesQuiet);
    static char name[] = "fretlore-cli";
    static char platformOption[] = "-platform";
    static char platform[] = "offscreen";
    // The application takes the platform words out of the list it is given, so every new one
    // (a second command in the same process) is handed the full list again.
    static int argc = 0;
    static char* argv[4] = {};
    argc = 3;
    argv[0] = name;
    argv[1] = platformOption;
    argv[2] = platform;
    argv[3] = nullptr;
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace fretlore
