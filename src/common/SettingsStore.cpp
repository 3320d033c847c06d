/*
 * Builds every typed read and write on the two text calls a concrete store provides; a map-backed
 * store is the default, and one pointer picks the store every reader shares.
 */
#include "common/SettingsStore.h"

#include "common/Text.h"

namespace fretlore {

bool SettingsStore::GetBool(const std::string& key, bool fallback) const {
    // The default goes in as text, so a missing key yields it; matching ignores case and blanks,
    // "1" and "-1" count as true, and anything else, such as "yes", gives the default.
    const std::string text = ToLower(Trimmed(GetText(key, fallback ? "True" : "False")));
    if (text == "true" || text == "-1" || text == "1") {
        return true;
    }
    if (text == "false" || text == "0") {
        return false;
    }
    return fallback;
}

int SettingsStore::GetInt(const std::string& key, int fallback) const {
    int value = 0;
    // Strict parsing: "12abc" or an empty value gives the default, not 12.
    return ParseInt(Trimmed(GetText(key, std::to_string(fallback))), value) ? value : fallback;
}

void SettingsStore::SetBool(const std::string& key, bool value) {
    SetText(key, value ? "True" : "False");
}

void SettingsStore::SetInt(const std::string& key, int value) {
    SetText(key, std::to_string(value));
}

std::string MemorySettingsStore::GetText(const std::string& key,
                                         const std::string& fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

void MemorySettingsStore::SetText(const std::string& key, const std::string& value) {
    values_[key] = value;
}

namespace {
MemorySettingsStore memoryStore;
SettingsStore* activeStore = &memoryStore;
} // namespace

SettingsStore& ActiveSettings() {
    return *activeStore;
}

void InstallSettings(SettingsStore* store) {
    if (store == nullptr) {
        // Resetting the object drops values left from earlier use, so a null install gives an
        // empty store.
        memoryStore = MemorySettingsStore();
        activeStore = &memoryStore;
        return;
    }
    activeStore = store;
}

} // namespace fretlore
