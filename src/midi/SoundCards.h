#pragma once

#include <string>
#include <string_view>
#include <vector>

// The sound cards ALSA knows, for the guitarist to pick the one the synthesizer plays through.
namespace fretlore {

struct SoundCard {
    std::string id;   // ALSA's short name for the card ("PCH"), which stays when cards move
    std::string name; // as the card calls itself ("HDA Intel PCH")

    bool operator==(const SoundCard&) const = default;
};

inline constexpr const char* kSoundCardList = "/proc/asound/cards";

// The cards in ALSA's card list text, in its order. Lines that are not a card's first line
// (its long description) and a list without cards give nothing.
std::vector<SoundCard> ParseSoundCards(std::string_view text);

// The cards of this computer; none when the list cannot be read (no ALSA at all).
std::vector<SoundCard> ListSoundCards(const std::string& path = kSoundCardList);

} // namespace fretlore
