// Key names, chord type codes, scale names and formulas as the keypad, the selectors and the
// catalogue hand them to the calculator. Lines: key, selection, formula; the first byte picks
// chord or scale mode.
#include "FuzzInput.h"
#include "common/Text.h"
#include "engine/clsCalculator.h"
#include "theory/Notes.h"

using namespace fretlore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::TextOf(data, size);
    std::vector<std::string> lines = SplitText(text, "\n");
    lines.resize(3);
    const std::string& key = lines[0];
    const std::string& selection = lines[1];
    const std::string& formula = lines[2];

    const KeyNotes notes = ParseKeyNotes(key);
    static_cast<void>(KeyCodeOf(key));
    static_cast<void>(RootOfName(key));
    static_cast<void>(IsSelectableKeyName(key));
    static_cast<void>(NotesOfFormula(formula, notes.chromaticScale, false));
    static_cast<void>(NotesOfFormula(formula, notes.chromaticScale, true));
    static_cast<void>(NotesOfFormula(formula, key, size % 2 == 0));

    const bool scaleMode = size > 0 && (data[0] & 1) != 0;
    clsCalculator calculator;
    calculator.SetMode(scaleMode ? kScaleMode : kChordMode);
    calculator.SetKey(key);
    calculator.SetExtension(selection);
    static_cast<void>(calculator.GetMapNotes());
    calculator.SetVariation(ValOf(formula));
    if (!scaleMode) {
        calculator.SetType(static_cast<int>(size % 5));
        calculator.SetExtension(ValOf(selection));
        static_cast<void>(calculator.GetMapNotes());
    }
    return 0;
}
