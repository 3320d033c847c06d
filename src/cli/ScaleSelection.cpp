#include "cli/ScaleSelection.h"

#include "dictionary/PatternCode.h"
#include "dictionary/clsScaleDictionary.h"
#include "theory/Notes.h"

namespace fretlore::cli {

namespace {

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
    if (line.words.size() != firstWord + 2) {
        UsageError(io, "a scale is named by a key and a scale name, for example: Eb \"Natural "
                       "Minor\"");
        return std::nullopt;
    }
    ScaleSelection selection;
    selection.key = line.words[firstWord];
    const std::string& name = line.words[firstWord + 1];
    if (!IsSelectableKeyName(selection.key)) {
        UsageError(io, "unknown key '" + selection.key + "'; choose one of: " + kKeyChoices);
        return std::nullopt;
    }
    selection.row = ScaleRowByName(name);
    if (selection.row == nullptr) {
        UsageError(io, "unknown scale '" + name + "'; choose one of: " + ScaleChoices());
        return std::nullopt;
    }
    // The notes are worked out from the key exactly as the window does before asking for the
    // fingerings, so the two always show the same positions.
    selection.notes =
        NotesOfFormula(selection.row->formula, ParseKeyNotes(selection.key).chromaticScale, true);
    clsScaleDictionary dictionary;
    int variationCount = 0;
    selection.patternList =
        dictionary.ScaleCode(selection.row->name, selection.notes, variationCount);
    selection.positions = ReadPatternList(selection.patternList);
    const int count = static_cast<int>(selection.positions.size());
    if (!ReadNumberOption(line, io, "position", 1, count, selection.position)) {
        return std::nullopt;
    }
    if (selection.position <= count) {
        selection.code = selection.positions[static_cast<std::size_t>(selection.position - 1)];
    }
    return selection;
}

} // namespace fretlore::cli
