#include "cli/CalculatorDisplay.h"
#include "cli/CalculatorSelection.h"
#include "engine/clsCalculator.h"
#include "neck/Tablature.h"

namespace fretlore::cli {

void PrintAsWindowShows(std::ostream& out, const ChordSelection& chord) {
    clsCalculator calculator;
    const CalculatorDisplay display =
        ShowOnCalculator(calculator, {kChordMode, chord.family, chord.keyName, chord.variation},
                         [&] { calculator.SetExtension(chord.typeCode); });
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
