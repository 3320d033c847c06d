#pragma once

#include "cli/ChordSelection.h"
#include "cli/CommandLine.h"
#include "cli/ScaleSelection.h"

#include <optional>
#include <ostream>

// A chord or a scale chosen the way the main window chooses it, and printed as the window shows
// it beside the fretboard.
namespace fretlore::cli {

// "Chord:", "Formula:" and "Notes:" lines, then "Variation N of M", the fingering code and its
// tablature, or the not-available notice when the family has no voicing for the chord.
void PrintAsWindowShows(std::ostream& out, const ChordSelection& chord);

// "Scale:", "Construction:" and "Notes:" lines, then "Position N of M", the pattern code, its
// tablature and the scale's usage tip.
void PrintAsWindowShows(std::ostream& out, const ScaleSelection& scale);

// The same as one JSON object for scripts (the schema is in docs/command-line-json.md).
void PrintJson(std::ostream& out, const ChordSelection& chord);
void PrintJson(std::ostream& out, const ScaleSelection& scale);

// What `chord` and `scale` print: with --list the dictionary's list exactly as it answered,
// with --json the JSON object, otherwise what the window shows. A line that named nothing has had
// its error written already.
template <typename Selection>
int PrintListOrShown(const CommandLine& line, const Streams& io,
                     const std::optional<Selection>& selection) {
    if (!selection) {
        return kExitUsage;
    }
    if (line.Has("list") && line.Has("json")) {
        return UsageError(io, "choose --list or --json: the JSON holds the list already");
    }
    if (line.Has("list")) {
        io.out << selection->List() << '\n';
    } else if (line.Has("json")) {
        PrintJson(io.out, *selection);
    } else {
        PrintAsWindowShows(io.out, *selection);
    }
    return kExitOk;
}

} // namespace fretlore::cli
