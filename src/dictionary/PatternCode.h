#pragma once

#include <string>
#include <string_view>
#include <vector>

// One scale position: entries string,fret,finger joined by "|", string 6 first, optionally
// followed by "$" and the root note's name. Positions travel together in a pattern list (see
// VariationList).
namespace fretlore {

struct ScaleNote {
    int string = 0; // 6 (low E) to 1
    int fret = 0;
    int finger = 0; // 0 open, 1..4
};

struct PatternCode {
    std::vector<ScaleNote> notes;
    bool hasRoot = false;
    std::string rootName;
    bool wellFormed = true; // false when an entry was not three numbers and was skipped
};

// One entry "string,fret,finger"; false unless it is exactly three whole numbers. The fret's
// text as written is handed back for tablature, which shows it unchanged.
bool ReadScaleNote(std::string_view entry, ScaleNote& note, std::string* fretText = nullptr);

PatternCode ReadPatternCode(std::string_view text);

std::string WritePatternCode(const std::vector<ScaleNote>& notes);

// MIDI notes of the entries, in pattern order.
std::vector<int> SoundingNotes(const PatternCode& code);

} // namespace fretlore
