/*
 * Prints a resolved chord, either as the main window's display text and tablature or as one JSON
 * object. Both paths run a fresh calculator through ShowOnCalculator with the chord's family, key
 * and variation, and let the callback set the chord type. After that they read only the captured
 * CalculatorDisplay, never the calculator itself.
 */
#include "cli/CalculatorDisplay.h"
#include "cli/CalculatorSelection.h"
#include "cli/JsonWriter.h"
#include "common/Text.h"
#include "dictionary/FingeringCode.h"
#include "engine/clsCalculator.h"
#include "neck/Tablature.h"
#include "theory/ChordTypes.h"

namespace fretlore::cli {

void PrintAsWindowShows(std::ostream& out, const ChordSelection& chord) {
    clsCalculator calculator;
    const CalculatorDisplay display =
        ShowOnCalculator(calculator, {kChordMode, chord.family, chord.keyName, chord.variation},
                         [&] { calculator.SetExtension(chord.typeCode); });
    PrintDisplayLines(out, {"Chord:", "Formula:", "Notes:"}, display.lines);
    // When the family has no voicing the variation count is zero, so the notice takes the place of
    // the variation line and there is no code to draw as tablature.
    if (display.variationCount == 0) {
        out << "Not Available\n" << display.noChord << '\n';
        return;
    }
    out << "Variation " << display.variation << " of " << display.variationCount << '\n'
        << display.code << '\n';
    // ChordTab turns the shown fingering code into the tab text, and PrintTablature drops its CR
    // characters.
    PrintTablature(out, ChordTab(display.code));
}

} // namespace fretlore::cli

namespace fretlore::cli {

namespace {

// Frets and fingers of strings 6 to 1; a muted string has neither.
void WriteStrings(JsonWriter& json, const FingeringCode& fingering) {
    // "frets" and "fingers" each hold one entry per string, null where the string is muted, so the
    // two arrays line up index by index; the barres follow as objects giving the fret and the span
    // of strings.
    json.Key("frets").BeginArray();
    for (const StringFingering& string : fingering.strings) {
        string.Sounds() ? json.Number(string.fret) : json.Null();
    }
    json.EndArray().Key("fingers").BeginArray();
    for (const StringFingering& string : fingering.strings) {
        string.Sounds() ? json.Number(string.finger) : json.Null();
    }
    json.EndArray().Key("barres").BeginArray();
    for (const Barre& barre : fingering.barres) {
        json.BeginObject()
            .Key("fret")
            .Number(barre.fret)
            .Key("from")
            .Number(barre.fromString)
            .Key("to")
            .Number(barre.toString)
            .EndObject();
    }
    json.EndArray();
}

} // namespace

void PrintJson(std::ostream& out, const ChordSelection& chord) {
    clsCalculator calculator;
    const CalculatorDisplay display =
        ShowOnCalculator(calculator, {kChordMode, chord.family, chord.keyName, chord.variation},
                         [&] { calculator.SetExtension(chord.typeCode); });
    // ResolveChordSelection refuses kNoChordType, so the type's name is read here without a null
    // check.
    const ChordType* type = ChordTypeByCode(chord.typeCode);
    JsonWriter json;
    // The notes are the third display line split on "-", and an empty line gives an empty array;
    // the family word is found by the index that ResolveChordSelection took from FamilyWords.
    json.BeginObject()
        .Key("key")
        .String(chord.keyName)
        .Key("type")
        .String(type->name)
        .Key("name")
        .String(display.lines[0])
        .Key("formula")
        .String(display.lines[1])
        .Key("notes")
        .StringList(display.lines[2].empty() ? std::vector<std::string>{}
                                             : SplitText(display.lines[2], "-"))
        .Key("family")
        .String(FamilyWords()[static_cast<std::size_t>(chord.family)])
        .Key("variations")
        .Number(display.variationCount);
    // Without a voicing every fingering key is still written, as null, so scripts see the same
    // keys either way.
    if (display.variationCount == 0) {
        json.Key("variation").Null().Key("fingering").Null();
        json.Key("frets").Null().Key("fingers").Null().Key("barres").Null();
    } else {
        json.Key("variation").Number(display.variation).Key("fingering").String(display.code);
        WriteStrings(json, ReadFingeringCode(display.code));
    }
    // "voicings" lists every code in the family's list, not only the one shown.
    json.Key("voicings").StringList(chord.codes).EndObject();
    out << json.Text() << '\n';
}

} // namespace fretlore::cli
