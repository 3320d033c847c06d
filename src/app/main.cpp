#include "Version.h"
#include "app/FrmMain.h"
#include "common/qt/QtPrompter.h"
#include "common/qt/QtSettingsStore.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(fretlore::kProductName));
    QApplication::setApplicationVersion(QString::fromUtf8(fretlore::kVersion));

    fretlore::QtSettingsStore settings;
    fretlore::InstallSettings(&settings);
    fretlore::QtPrompter prompter;
    fretlore::InstallPrompter(&prompter);

    fretlore::FrmMain window;
    prompter.SetParent(&window);
    window.show();
    const int status = QApplication::exec();
    fretlore::InstallPrompter(nullptr);
    fretlore::InstallSettings(nullptr);
    return status;
}
