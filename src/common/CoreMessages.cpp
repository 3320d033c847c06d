/*
 * Lists the messages that have blanks, and fills those blanks in.
 */
#include "common/CoreMessages.h"

#include <array>

namespace fretlore {

std::span<const char* const> CoreMessagesWithBlanks() {
    static constexpr std::array kMessages = {
        kChartExistsMessage,       kChartNameSlashMessage,  kChartNameDotsMessage,
        kChartNameLongMessage,     kChartUnreadableMessage, kChartLineMessage,
        kSoundFontUnusableMessage,
    };
    // The array is static, so the returned span never dangles.
    return kMessages;
}

std::string FillIn(std::string_view message, std::initializer_list<std::string_view> values) {
    std::string filled;
    filled.reserve(message.size());
    for (std::size_t at = 0; at < message.size(); ++at) {
        // Only %1 to %9 are blanks: FillIn("Chart \"%1\" %2", {"Blues"}) gives Chart "Blues" %2,
        // and %0 or %% is copied as it is.
        const bool blank = message[at] == '%' && at + 1 < message.size() &&
                           message[at + 1] >= '1' && message[at + 1] <= '9';
        const std::size_t index = blank ? static_cast<std::size_t>(message[at + 1] - '1') : 0;
        if (blank && index < values.size()) {
            filled += values.begin()[index];
            ++at;
        } else {
            filled += message[at];
        }
    }
    return filled;
}

} // namespace fretlore
