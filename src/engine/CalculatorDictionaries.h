#pragma once

#include "dictionary/ScaleCatalogue.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Where the calculator gets its voicing and pattern lists and its scale rows. Each list call
// stands for one lookup in a dictionary made for it and released after it; nothing is kept
// between calls.
namespace fretlore {

struct CalculatorDictionaries {
    // The voicing list of a chord in a position family, or the empty text.
    std::function<std::string(std::uint8_t bytTypeCode, std::uint8_t bytKeyCode,
                              std::uint8_t bytExtensionCode)>
        chordCode;
    // The pattern list of a scale given its notes in the key; count receives the number of
    // notes minus one.
    std::function<std::string(std::string_view strType, std::string_view Notes, int& count)>
        scaleCode;
    // The catalogue row of a scale name, or nullptr for a name the catalogue does not have.
    std::function<const ScaleRow*(std::string_view name)> scaleRow;
};

// The program's own chord and scale dictionaries, a fresh object for every lookup.
CalculatorDictionaries FreshDictionaries();

// Only the scale dictionary and catalogue, for work that never looks a chord up.
CalculatorDictionaries FreshScaleDictionaries();

} // namespace fretlore
