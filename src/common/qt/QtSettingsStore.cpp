/*
 * Keeps text settings under the "Settings/" group of an INI file through QSettings, or in a
 * MemorySettingsStore when the constructor found the file unusable. The constructor decides once
 * which of the two serves every call: settings_ is set only when SettingsFileProblem returned
 * empty, and otherwise problem_ holds the reason. Between GatherWrites and WriteGathered, writes
 * collect in gathered_ and reads look there first. WriteGathered, which the destructor also calls,
 * then hands them to QSettings with a single sync.
 */
#include "common/qt/QtSettingsStore.h"

#include "common/FileReader.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <utility>

namespace fretlore {

namespace {
// Prefix for every key, so each setting lands in the INI file's [Settings] section.
const QString kGroup = QStringLiteral("Settings/");

// Where the settings file of the user's configuration folder is.
QString UserSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Fretlore Pro/Fretlore Pro.ini");
}

// Why the file at `path` must not be read as settings; empty when it may.
QString SettingsFileProblem(const QString& path) {
    struct stat info {};
    const std::string file = path.toStdString();
    // A missing file counts as usable, so a first start still gets a settings file; any other stat
    // failure is reported with the system's reason.
    if (::stat(file.c_str(), &info) != 0) {
        return errno == ENOENT ? QString() : QString::fromStdString(std::strerror(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        return QString::fromStdString(make_error_code(FileReadError::NotRegularFile).message());
    }
    // A file larger than kSmallListCap bytes is refused before QSettings would read it all in.
    if (static_cast<unsigned long long>(info.st_size) > kSmallListCap) {
        return QString::fromStdString(make_error_code(FileReadError::TooLarge).message());
    }
    return {};
}
} // namespace

QtSettingsStore::QtSettingsStore() : QtSettingsStore(UserSettingsPath()) {}

QtSettingsStore::QtSettingsStore(const QString& iniPath) {
    const QString problem = SettingsFileProblem(iniPath);
    if (problem.isEmpty()) {
        settings_ = std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
    } else {
        problem_ = QCoreApplication::translate("QtSettingsStore",
                                               "The settings file %1 cannot be used (%2); "
                                               "settings are not saved this time.")
                       .arg(iniPath, problem);
    }
}

QtSettingsStore::~QtSettingsStore() {
    WriteGathered();
}

std::string QtSettingsStore::GetText(const std::string& key, const std::string& fallback) const {
    if (!settings_) {
        return memory_.GetText(key, fallback);
    }
    if (gathering_) {
        const auto pending = gathered_.Values().find(key);
        if (pending != gathered_.Values().end()) {
            return pending->second;
        }
    }
    const QVariant value = settings_->value(kGroup + QString::fromStdString(key));
    // A key never written, or one stored as something that is not text, reads as the fallback.
    if (!value.isValid() || !value.canConvert<QString>()) {
        return fallback;
    }
    return value.toString().toStdString();
}

void QtSettingsStore::SetText(const std::string& key, const std::string& value) {
    if (!settings_) {
        memory_.SetText(key, value);
        return;
    }
    // Held back from QSettings while gathering: it would otherwise rewrite the file by itself
    // the next time the window's events run.
    if (gathering_) {
        gathered_.SetText(key, value);
        return;
    }
    // Synced at once, so each SetText made outside gathering reaches the file before it returns.
    settings_->setValue(kGroup + QString::fromStdString(key), QString::fromStdString(value));
    settings_->sync();
}

void QtSettingsStore::GatherWrites() {
    gathering_ = true;
}

void QtSettingsStore::WriteGathered() {
    if (!gathering_) {
        return;
    }
    gathering_ = false;
    // gathered_ is emptied before writing, so a second WriteGathered, or the one the destructor
    // makes, writes nothing again.
    const MemorySettingsStore gathered = std::exchange(gathered_, {});
    // Without a file nothing was gathered anyway: SetText sends every write to memory_ before it
    // checks gathering_.
    if (!settings_ || gathered.Values().empty()) {
        return;
    }
    for (const auto& [key, value] : gathered.Values()) {
        settings_->setValue(kGroup + QString::fromStdString(key), QString::fromStdString(value));
    }
    settings_->sync();
}

} // namespace fretlore
