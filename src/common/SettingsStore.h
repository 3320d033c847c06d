#pragma once

#include <map>
#include <string>

// The per-user settings, section "Settings" of "Fretlore Pro". Values are text: Booleans
// "True"/"False", numbers in decimal. A missing or unreadable value gives the caller's default.
// The program reads and writes them through the keys of SettingsRegistry.h.
namespace fretlore {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual std::string GetText(const std::string& key, const std::string& fallback) const = 0;
    virtual void SetText(const std::string& key, const std::string& value) = 0;

    // While the window is being built, values it remembers are gathered and reach the disk in
    // one write when WriteGathered() is called; reads see them at once. After that each value
    // is written as it changes again. A store without a file has nothing to gather.
    virtual void GatherWrites() {}
    virtual void WriteGathered() {}

    bool GetBool(const std::string& key, bool fallback) const;
    int GetInt(const std::string& key, int fallback) const;
    void SetBool(const std::string& key, bool value);
    void SetInt(const std::string& key, int value);
};

// Settings kept in memory only: the default store, and the one tests use.
class MemorySettingsStore final : public SettingsStore {
public:
    std::string GetText(const std::string& key, const std::string& fallback) const override;
    void SetText(const std::string& key, const std::string& value) override;

    const std::map<std::string, std::string>& Values() const { return values_; }

private:
    std::map<std::string, std::string> values_;
};

SettingsStore& ActiveSettings();

// Installs a store (not owned); nullptr restores a fresh in-memory one.
void InstallSettings(SettingsStore* store);

} // namespace fretlore
