#include "Version.h"
#include "app/FirstPaintProbe.h"
#include "app/StartUp.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "common/qt/QtPrompter.h"
#include "common/qt/QtSettingsStore.h"

#include <QApplication>
#include <exception>
#include <string>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(resources);
    QApplication::setApplicationName(QString::fromLatin1(fretlore::kProductName));
    QApplication::setApplicationVersion(QString::fromLatin1(fretlore::kVersion));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/fretlore/fretlore-pro.png")));
    QApplication::setDesktopFileName(QStringLiteral("fretlore-pro"));

    fretlore::QtPrompter prompter;
    fretlore::InstallPrompter(&prompter);

    fretlore::SingleInstance instance;
    if (!instance.Claim()) {
        fretlore::HandOverToRunningCopy(instance, QApplication::arguments());
        fretlore::InstallPrompter(nullptr);
        return 0;
    }

    fretlore::QtSettingsStore settings;
    fretlore::InstallSettings(&settings);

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
        prompter.Message(std::string("Error: ") + error.what(), fretlore::kMessageTitle,
                         fretlore::MessageIcon::Warning, fretlore::MessageButtons::Ok);
        status = 1;
    }
    fretlore::InstallPrompter(nullptr);
    fretlore::InstallSettings(nullptr);
    return status;
}
