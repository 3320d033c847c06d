#include "dictionary/ChordDictionary.h"
#include "dictionary/ScaleCatalogue.h"
#include "dictionary/ScaleDictionary.h"
#include "engine/CalculatorDictionaries.h"
#include "engine/clsCalculator.h"

namespace fretlore {

CalculatorDictionaries FreshDictionaries() {
    CalculatorDictionaries dictionaries;
    dictionaries.chordCode = [](std::uint8_t family, std::uint8_t key, std::uint8_t type) {
        const clsChordDictionary dictionary;
        return dictionary.ChordCode(family, key, type);
    };
    dictionaries.scaleCode = [](std::string_view scale, std::string_view notes, int& count) {
        clsScaleDictionary dictionary;
        return dictionary.ScaleCode(scale, notes, count);
    };
    dictionaries.scaleRow = [](std::string_view name) { return ScaleRowByName(name); };
    return dictionaries;
}

// Kept beside the dictionaries it names, so that a program which only identifies chords (and
// builds its calculator without dictionaries) need not link them.
clsCalculator::clsCalculator() : clsCalculator(FreshDictionaries()) {}

} // namespace fretlore
