/*
 * Collects the held channel and note pairs into a sorted list with each note appearing once.
 */
#include "midi/HeldNotes.h"

#include <algorithm>

namespace fretlore {

std::vector<int> HeldNotes::Notes() const {
    std::vector<int> notes;
    for (const auto& [channel, note] : held_) {
        notes.push_back(note);
    }
    std::sort(notes.begin(), notes.end());
    // A note held on two strings, such as (0, 52) and (4, 52), appears as a single 52.
    notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
    return notes;
}

} // namespace fretlore
