/*
 * Holds the catalogue of chord types as a fixed table in which row i carries code i, plus three
 * rows of root spellings, and answers lookups over them. FamilyOf reads a type's formula token by
 * token to choose a family. ChordRootSpelling then uses that family as its row and the pitch class
 * as its column. The other lookups scan the table or index it directly. All returned views and
 * spans point into static constexpr arrays, so they stay valid for the whole run.
 */
#include "theory/ChordTypes.h"

#include <array>
#include <cstddef>

namespace fretlore {

namespace {

// clang-format off
constexpr std::array<ChordType, kChordTypeCount> kChordTypes = {{
    {0, "Major", "1-3-5", "Major, Maj, M", ChordColour::LightCyan},
    {1, "Minor", "1-b3-5", "Minor, min, m", ChordColour::LightBlue},
    {2, "7", "1-3-5-b7", "Dominant Seven, Dom7, 7", ChordColour::LightRed},
    {3, "sus4", "1-4-5", "Suspended, sus, sus4", ChordColour::LightCyan},
    {4, "m6", "1-b3-5-6", "Minor Six, min6, m6", ChordColour::LightBlue},
    {5, "7sus", "1-4-5-b7", "Seven Suspended, sus7, 7sus4", ChordColour::LightRed},
    {6, "b5", "1-3-b5", "Major Flat Five, -5, b5", ChordColour::LightCyan},
    {7, "m6/9", "1-b3-5-6-9", "Minor Six Add Nine, min6(add9), m6(add9)", ChordColour::LightBlue},
    {8, "dim7", "1-b3-b5-bb7", "Diminished Seven, dim7, -7, Diminished, dim.", ChordColour::LightRed},
    {9, "add9", "1-3-5-9", "Major Add 9", ChordColour::LightCyan},
    {10, "m7", "1-b3-5-b7", "Minor Seven, min7, m7", ChordColour::LightBlue},
    {11, "7#5", "1-3-#5-b7", "Seven Sharp Five, +7, 7+5", ChordColour::LightRed},
    {12, "6", "1-3-5-6", "Major Six, Maj6, M6", ChordColour::LightCyan},
    {13, "m7b5", "1-b3-b5-b7", "Minor Seven Flat Five,1/2dim7, min7b5, m7-5", ChordColour::LightBlue},
    {14, "7b5", "1-3-b5-b7", "Seven Flat Five, 7-5", ChordColour::LightRed},
    {15, "6/9", "1-3-5-6-9", "Major Six Add Nine, Maj6(add9), M6(add9)", ChordColour::LightCyan},
    {16, "m9", "1-b3-5-b7-9", "Minor Nine, min9, -9", ChordColour::LightBlue},
    {17, "7#9", "1-3-5-b7-#9", "Seven Sharp Nine, 7+9", ChordColour::LightRed},
    {18, "maj7", "1-3-5-7", "Major Seven, M7", ChordColour::LightCyan},
    {19, "m9(M7)", "1-b3-5-7-9", "Minor Nine Major Seven, m9(maj7), m9#7", ChordColour::LightBlue},
    {20, "7b9", "1-3-5-b7-b9", "Seven Flat Nine, 7-9", ChordColour::LightRed},
    {21, "m(M7)", "1-b3-5-7", "Minor Major Seven, m(+7), min(+7)", ChordColour::LightCyan},
    {22, "m11", "1-b3-5-b7-9-11", "Minor Eleven, min11, -11", ChordColour::LightBlue},
    {23, "7#5b9", "1-3-#5-b7-b9", "Seven Sharp Five Flat Nine, 7+5-9", ChordColour::LightRed},
    {24, "maj9", "1-3-5-7-9", "Major Nine, M9", ChordColour::LightCyan},
    {25, "m13", "1-b3-5-b7-9-13", "Minor Thirteen, min13, -13", ChordColour::LightBlue},
    {26, "9", "1-3-5-b7-9", "Ninth", ChordColour::LightRed},
    {27, "9#5", "1-3-#5-b7-9", "Nine Sharp Five, 9+5", ChordColour::LightRed},
    {28, "9b5", "1-3-b5-b7-9", "Nine Flat Five, 9-5", ChordColour::LightRed},
    {29, "9#11", "1-3-5-b7-9-#11", "Nine Sharp Eleven", ChordColour::LightRed},
    {30, "11", "1-5-b7-9-11", "Eleventh", ChordColour::LightRed},
    {31, "13", "1-3-5-b7-9-13", "Thirteenth", ChordColour::LightRed},
    {32, "13b9", "1-3-5-b7-b9-13", "Thirteen Flat Nine", ChordColour::LightRed},
    {33, "13b5b9", "1-3-b5-b7-b9-13", "Thirteen Flat Five Flat Nine", ChordColour::LightRed},
    {34, "+", "1-3-#5", "Augmented", ChordColour::Default},
}};


// One row per family, indexed by pitch class.
constexpr std::array<std::array<std::string_view, 12>, 3> kRootSpellings = {{
    {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"}, // major and dominant
    {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "G#", "A", "Bb", "B"}, // minor
    {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"}, // diminished
}};
// clang-format on

bool HasToken(std::string_view formula, std::string_view token) {
    // Each pass compares the text before the next dash, or all the rest when there is none, with
    // the token, then drops that text and its dash. Matching is by whole token, so "5" does not
    // match "b5" or "#5". An empty formula gives false.
    while (!formula.empty()) {
        const std::size_t dash = formula.find('-');
        if (formula.substr(0, dash) == token) {
            return true;
        }
        if (dash == std::string_view::npos) {
            break;
        }
        formula.remove_prefix(dash + 1);
    }
    return false;
}

} // namespace

ChordFamily FamilyOf(const ChordType& type) {
    // Trace: dim7 "1-b3-b5-bb7" has b3 and b5 but no plain 5, so it is Diminished, and so is m7b5.
    // m6 "1-b3-5-6" has a 5 and stays Minor. "11" ("1-5-b7-9-11") lacks b3 and is major or
    // dominant.
    if (!HasToken(type.formula, "b3")) {
        return ChordFamily::MajorOrDominant;
    }
    if (HasToken(type.formula, "b5") && !HasToken(type.formula, "5")) {
        return ChordFamily::Diminished;
    }
    return ChordFamily::Minor;
}

std::string_view ChordRootSpelling(int pitchClass, ChordFamily family) {
    // The row is the enum's value, so the enum order MajorOrDominant, Minor, Diminished must match
    // the row order of kRootSpellings. The double modulo maps any int, negative ones too, into
    // 0..11: -1 gives 11 ("B") and 13 gives 1.
    const auto row = static_cast<std::size_t>(family);
    return kRootSpellings[row][static_cast<std::size_t>(((pitchClass % 12) + 12) % 12)];
}

std::span<const ChordType> ChordTypes() {
    return kChordTypes;
}

const ChordType* ChordTypeByCode(int code) {
    // Indexing by code works because each row's code equals its position in kChordTypes. Codes 35
    // and up, such as the extra names, give nullptr here.
    if (code < 0 || code >= kChordTypeCount) {
        return nullptr;
    }
    return &kChordTypes[static_cast<std::size_t>(code)];
}

int ChordTypeCodeByFormula(std::string_view formula) {
    // Scans in table order and returns the first row whose formula is equal byte for byte, so
    // spacing and token order must match the catalogue.
    for (const ChordType& type : kChordTypes) {
        if (type.formula == formula) {
            return type.code;
        }
    }
    return kNoChordType;
}

int ChordTypeCodeByName(std::string_view name) {
    for (const ChordType& type : kChordTypes) {
        if (type.name == name) {
            return type.code;
        }
    }
    return kNoChordType;
}

std::uint32_t ChordColourBgr(ChordColour colour) {
    // Default, and any value outside the enum, ends at return 0.
    switch (colour) {
    case ChordColour::LightCyan:
        return 0x00FFFFC0;
    case ChordColour::LightBlue:
        return 0x00FFC0C0;
    case ChordColour::LightRed:
        return 0x00C0C0FF;
    case ChordColour::Default:
        break;
    }
    return 0;
}

} // namespace fretlore
