#include "cli/CalculatorSelection.h"
#include "engine/clsCalculator.h"
#include "neck/Tablature.h"

namespace fretlore::cli {

CalculatorDisplay SelectChord(std::string_view key, int typeCode, int family, int variation) {
    clsCalculator calculator;
    CalculatorDisplay display;
    calculator.SetListener(&display);
    calculator.SetMode(kChordMode);
    calculator.SetType(family);
    calculator.SetKey(key);
    calculator.SetExtension(typeCode);
    if (variation != display.variation) {
        calculator.SetVariation(variation);
        if (display.variationCount >= variation) {
            display.variation = variation;
        }
    }
    return display;
}

void PrintChordSelection(std::ostream& out, const CalculatorDisplay& display) {
    PrintDisplayLines(out, {"Chord:", "Formula:", "Notes:"}, display.lines);
    if (display.variationCount == 0) {
        out << "Not Available\n" << display.noChord << '\n';
        return;
    }
    out << "Variation " << display.variation << " of " << display.variationCount << '\n'
        << display.code << '\n';
    PrintTablature(out, ChordTab(display.code));
}

} // namespace fretlore::cli
