/*
 * Prints a resolved scale, either as the window's text with tablature and usage tip or as one JSON
 * object. Both paths build a calculator over FreshScaleDictionaries and drive it with
 * ShowOnCalculator in scale mode. They pass the row's category as the type and its name as the
 * extension, then read only the captured display.
 */
#include "cli/CalculatorDisplay.h"
#include "cli/CalculatorSelection.h"
#include "cli/JsonWriter.h"
#include "common/Text.h"
#include "dictionary/PatternCode.h"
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
    // Unlike the chord side, there is no not-available branch: the position line and the pattern
    // code are always printed.
    out << "Position " << display.variation << " of " << display.variationCount << '\n'
        << display.code << '\n';
    PrintTablature(out, ScaleTab(display.code));
    out << display.tip << '\n';
}

} // namespace fretlore::cli

namespace fretlore::cli {

void PrintJson(std::ostream& out, const ScaleSelection& scale) {
    clsCalculator calculator(FreshScaleDictionaries());
    const CalculatorDisplay display =
        ShowOnCalculator(calculator, {kScaleMode, scale.row->category, scale.key, scale.position},
                         [&] { calculator.SetExtension(scale.row->name); });
    JsonWriter json;
    json.BeginObject()
        .Key("key")
        .String(scale.key)
        .Key("scale")
        .String(scale.row->name)
        .Key("category")
        .String(ScaleCategoryName(scale.row->category))
        .Key("name")
        .String(display.lines[0])
        .Key("construction")
        .String(display.lines[1])
        .Key("notes")
        .StringList(SplitText(display.lines[2], "-"))
        .Key("positions")
        .Number(display.variationCount)
        .Key("position")
        .Number(display.variation)
        .Key("pattern")
        .String(display.code)
        .Key("fingering")
        .BeginArray();
    // Each note of the shown pattern code becomes an object with its string, fret and finger, in
    // the order ReadPatternCode gives them.
    for (const ScaleNote& note : ReadPatternCode(display.code).notes) {
        json.BeginObject()
            .Key("string")
            .Number(note.string)
            .Key("fret")
            .Number(note.fret)
            .Key("finger")
            .Number(note.finger)
            .EndObject();
    }
    // The tip is trimmed for JSON, while the text output prints it as captured; "patterns" lists
    // the pattern code of every position.
    json.EndArray().Key("tip").String(Trimmed(display.tip)).Key("patterns");
    json.StringList(scale.positions).EndObject();
    out << json.Text() << '\n';
}

} // namespace fretlore::cli
