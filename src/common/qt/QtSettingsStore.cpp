#include "common/qt/QtSettingsStore.h"

namespace fretlore {

namespace {
const QString kGroup = QStringLiteral("Settings/");
}

QtSettingsStore::QtSettingsStore()
    : settings_(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Fretlore Pro"),
                QStringLiteral("Fretlore Pro")) {}

QtSettingsStore::QtSettingsStore(const QString& iniPath)
    : settings_(iniPath, QSettings::IniFormat) {}

std::string QtSettingsStore::GetText(const std::string& key, const std::string& fallback) const {
    const QVariant value = settings_.value(kGroup + QString::fromStdString(key));
    if (!value.isValid() || !value.canConvert<QString>()) {
        return fallback;
    }
    return value.toString().toStdString();
}

void QtSettingsStore::SetText(const std::string& key, const std::string& value) {
    settings_.setValue(kGroup + QString::fromStdString(key), QString::fromStdString(value));
    settings_.sync();
}

} // namespace fretlore
