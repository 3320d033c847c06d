/*
 * Turns the KEY NAME words and --position into a worked scale: the catalogue row, the notes in
 * that key, the dictionary's list of fingering positions and the code of the chosen one. Any
 * failure along the way returns no selection.
 */
#include "cli/ScaleSelection.h"

#include "dictionary/PatternCode.h"
#include "dictionary/VariationList.h"
#include "dictionary/clsScaleDictionary.h"
#include "theory/NoteSpelling.h"
#include "theory/Notes.h"

namespace fretlore::cli {

namespace {

// Each name is quoted, as it must be typed when it holds a space.
std::string ScaleChoices() {
    std::vector<std::string> names;
    for (const ScaleRow& row : ScaleRows()) {
        names.push_back("\"" + std::string(row.name) + "\"");
    }
    return ListChoices(names);
}

} // namespace

std::optional<ScaleSelection> ResolveScaleSelection(const CommandLine& line, const Streams& io,
                                                    std::size_t firstWord) {
    const std::optional<KeyAndName> words =
        ReadKeyAndName(line, io, firstWord,
                       "a scale is named by a key and a scale name, for example: Eb \"Natural "
                       "Minor\"");
    if (!words) {
        return std::nullopt;
    }
    ScaleSelection selection;
    selection.key = words->key;
    const std::string& name = words->name;
    selection.row = ScaleRowByName(name);
    if (selection.row == nullptr) {
        UsageError(io, "unknown scale '" + name + "'; choose one of: " + ScaleChoices());
        return std::nullopt;
    }
    // The notes are worked out from the key exactly as the window does before asking for the
    // fingerings, so the two always show the same positions.
    selection.notes = SpellFormulaInKey(selection.key, selection.row->formula, true);
    clsScaleDictionary dictionary;
    int variationCount = 0;
    // The dictionary answers with every position in one list; VariationList splits that list into
    // codes, position 1 first.
    selection.patternList =
        dictionary.ScaleCode(selection.row->name, selection.notes, variationCount);
    const VariationList positions = VariationList::Patterns(selection.patternList);
    selection.positions = positions.Codes();
    // The allowed range is 1 up to the number of positions found, so a scale with four positions
    // refuses --position 5.
    if (!ReadNumberOption(line, io, "position", 1, positions.Count(), selection.position)) {
        return std::nullopt;
    }
    selection.code = positions.Code(selection.position);
    return selection;
}

} // namespace fretlore::cli
