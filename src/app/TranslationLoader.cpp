/*
 * Loads and installs two translators for a locale when their .qm files exist: the program's own
 * from a folder, and the toolkit's from Qt's translations path. It removes both when the loader is
 * destroyed. InstalledFolder picks the program's folder from an environment variable or from the
 * install layout.
 */
#include "app/TranslationLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace fretlore {

namespace {

// A translation that is not there, or not readable, is simply not installed.
std::unique_ptr<QTranslator> Installed(const QLocale& locale, const QString& name,
                                       const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    // QTranslator::load tries file names built from the name, "_" and the locale's parts in the
    // folder. A translator that fails to load or install is dropped.
    if (!translator->load(locale, name, QStringLiteral("_"), folder) ||
        !QCoreApplication::installTranslator(translator.get())) {
        return nullptr;
    }
    return translator;
}

} // namespace

TranslationLoader::TranslationLoader(const QLocale& locale, const QString& folder)
    : own_(Installed(locale, QStringLiteral("fretlore-pro"), folder)),
      toolkit_(Installed(locale, QStringLiteral("qtbase"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {}

TranslationLoader::~TranslationLoader() {
    // Removes each translator from the application before its unique_ptr deletes it.
    for (QTranslator* translator : {own_.get(), toolkit_.get()}) {
        if (translator != nullptr) {
            QCoreApplication::removeTranslator(translator);
        }
    }
}

QString TranslationLoader::InstalledFolder() {
    const QByteArray configured = qgetenv("FRETLORE_TRANSLATIONS_DIR");
    // isNull tells an unset variable from one set to an empty value; an empty value is still used
    // as the folder.
    if (!configured.isNull()) {
        return QString::fromLocal8Bit(configured);
    }
    // For example, a program in /usr/bin gives /usr/share/fretlore-pro/translations once cleanPath
    // resolves "..".
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath())
                               .filePath(QStringLiteral("../share/fretlore-pro/translations")));
}

} // namespace fretlore
