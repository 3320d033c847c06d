#pragma once

#include "common/SettingsStore.h"

#include <QSettings>

namespace fretlore {

// The settings as an INI file in the user's configuration folder ("Fretlore Pro"), group
// "Settings". Every write is synced at once so a crash loses nothing.
class QtSettingsStore final : public SettingsStore {
public:
    QtSettingsStore();
    // For tests: an INI file at a chosen path.
    explicit QtSettingsStore(const QString& iniPath);

    std::string GetText(const std::string& key, const std::string& fallback) const override;
    void SetText(const std::string& key, const std::string& value) override;

private:
    mutable QSettings settings_;
};

} // namespace fretlore
