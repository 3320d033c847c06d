/*
 * Runs the `chord` command. It resolves KEY and TYPE from word 0 and, when --describe is given and
 * the chord resolves, prints the fretboard's screen-reader description. Every other case,
 * including a failed resolution, goes on to PrintListOrShown.
 */
#include "cli/CalculatorDisplay.h"
#include "cli/CalculatorSelection.h"
#include "cli/Commands.h"
#include "engine/clsCalculator.h"
#include "neck/BoardDescription.h"

namespace fretlore::cli {

namespace {

// The words the window's fretboard gives a screen reader for the same chord.
std::string DescribeChordSelection(const ChordSelection& chord) {
    // A fresh calculator is used for each description, so no earlier selection carries over.
    clsCalculator calculator;
    const CalculatorDisplay display =
        ShowOnCalculator(calculator, {kChordMode, chord.family, chord.keyName, chord.variation},
                         [&] { calculator.SetExtension(chord.typeCode); });
    // The variation number, count and code are taken from what the calculator displayed, not from
    // the selection.
    return DescribeChord({display.lines[0], chord.family, display.variation, display.variationCount,
                          display.code, display.lines[2]});
}

} // namespace

int RunChord(const CommandLine& line, const Streams& io) {
    const std::optional<ChordSelection> chord = ResolveChordSelection(line, io, 0);
    // When resolution fails, --describe is skipped and PrintListOrShown gets an empty selection.
    if (chord && line.Has("describe")) {
        io.out << DescribeChordSelection(*chord) << '\n';
        return kExitOk;
    }
    return PrintListOrShown(line, io, chord);
}

} // namespace fretlore::cli
