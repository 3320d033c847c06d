#include "midi/SoundCards.h"

#include "common/FileReader.h"

#include <cctype>

namespace fretlore {

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) {
        text.remove_suffix(1);
    }
    return text;
}

// A card's first line: " 0 [PCH            ]: HDA-Intel - HDA Intel PCH".
bool ParseCardLine(std::string_view line, SoundCard& card) {
    line = Trimmed(line);
    std::size_t at = 0;
    while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at])) != 0) {
        ++at;
    }
    if (at == 0) {
        return false;
    }
    const std::size_t open = line.find('[', at);
    const std::size_t close = line.find("]:", at);
    if (open == std::string_view::npos || close == std::string_view::npos || close < open ||
        !Trimmed(line.substr(at, open - at)).empty()) {
        return false;
    }
    card.id = std::string(Trimmed(line.substr(open + 1, close - open - 1)));
    const std::string_view rest = line.substr(close + 2);
    const std::size_t dash = rest.find(" - ");
    card.name = std::string(Trimmed(dash == std::string_view::npos ? rest : rest.substr(dash + 3)));
    if (card.name.empty()) {
        card.name = card.id;
    }
    return !card.id.empty();
}

} // namespace

std::vector<SoundCard> ParseSoundCards(std::string_view text) {
    std::vector<SoundCard> cards;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        SoundCard card;
        if (ParseCardLine(line, card)) {
            cards.push_back(std::move(card));
        }
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return cards;
}

std::vector<SoundCard> ListSoundCards(const std::string& path) {
    std::string text;
    if (ReadRegularFile(path, kSmallListCap, text)) {
        return {};
    }
    return ParseSoundCards(text);
}

} // namespace fretlore
