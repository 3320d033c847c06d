#pragma once

#include "cli/CommandLine.h"
#include "dictionary/ScaleCatalogue.h"

#include <optional>
#include <string>
#include <vector>

// A scale chosen on the command line: `scale`, `render scale` and `play scale` all name it as
// KEY NAME [--position N].
namespace fretlore::cli {

struct ScaleSelection {
    std::string key;                    // as typed, e.g. "Eb"
    const ScaleRow* row = nullptr;      // the catalogue row of the scale
    std::string notes;                  // the scale's notes in the key, "C-D-E-F-G-A-B"
    std::string patternList;            // the dictionary's answer, "||pos1||pos2..."
    std::vector<std::string> positions; // the pattern codes of the list, position 1 first
    int position = 1;                   // chosen with --position, 1 when not given
    std::string code;                   // the chosen position's pattern code

    const std::string& List() const { return patternList; }
};

// Reads KEY and NAME from line.words[firstWord] and [firstWord + 1] and the --position option.
// On a missing or unknown key or name, or a position the scale does not have, writes the
// one-line error to io.err and returns nothing (the caller exits with kExitUsage).
std::optional<ScaleSelection> ResolveScaleSelection(const CommandLine& line, const Streams& io,
                                                    std::size_t firstWord);

} // namespace fretlore::cli
