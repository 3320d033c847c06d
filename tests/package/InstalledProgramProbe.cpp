// Copied into the bin folder of an unpacked package and run from there, it tells what the window
// program finds from that place, one fact a line, for the package check to compare with where
// the package put things:
//   help: <the help book's folder, empty when none>
//   sound module: <the sound module the window would load, empty when none>
//   type <file>: <the file type the desktop gives the file>
#include "app/frmHelp.h"
#include "midi/SoundModule.h"

#include <QCoreApplication>
#include <QMimeDatabase>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    std::printf("help: %s\n", qPrintable(fretlore::HelpBookFolder()));
    std::printf("sound module: %s\n", fretlore::FoundSoundModule().c_str());
    const QMimeDatabase types;
    for (int i = 1; i < argc; ++i) {
        const QString file = QString::fromLocal8Bit(argv[i]);
        std::printf("type %s: %s\n", argv[i], qPrintable(types.mimeTypeForFile(file).name()));
    }
    return 0;
}
