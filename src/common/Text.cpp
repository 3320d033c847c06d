/*
 * Shared helpers for separated musical texts: splitting and joining on a separator, trimming
 * spaces and tabs, a lenient and a strict integer reader, and lowercasing; joining a split with
 * the same non-empty separator gives back the original text.
 */
#include "common/Text.h"

#include <cctype>
#include <charconv>
#include <climits>

namespace fretlore {

std::vector<std::string> SplitText(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // An empty separator would match at every position without advancing, so the whole text
    // becomes the one field.
    if (separator.empty()) {
        parts.emplace_back(text);
        return parts;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t found = text.find(separator, start);
        if (found == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, found - start));
        // Adjacent separators give empty fields: "a||b" split on "|" gives "a", "", "b"; a
        // trailing separator adds a final empty field.
        start = found + separator.size();
    }
}

std::string JoinText(const std::vector<std::string>& parts, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            joined += separator;
        }
        joined += parts[i];
    }
    return joined;
}

namespace {
bool IsBlank(char c) {
    // Only space and tab are blanks; newlines and carriage returns survive trimming.
    return c == ' ' || c == '\t';
}
} // namespace

std::string_view TrimmedView(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string Trimmed(std::string_view text) {
    return std::string(TrimmedView(text));
}

int ValOf(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0) {
        value = value * 10 + (text[i] - '0');
        // Checked after each digit, so the long long never overflows: "99999999999" gives INT_MAX,
        // or INT_MIN with a minus sign.
        if (value > INT_MAX) {
            return negative ? INT_MIN : INT_MAX;
        }
        ++i;
    }
    return static_cast<int>(negative ? -value : value);
}

bool ParseInt(std::string_view text, int& value) {
    // from_chars takes a leading '-' but not '+', so '+' is dropped here; a lone "+" then fails as
    // empty.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed and fit an int: "12 " and "3000000000" both fail.
    return error == std::errc() && end == text.data() + text.size();
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

} // namespace fretlore
