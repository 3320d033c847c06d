/*
 * Turns a registry key into a typed read or write on the active settings store, supplying the
 * key's stored default and, for numbers, its range.
 */
#include "common/SettingsRegistry.h"

#include "common/SettingsStore.h"
#include "common/Text.h"

namespace fretlore::settings {

std::string Text(const Key& key) {
    return ActiveSettings().GetText(key.name, key.fallback);
}

int Int(const Key& key) {
    const int fallback = ValOf(key.fallback);
    const int value = ActiveSettings().GetInt(key.name, fallback);
    // The stored default is parsed leniently, so "3" gives 3; a value outside [low, high] also
    // gives it, so kTune stored as 99 reads as 3.
    return value >= key.low && value <= key.high ? value : fallback;
}

bool Bool(const Key& key) {
    return ActiveSettings().GetBool(key.name, std::string(key.fallback) == "True");
}

void WriteText(const Key& key, const std::string& value) {
    ActiveSettings().SetText(key.name, value);
}

void WriteInt(const Key& key, int value) {
    ActiveSettings().SetInt(key.name, value);
}

void WriteBool(const Key& key, bool value) {
    ActiveSettings().SetBool(key.name, value);
}

} // namespace fretlore::settings
