#include "cli/CalculatorSelection.h"
#include "dictionary/ScaleCatalogue.h"
#include "engine/clsCalculator.h"

// Kept apart from the chord side: a scale needs only the scale dictionary.
namespace fretlore::cli {

CalculatorDisplay SelectScale(std::string_view key, std::string_view scale, int position) {
    clsCalculator calculator(FreshScaleDictionaries());
    CalculatorDisplay display;
    calculator.SetListener(&display);
    calculator.SetMode(kScaleMode);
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

void PrintScaleSelection(std::ostream& out, const CalculatorDisplay& display) {
    PrintDisplayLines(out, {"Scale:", "Construction:", "Notes:"}, display.lines);
    out << "Position " << display.variation << " of " << display.variationCount << '\n'
        << display.code << '\n'
        << display.tip << '\n';
}

} // namespace fretlore::cli
