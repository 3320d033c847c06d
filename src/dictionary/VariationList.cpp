/*
 * Reads and writes dictionary answer lists that are views over text. The two factories differ only
 * in their separator, "|" for voicings and "||" for patterns. Count, Code, Codes and HasCode are
 * all built on ForEachCode, which walks from separator to separator without allocating. The
 * writers build the matching text forms.
 */
#include "dictionary/VariationList.h"

namespace fretlore {

VariationList VariationList::Voicings(std::string_view list) {
    return VariationList(list, "|");
}

VariationList VariationList::Patterns(std::string_view list) {
    return VariationList(list, "||");
}

std::string VariationList::WriteVoicings(const std::vector<std::string>& codes) {
    if (codes.empty()) {
        return {};
    }
    // The count written here is never read back, because readers count the codes themselves.
    std::string list = std::to_string(codes.size());
    for (const std::string& code : codes) {
        list += '|';
        list += code;
    }
    return list;
}

std::string VariationList::WritePatterns(const std::vector<std::string>& positions) {
    std::string list;
    for (const std::string& position : positions) {
        // Each position is preceded by "||", so the text starts with a separator and nothing
        // stands before it.
        list += "||";
        list += position;
    }
    return list;
}

template <typename Step> void VariationList::ForEachCode(Step step) const {
    // Text before the first separator is skipped. Each code runs to the next separator or to the
    // end. For "2|a|b|", separators at 1, 3 and 5 give "a", "b" and "".
    std::size_t separator = text_.find(separator_);
    while (separator != std::string_view::npos) {
        const std::size_t start = separator + separator_.size();
        separator = text_.find(separator_, start);
        const std::size_t length =
            separator == std::string_view::npos ? std::string_view::npos : separator - start;
        if (!step(text_.substr(start, length))) {
            return;
        }
    }
}

int VariationList::Count() const {
    int count = 0;
    ForEachCode([&](std::string_view) {
        ++count;
        return true;
    });
    return count;
}

std::string_view VariationList::Code(int variation) const {
    std::string_view found;
    int at = 0;
    ForEachCode([&](std::string_view code) {
        // A variation of 0 or below stops at once without a match, and one beyond the last code is
        // never reached, so both return empty.
        if (++at < variation) {
            return true;
        }
        if (at == variation) {
            found = code;
        }
        return false;
    });
    return found;
}

std::vector<std::string> VariationList::Codes() const {
    std::vector<std::string> codes;
    ForEachCode([&](std::string_view code) {
        codes.emplace_back(code);
        return true;
    });
    return codes;
}

bool VariationList::HasCode() const {
    bool found = false;
    ForEachCode([&](std::string_view code) {
        // The walk stops at the first non-empty code.
        found = !code.empty();
        return !found;
    });
    return found;
}

} // namespace fretlore
