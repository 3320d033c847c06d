#include "midi/SynthOptions.h"

#include "common/SettingsRegistry.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace fretlore {

namespace {

// ALSA names its cards with short identifiers; anything longer or with other characters did
// not come from the card list and must not reach the sound library as a device name.
constexpr std::size_t kLongestCardId = 31;

} // namespace

bool IsChoosableAudioDriver(const std::string& name) {
    return std::find(kChoosableAudioDrivers.begin(), kChoosableAudioDrivers.end(), name) !=
           kChoosableAudioDrivers.end();
}

bool IsSoundCardId(const std::string& id) {
    return !id.empty() && id.size() <= kLongestCardId && id != kAutomaticAudio &&
           std::all_of(id.begin(), id.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-';
           });
}

int AudioBufferFrames(const std::string& stored) {
    int frames = 0;
    const char* end = stored.data() + stored.size();
    const auto [stop, error] = std::from_chars(stored.data(), end, frames);
    if (error != std::errc{} || stop != end || frames < kSmallestAudioBuffer ||
        frames > kLargestAudioBuffer) {
        return 0;
    }
    return frames;
}

std::string AlsaDeviceOfCard(const std::string& cardId) {
    return "sysdefault:CARD=" + cardId;
}

SynthOptions SynthOptionsOfChoices(const std::string& driver, const std::string& card,
                                   const std::string& bufferSize, const std::string& soundFont) {
    SynthOptions options;
    options.chosenSoundFont = soundFont;
    if (IsChoosableAudioDriver(driver)) {
        options.audioDrivers = {driver}; // the guitarist's choice is tried alone
    }
    if (IsSoundCardId(card)) {
        options.audioDevice = AlsaDeviceOfCard(card);
    }
    options.periodSize = AudioBufferFrames(bufferSize);
    return options;
}

SynthOptions SynthOptionsFromSettings() {
    return SynthOptionsOfChoices(
        settings::Text(settings::kAudioDriver), settings::Text(settings::kAudioDevice),
        settings::Text(settings::kAudioBufferSize), settings::Text(settings::kSoundFont));
}

} // namespace fretlore
