#pragma once

#include <string>
#include <string_view>
#include <vector>

// The variations a dictionary answers one question with, in either of its two spellings: a
// voicing list "N|code1|...|codeN" (a count, then a chord's fingering codes) or a pattern list
// "||pos1||pos2..." (a scale's positions). Whatever stands before the first separator is never a
// variation; the count a voicing list starts with is not trusted, its codes are counted. An empty
// field is a variation too: "2|a|b|" has three, the last one empty.
//
// A view over the text, which must outlive it: reading allocates nothing, so the chord
// dictionary can take its templates apart within a lookup.
namespace fretlore {

class VariationList {
public:
    static VariationList Voicings(std::string_view list);
    static VariationList Patterns(std::string_view list);

    // Builds a voicing list from its codes; no codes give the empty text.
    static std::string WriteVoicings(const std::vector<std::string>& codes);
    // Builds a pattern list from its positions; no positions give the empty text.
    static std::string WritePatterns(const std::vector<std::string>& positions);

    int Count() const;

    // The code of variation n (1-based); empty for a variation the list does not have.
    std::string_view Code(int variation) const;

    // Every code, variation 1 first.
    std::vector<std::string> Codes() const;

    // False when the list has no variation or every one is empty, as for a scale the dictionary
    // has no fingering for.
    bool HasCode() const;

private:
    VariationList(std::string_view text, std::string_view separator)
        : text_(text), separator_(separator) {}

    // Calls step(code) for each variation in order until it returns false.
    template <typename Step> void ForEachCode(Step step) const;

    std::string_view text_;
    std::string_view separator_;
};

} // namespace fretlore
