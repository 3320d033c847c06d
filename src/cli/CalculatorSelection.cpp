/*
 * Drives a calculator straight to a chord or a scale and prints the captured display. SelectChord
 * and SelectScale repeat the steps of ShowOnCalculator inline and return the CalculatorDisplay.
 * The print functions then format that display the way the window does.
 */
#include "cli/CalculatorSelection.h"

#include "dictionary/ScaleCatalogue.h"
#include "engine/clsCalculator.h"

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
        // The requested variation is marked only if it exists: variation 4 of 6 is marked, but
        // variation 4 of 2 keeps the calculator's own number.
        if (display.variationCount >= variation) {
            display.variation = variation;
        }
    }
    return display;
}

CalculatorDisplay SelectScale(std::string_view key, std::string_view scale, int position) {
    clsCalculator calculator(FreshScaleDictionaries());
    CalculatorDisplay display;
    calculator.SetListener(&display);
    calculator.SetMode(kScaleMode);
    // An unknown scale name leaves the type unset, but the name is still passed on as the
    // extension.
    if (const ScaleRow* row = ScaleRowByName(scale)) {
        calculator.SetType(row->category);
    }
    calculator.SetKey(key);
    calculator.SetExtension(scale);
    if (position != display.variation) {
        calculator.SetVariation(position);
        if (display.variationCount >= position) {
            display.variation = position;
        }
    }
    return display;
}

// A chord without voicings counts as showing any requested variation; otherwise the captured
// number must equal the request.
bool ShowsVariation(const CalculatorDisplay& display, int variation) {
    return display.variationCount == 0 || display.variation == variation;
}

void PrintChordSelection(std::ostream& out, const CalculatorDisplay& display) {
    PrintDisplayLines(out, {"Chord:", "Formula:", "Notes:"}, display.lines);
    if (display.variationCount == 0) {
        out << "Not Available\n" << display.noChord << '\n';
        return;
    }
    out << "Variation " << display.variation << " of " << display.variationCount << '\n'
        << display.code << '\n';
}

void PrintScaleSelection(std::ostream& out, const CalculatorDisplay& display) {
    PrintDisplayLines(out, {"Scale:", "Construction:", "Notes:"}, display.lines);
    // The position line, code and tip are printed even when the count is zero.
    out << "Position " << display.variation << " of " << display.variationCount << '\n'
        << display.code << '\n'
        << display.tip << '\n';
}

} // namespace fretlore::cli
