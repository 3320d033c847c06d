#pragma once

#include <QLocale>
#include <QString>
#include <memory>

class QTranslator;

// The window in the guitarist's language: while it lives, the program's own translation for the
// locale (fretlore-pro_<locale>.qm from the translations folder) and the toolkit's for its
// standard buttons and dialogs are installed, each when one is there. Without them every text
// stays in English.
namespace fretlore {

class TranslationLoader {
public:
    explicit TranslationLoader(const QLocale& locale = QLocale(),
                               const QString& folder = InstalledFolder());
    ~TranslationLoader();
    TranslationLoader(const TranslationLoader&) = delete;
    TranslationLoader& operator=(const TranslationLoader&) = delete;

    // FRETLORE_TRANSLATIONS_DIR when set, else share/fretlore-pro/translations beside the
    // program, as installed.
    static QString InstalledFolder();

    bool HasOwnTranslation() const { return own_ != nullptr; }

private:
    std::unique_ptr<QTranslator> own_;
    std::unique_ptr<QTranslator> toolkit_;
};

} // namespace fretlore
