/*
 * Reads and writes scale-position codes. ReadPatternCode splits off the "$" root suffix, then cuts
 * the body at "|" and hands each entry to ReadScaleNote, dropping entries that fail and clearing
 * wellFormed for them. WritePatternCode joins notes back into a body with no root suffix.
 * SoundingNotes turns entries into MIDI numbers using the open-string table shared with fingering
 * codes.
 */
#include "dictionary/PatternCode.h"

#include "common/Text.h"
#include "dictionary/FingeringCode.h"

namespace fretlore {

bool ReadScaleNote(std::string_view entry, ScaleNote& note, std::string* fretText) {
    const std::vector<std::string> fields = SplitText(entry, ",");
    if (fields.size() != 3 || !ParseInt(TrimmedView(fields[0]), note.string) ||
        !ParseInt(TrimmedView(fields[1]), note.fret) ||
        !ParseInt(TrimmedView(fields[2]), note.finger)) {
        return false;
    }
    // The handed-back fret text is the field as split, before trimming.
    if (fretText != nullptr) {
        *fretText = fields[1];
    }
    return true;
}

PatternCode ReadPatternCode(std::string_view text) {
    PatternCode code;
    const auto [body, root] = SplitRootSuffix(text);
    // A body shorter than the input means a "$" was split off, so even an empty key after "$" sets
    // hasRoot.
    if (body.size() != text.size()) {
        code.hasRoot = true;
        code.rootName = Trimmed(root);
    }
    // A blank body gives no notes, and wellFormed stays true.
    if (TrimmedView(body).empty()) {
        return code;
    }
    // An empty entry, as between "||", fails the three-field test and only clears wellFormed.
    for (const std::string& entry : SplitText(body, "|")) {
        ScaleNote note;
        if (ReadScaleNote(entry, note)) {
            code.notes.push_back(note);
        } else {
            code.wellFormed = false;
        }
    }
    return code;
}

std::string WritePatternCode(const std::vector<ScaleNote>& notes) {
    std::string text;
    for (const ScaleNote& note : notes) {
        if (!text.empty()) {
            text += '|';
        }
        text += std::to_string(note.string) + ',' + std::to_string(note.fret) + ',' +
                std::to_string(note.finger);
    }
    return text;
}

std::vector<int> SoundingNotes(const PatternCode& code) {
    std::vector<int> notes;
    for (const ScaleNote& note : code.notes) {
        // Entries on strings outside 1..6 are left out, so the result can be shorter than the
        // notes; string 5, fret 3 gives index 1, so 45 + 3 = 48.
        if (note.string >= 1 && note.string <= kStringCount) {
            notes.push_back(kOpenStringNotes[static_cast<std::size_t>(kStringCount - note.string)] +
                            note.fret);
        }
    }
    return notes;
}

} // namespace fretlore
