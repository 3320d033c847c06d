#pragma once

#include <array>
#include <climits>
#include <string>

// Every per-user setting of the program: its name, its type, the default a missing value reads
// as and, for numbers, the range it may take. All live in the section "Settings" of the active
// settings store. A number outside its key's range or a value that is not of the key's type (a
// settings file edited by hand or damaged) reads as the default, so a tuning of 99 cannot shift
// every note off the keyboard. Every layer reads and writes settings through these keys.
namespace fretlore::settings {

enum class Type { Text, Int, Bool };

struct Key {
    const char* name;
    Type type;
    const char* fallback; // as stored: a number in decimal, a Boolean "True" or "False"
    int low = INT_MIN;    // the numbers Int() accepts
    int high = INT_MAX;
};

// How many times the program has started, counted up to 2: the first start writes the
// default charts.
inline constexpr Key kFirst{"First", Type::Int, "0", 0, 2};
// The tuning: 1 a semitone down, 3 standard, 5 a semitone up.
inline constexpr Key kTune{"Tune", Type::Int, "3", 1, 5};
// The instrument (MIDI program) the player sounds; 25 is a steel-string guitar.
inline constexpr Key kLastSound{"LastSound", Type::Int, "25", 0, 127};
// The position of the chosen MIDI device in the device list.
inline constexpr Key kDev{"Dev", Type::Int, "0", 0, INT_MAX};
// The strum pattern, by its position in the strum chooser; 3 strums up and ends on all strings.
inline constexpr Key kStrum{"Strum", Type::Int, "3", 0, 6};
// The player's tempo, 1 slowest to 9 fastest.
inline constexpr Key kTempo{"Tempo", Type::Int, "5", 1, 9};
// Whether the fretboard shows its fret numbers and its string numbers.
inline constexpr Key kFretNumbers{"FretNumbers", Type::Bool, "True"};
inline constexpr Key kStringNumbers{"StringNumbers", Type::Bool, "True"};
// Whether the neck, the chart grids and the printed sheets are drawn for a left-handed player,
// string 6 on the right.
inline constexpr Key kLeftHanded{"LeftHanded", Type::Bool, "False"};
// How large every window is drawn, in percent, in steps of 25; the first start picks it for the
// screen.
inline constexpr Key kZoom{"Zoom", Type::Int, "100", 100, 300};
// Whether the tablature window shows, and the place it is docked at beside the main window.
inline constexpr Key kTabWindow{"TabWindow", Type::Bool, "True"};
inline constexpr Key kTabWinDock{"TabWinDock", Type::Int, "0", 0, 5};
// Whether the tip of the day shows at start (1) or not (0).
inline constexpr Key kTOD{"TOD", Type::Int, "1", 0, 1};
// The chart open when the program last closed: its file and its name.
inline constexpr Key kChartFile{"ChartFile", Type::Text, ""};
inline constexpr Key kChartName{"ChartName", Type::Text, ""};
// A sound font the built-in synthesizer plays instead of the one it finds itself.
inline constexpr Key kSoundFont{"SoundFont", Type::Text, ""};

// How the built-in synthesizer reaches the speakers: the sound system ("Automatic" tries each
// in turn, or one of pulseaudio, jack, pipewire, alsa, tried alone), the sound card the sound
// goes to when it goes straight to ALSA ("Automatic" or the card's ALSA name), and the frames
// handed over at a time ("Automatic" or 64 to 2048).
inline constexpr Key kAudioDriver{"AudioDriver", Type::Text, "Automatic"};
inline constexpr Key kAudioDevice{"AudioDevice", Type::Text, "Automatic"};
inline constexpr Key kAudioBufferSize{"AudioBufferSize", Type::Text, "Automatic"};

// Whether the notice that a MIDI device cannot sound stays away at start.
inline constexpr Key kHideDeviceError{"HideDeviceError", Type::Bool, "False"};

inline constexpr std::array<Key, 20> kAllKeys = {
    kFirst,      kTune,        kLastSound,     kDev,         kStrum,
    kTempo,      kFretNumbers, kStringNumbers, kTabWindow,   kTabWinDock,
    kTOD,        kChartFile,   kChartName,     kSoundFont,   kHideDeviceError,
    kLeftHanded, kZoom,        kAudioDriver,   kAudioDevice, kAudioBufferSize};

std::string Text(const Key& key);
int Int(const Key& key);
bool Bool(const Key& key);
void WriteText(const Key& key, const std::string& value);
void WriteInt(const Key& key, int value);
void WriteBool(const Key& key, bool value);

} // namespace fretlore::settings
