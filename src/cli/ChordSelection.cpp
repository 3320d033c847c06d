/*
 * Turns the command line's key, chord type, --family and --variation into a ChordSelection,
 * writing a usage error and returning nothing when any part is refused. The chord dictionary
 * supplies the family's voicing list, and VariationList splits it into codes. The chosen
 * variation's code is kept beside the whole list.
 */
#include "cli/ChordSelection.h"

#include "dictionary/FingeringCode.h"
#include "dictionary/VariationList.h"
#include "dictionary/clsChordDictionary.h"
#include "theory/ChordTypes.h"
#include "theory/Notes.h"

#include <algorithm>

namespace fretlore::cli {

namespace {

// Upper bound for --variation, checked before the family's real count is known.
inline constexpr int kMostVariations = 7;

} // namespace

std::vector<std::string> ChordTypeNames() {
    std::vector<std::string> names;
    // The names follow the order of ChordTypes().
    for (const ChordType& type : ChordTypes()) {
        names.emplace_back(type.name);
    }
    return names;
}

const std::vector<std::string>& FamilyWords() {
    // Each word's position is the family number passed to the dictionary and to
    // PositionFamilyName, so reordering the list changes which family each word chooses.
    static const std::vector<std::string> words = {"open", "moveable", "root6", "root5"};
    return words;
}

std::optional<ChordSelection> ResolveChordSelection(const CommandLine& line, const Streams& io,
                                                    std::size_t firstWord) {
    // The hint names the subcommand when the words start later: with command "render" and
    // firstWord 1 it reads "fretlore-cli render chord Eb m7".
    const std::optional<KeyAndName> words = ReadKeyAndName(
        line, io, firstWord,
        std::string("a chord is a key and a chord type, for example: fretlore-cli ") +
            line.command + (firstWord > 0 ? " chord" : "") + " Eb m7");
    if (!words) {
        return std::nullopt;
    }
    ChordSelection selection;
    selection.keyName = words->key;
    const std::string& typeName = words->name;
    selection.keyCode = KeyCodeOf(SoundingKeyName(selection.keyName));
    selection.typeCode = ChordTypeCodeByName(typeName);
    if (selection.typeCode == kNoChordType) {
        UsageError(io, "unknown chord type '" + typeName +
                           "'; choose one of: " + ListChoices(ChordTypeNames()));
        return std::nullopt;
    }
    if (const std::optional<std::string> family = line.Value("family")) {
        const auto& words = FamilyWords();
        const auto found = std::find(words.begin(), words.end(), *family);
        if (found == words.end()) {
            UsageError(io,
                       "unknown family '" + *family + "'; choose one of: " + ListChoices(words));
            return std::nullopt;
        }
        // The family is the word's index: "root6" gives 2.
        selection.family = static_cast<int>(found - words.begin());
    }
    if (!ReadNumberOption(line, io, "variation", 1, kMostVariations, selection.variation)) {
        return std::nullopt;
    }

    // A lone "b" or "#" names no note, so there is no chord to look up.
    if (IsKeyName(SoundingKeyName(selection.keyName))) {
        selection.voicingList =
            clsChordDictionary().ChordCode(static_cast<std::uint8_t>(selection.family),
                                           static_cast<std::uint8_t>(selection.keyCode),
                                           static_cast<std::uint8_t>(selection.typeCode));
    }
    const VariationList voicings = VariationList::Voicings(selection.voicingList);
    selection.codes = voicings.Codes();
    const int count = voicings.Count();
    // A chord with no voicing in the family is still a valid question (its answer is "not
    // available"), so only a variation beyond an existing list is refused.
    if (count > 0 && selection.variation > count) {
        // For example, a chord with 3 voicings asked for --variation 5 is refused, and the message
        // gives the count of 3 and the family's name.
        UsageError(io, "--variation " + std::to_string(selection.variation) +
                           " is out of range: " + selection.keyName + " " + typeName + " has " +
                           std::to_string(count) + (count == 1 ? " variation" : " variations") +
                           " in " + std::string(PositionFamilyName(selection.family)));
        return std::nullopt;
    }
    // Code picks the requested variation out of the split list.
    selection.code = voicings.Code(selection.variation);
    return selection;
}

} // namespace fretlore::cli
