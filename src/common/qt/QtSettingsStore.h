#pragma once

#include "common/SettingsStore.h"

#include <QSettings>
#include <QString>
#include <memory>

namespace fretlore {

// The settings as an INI file in the user's configuration folder ("Fretlore Pro"), group
// "Settings". Every write is synced at once so a crash loses nothing (while writes are gathered,
// a crash loses only those); the file is always replaced whole. A settings file that is
// no regular file (a pipe would hold the start for good) or is far too large is left alone:
// the settings are then kept in memory for this run and Problem() says why.
class QtSettingsStore final : public SettingsStore {
public:
    QtSettingsStore();
    // For tests: an INI file at a chosen path.
    explicit QtSettingsStore(const QString& iniPath);
    // Writes what is still gathered, so a start that ends before its window shows keeps it.
    ~QtSettingsStore() override;
    QtSettingsStore(const QtSettingsStore&) = delete;
    QtSettingsStore& operator=(const QtSettingsStore&) = delete;

    std::string GetText(const std::string& key, const std::string& fallback) const override;
    void SetText(const std::string& key, const std::string& value) override;
    void GatherWrites() override;
    void WriteGathered() override;

    // Empty while the settings file is in use.
    const QString& Problem() const { return problem_; }

private:
    std::unique_ptr<QSettings> settings_;
    MemorySettingsStore memory_;
    QString problem_;
    bool gathering_ = false;
    MemorySettingsStore gathered_;
};

} // namespace fretlore
