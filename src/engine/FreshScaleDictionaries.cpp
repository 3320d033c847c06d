/*
 * Builds the calculator's scale lookups: scaleCode makes a fresh clsScaleDictionary on every call
 * and asks it for a scale's code, and scaleRow looks a name up through ScaleRowByName.
 */
#include "dictionary/ScaleCatalogue.h"
#include "dictionary/clsScaleDictionary.h"
#include "engine/CalculatorDictionaries.h"

namespace fretlore {

CalculatorDictionaries FreshScaleDictionaries() {
    CalculatorDictionaries dictionaries;
    dictionaries.scaleCode = [](std::string_view scale, std::string_view notes, int& count) {
        clsScaleDictionary dictionary;
        return dictionary.ScaleCode(scale, notes, count);
    };
    dictionaries.scaleRow = [](std::string_view name) { return ScaleRowByName(name); };
    return dictionaries;
}

} // namespace fretlore
