#pragma once

#include "cli/CommandLine.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The chord a command line names: KEY TYPE [--family F] [--variation N], looked up in the chord
// dictionary. Shared by `chord`, `render chord` and `play chord`.
namespace fretlore::cli {

struct ChordSelection {
    std::string keyName; // as typed, for titles ("Gb", or a lone "b")
    int keyCode = 0;
    int typeCode = 0;
    int family = 0;          // position family code, 0 "Open Chords" .. 3 "Root 5 Bar Chords"
    int variation = 1;       // 1-based
    std::string voicingList; // exactly as the dictionary answers; empty when none
    std::vector<std::string> codes; // its fingering codes
    std::string code;               // the chosen variation's code; empty when none

    bool Available() const { return !codes.empty(); }
    const std::string& List() const { return voicingList; }
};

// Reads KEY and TYPE from line.words[firstWord] and the word after it (no further words), and
// the --family and --variation options. On an unknown key, type name or family, or a variation
// the chord does not have, writes the one-line error and returns nothing: the caller exits with
// kExitUsage.
std::optional<ChordSelection> ResolveChordSelection(const CommandLine& line, const Streams& io,
                                                    std::size_t firstWord);

// The 35 chord type names, in code order, as an unknown type's error lists them.
std::vector<std::string> ChordTypeNames();

// The --family words in family code order: "open", "moveable", "root6", "root5".
const std::vector<std::string>& FamilyWords();

} // namespace fretlore::cli
