#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

// How the built-in synthesizer is set up when it opens: the SoundFont it plays, the sound
// systems it tries and the sound card and buffer it plays through. The window hands these over
// without knowing the synthesizer library; the synthesizer takes them at its next opening.
namespace fretlore {

struct SynthOptions {
    std::string soundFont;                 // empty: DefaultSoundFontPath(chosen) when opening
    std::string chosenSoundFont;           // the guitarist's own choice, used when it is a file
    std::vector<std::string> audioDrivers; // tried in order; empty: DefaultAudioDrivers
    // Further synthesizer settings by name (for example where the "file" driver writes).
    std::vector<std::pair<std::string, std::string>> textSettings;
    std::vector<std::pair<std::string, int>> numberSettings;
    // No sound driver at all: the owner renders the sound with RenderInto, at its own pace
    // (a measuring program playing the part of the sound card).
    bool renderedByCaller = false;
    // The ALSA device the sound goes to when it goes straight to the sound card; empty: the
    // system's default card.
    std::string audioDevice;
    // Frames handed to the sound system at a time; 0 keeps the synthesizer's own short period.
    int periodSize = 0;
};

// What the audio settings store for "let the program choose".
inline constexpr const char* kAutomaticAudio = "Automatic";

// The sound systems a guitarist can pick, in the order an automatic choice tries them.
inline constexpr std::array<const char*, 4> kChoosableAudioDrivers = {"pulseaudio", "jack",
                                                                      "pipewire", "alsa"};

// The buffer sizes a guitarist can pick: short ones answer the Play button sooner, long ones
// keep a busy computer from crackling.
inline constexpr std::array<int, 6> kChoosableAudioBuffers = {64, 128, 256, 512, 1024, 2048};
inline constexpr int kSmallestAudioBuffer = kChoosableAudioBuffers.front();
inline constexpr int kLargestAudioBuffer = kChoosableAudioBuffers.back();

// Whether a stored value names a choice the program knows; anything else (a settings file
// edited by hand) reads as "Automatic".
bool IsChoosableAudioDriver(const std::string& name);
bool IsSoundCardId(const std::string& id);
// The frames a stored buffer size names, or 0 for "Automatic" and anything out of range.
int AudioBufferFrames(const std::string& stored);

// The ALSA device that plays to a sound card through the card's own mixing, even where the
// system's default device goes to a sound server.
std::string AlsaDeviceOfCard(const std::string& cardId);

// The options for the audio choices as stored: a sound system, a sound card, a buffer size
// ("Automatic" for each, or a value the program knows) and a SoundFont (empty: automatic).
SynthOptions SynthOptionsOfChoices(const std::string& driver, const std::string& card,
                                   const std::string& bufferSize, const std::string& soundFont);

// The options the guitarist chose in the audio settings ("SoundFont", "AudioDriver",
// "AudioDevice", "AudioBufferSize").
SynthOptions SynthOptionsFromSettings();

} // namespace fretlore
