#include "cli/CalculatorDisplay.h"
#include "cli/CalculatorSelection.h"
#include "dictionary/ScaleCatalogue.h"
#include "engine/clsCalculator.h"
#include "neck/Tablature.h"

// Kept apart from the chord side: a scale needs only the scale dictionary.
namespace fretlore::cli {

void PrintAsWindowShows(std::ostream& out, const ScaleSelection& scale) {
    clsCalculator calculator(FreshScaleDictionaries());
    const CalculatorDisplay display =
        ShowOnCalculator(calculator, {kScaleMode, scale.row->category, scale.key, scale.position},
                         [&] { calculator.SetExtension(scale.row->name); });
    PrintDisplayLines(out, {"Scale:", "Construction:", "Notes:"}, display.lines);
    out << "Position " << display.variation << " of " << display.variationCount << '\n'
        << display.code << '\n';
    PrintTablature(out, ScaleTab(display.code));
    out << display.tip << '\n';
}

} // namespace fretlore::cli
