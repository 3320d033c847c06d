#pragma once

#include <climits>
#include <string>

// Every per-user setting of the program, with the default a missing value reads as. All live
// in the section "Settings" of the settings store. A number outside its key's range (a settings
// file edited by hand or damaged) reads as the default too, so a tuning of 99 cannot shift every
// note off the keyboard.
namespace fretlore::settings {

struct Key {
    const char* name;
    const char* fallback;
    int low = INT_MIN; // the numbers Int() accepts
    int high = INT_MAX;
};

inline constexpr Key kFirst{"First", "0", 0, 2};
inline constexpr Key kTune{"Tune", "3", 1, 5};
inline constexpr Key kLastSound{"LastSound", "25", 0, 127};
inline constexpr Key kDev{"Dev", "0", 0, INT_MAX};
inline constexpr Key kStrum{"Strum", "3", 0, 6};
inline constexpr Key kTempo{"Tempo", "5", 1, 9};
inline constexpr Key kFretNumbers{"FretNumbers", "True"};
inline constexpr Key kStringNumbers{"StringNumbers", "True"};
inline constexpr Key kTabWindow{"TabWindow", "True"};
inline constexpr Key kTabWinDock{"TabWinDock", "0", 0, 5};
inline constexpr Key kTOD{"TOD", "1", 0, 1};
inline constexpr Key kChartFile{"ChartFile", ""};
inline constexpr Key kChartName{"ChartName", ""};

std::string Text(const Key& key);
int Int(const Key& key);
bool Bool(const Key& key);
void WriteText(const Key& key, const std::string& value);
void WriteInt(const Key& key, int value);
void WriteBool(const Key& key, bool value);

} // namespace fretlore::settings
