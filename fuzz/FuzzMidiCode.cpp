// MIDI codes ("48~52~55") as the chord generator and the identify command pass them on, named
// against the whole chord catalogue.
#include "FuzzInput.h"
#include "engine/clsCalculator.h"

using namespace fretlore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Naming chords needs no dictionary.
    clsCalculator calculator{CalculatorDictionaries{}};
    calculator.SetMode(kChordGeneratorMode);
    calculator.ChordGenerator(fuzz::TextOf(data, size));
    return 0;
}
