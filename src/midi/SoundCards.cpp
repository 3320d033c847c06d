/*
 * Reads ALSA's card list into cards of an id and a name: a line that starts with a card number,
 * then a bracketed id and "]:", becomes a card, and every other line is skipped. The name is the
 * text after " - ", or the id when that is empty.
 */
#include "midi/SoundCards.h"

#include "common/FileReader.h"
#include "common/Text.h"

#include <cctype>

namespace fretlore {

namespace {

// A card's first line: " 0 [PCH            ]: HDA-Intel - HDA Intel PCH".
bool ParseCardLine(std::string_view line, SoundCard& card) {
    line = TrimmedView(line);
    std::size_t at = 0;
    while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at])) != 0) {
        ++at;
    }
    // A line without a leading number is a card's description line, not a card.
    if (at == 0) {
        return false;
    }
    const std::size_t open = line.find('[', at);
    const std::size_t close = line.find("]:", at);
    // Only blanks may stand between the number and "[", and "]:" must come after the "[".
    if (open == std::string_view::npos || close == std::string_view::npos || close < open ||
        !TrimmedView(line.substr(at, open - at)).empty()) {
        return false;
    }
    card.id = std::string(TrimmedView(line.substr(open + 1, close - open - 1)));
    const std::string_view rest = line.substr(close + 2);
    const std::size_t dash = rest.find(" - ");
    // For "HDA-Intel - HDA Intel PCH" the name is "HDA Intel PCH"; without " - " the whole rest is
    // kept.
    card.name =
        std::string(TrimmedView(dash == std::string_view::npos ? rest : rest.substr(dash + 3)));
    if (card.name.empty()) {
        card.name = card.id;
    }
    return !card.id.empty();
}

} // namespace

std::vector<SoundCard> ParseSoundCards(std::string_view text) {
    std::vector<SoundCard> cards;
    for (const std::string& line : SplitText(text, "\n")) {
        SoundCard card;
        if (ParseCardLine(line, card)) {
            cards.push_back(std::move(card));
        }
    }
    return cards;
}

std::vector<SoundCard> ListSoundCards(const std::string& path) {
    std::string text;
    // A result that tests true is a failed read, which gives no cards.
    if (ReadRegularFile(path, kSmallListCap, text)) {
        return {};
    }
    return ParseSoundCards(text);
}

} // namespace fretlore
