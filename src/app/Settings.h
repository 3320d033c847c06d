#pragma once

#include <string>

// Every per-user setting of the program, with the default a missing value reads as. All live
// in the section "Settings" of the settings store.
namespace fretlore::settings {

struct Key {
    const char* name;
    const char* fallback;
};

inline constexpr Key kFirst{"First", "0"};
inline constexpr Key kTune{"Tune", "3"};
inline constexpr Key kLastSound{"LastSound", "25"};
inline constexpr Key kDev{"Dev", "0"};
inline constexpr Key kStrum{"Strum", "3"};
inline constexpr Key kTempo{"Tempo", "5"};
inline constexpr Key kFretNumbers{"FretNumbers", "True"};
inline constexpr Key kStringNumbers{"StringNumbers", "True"};
inline constexpr Key kTabWindow{"TabWindow", "True"};
inline constexpr Key kTabWinDock{"TabWinDock", "0"};
inline constexpr Key kTOD{"TOD", "1"};
inline constexpr Key kChartFile{"ChartFile", ""};
inline constexpr Key kChartName{"ChartName", ""};

inline constexpr Key kAll[] = {kFirst, kTune,        kLastSound,     kDev,       kStrum,
                               kTempo, kFretNumbers, kStringNumbers, kTabWindow, kTabWinDock,
                               kTOD,   kChartFile,   kChartName};

std::string Text(const Key& key);
int Int(const Key& key);
bool Bool(const Key& key);
void WriteText(const Key& key, const std::string& value);
void WriteInt(const Key& key, int value);
void WriteBool(const Key& key, bool value);

} // namespace fretlore::settings
