#include "dictionary/clsChordDictionary.h"
#include "engine/CalculatorDictionaries.h"
#include "engine/clsCalculator.h"

namespace fretlore {

CalculatorDictionaries FreshDictionaries() {
    CalculatorDictionaries dictionaries = FreshScaleDictionaries();
    dictionaries.chordCode = [](std::uint8_t family, std::uint8_t key, std::uint8_t type) {
        const clsChordDictionary dictionary;
        return dictionary.ChordCode(family, key, type);
    };
    return dictionaries;
}

// Kept beside the chord dictionary it names, so that a program which never looks a chord up
// (and builds its calculator with fewer dictionaries) need not link it.
clsCalculator::clsCalculator() : clsCalculator(FreshDictionaries()) {}

} // namespace fretlore
