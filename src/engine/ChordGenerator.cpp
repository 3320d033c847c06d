#include "common/Text.h"
#include "engine/ChordIdentification.h"
#include "engine/clsCalculator.h"
#include "theory/ChordTypes.h"
#include "theory/Notes.h"

#include <array>
#include <bit>
#include <cstddef>
#include <string>

namespace fretlore {

namespace {

const std::string kClickFrets = "Click frets or enter tab...";

// Six strings sound at most; a longer code is still read note by note.
constexpr std::size_t kTypicalNotes = 6;

// A note that is not a number lies off the neck, like a note below the open sixth string: it
// counts as a C but has no name of its own.
int NoteOf(std::string_view part) {
    int note = 0;
    return ParseInt(TrimmedView(part), note) ? note : 0;
}

} // namespace

void clsCalculator::ChordGenerator(std::string_view MIDICode) {
    if (listener_) {
        listener_->ClearMatches();
    }
    std::vector<int> notes;
    notes.reserve(kTypicalNotes);
    for (std::size_t from = 0;;) {
        const std::size_t tilde = MIDICode.find('~', from);
        notes.push_back(NoteOf(MIDICode.substr(from, tilde - from)));
        if (tilde == std::string_view::npos) {
            break;
        }
        from = tilde + 1;
    }
    if (notes.size() < 3) {
        return;
    }

    int matches = 0;
    std::string lastTitle;
    std::string lastFormula;
    std::array<bool, 12> rootTried{};
    for (const int candidate : notes) {
        if (candidate < kLowestNeckNote || candidate > kHighestNeckNote) {
            continue; // a note off the neck cannot name a chord, though it still counts as a C
        }
        const int root = PitchClassOf(candidate);
        if (rootTried[static_cast<std::size_t>(root)]) {
            continue;
        }
        rootTried[static_cast<std::size_t>(root)] = true;

        IntervalSet intervals = 0;
        for (const int note : notes) {
            intervals = static_cast<IntervalSet>(intervals | (1u << IntervalFromRoot(note, root)));
        }
        if (std::popcount(intervals) < 2) {
            continue; // every note on the root: nothing to name
        }
        // Every type whose notes sound is named on its own root, sixths and diminished sevenths
        // included, by comparing the notes above the root with the type's own.
        const int code = ChordTypeCodeByIntervals(intervals);
        if (code != kNoChordType) {
            // A black key is named by its flat name, as in "Ab" for the G sharp above an E.
            SetKey(std::string(NoteName(root, true)));
            SetExtension(code);
            ++matches;
            lastTitle = key_ + " " + extension_;
            lastFormula = formula_;
            const std::string key = key_;
            const std::string extension = extension_ + " (" + formula_ + ")";
            if (listener_) {
                listener_->AddMatch(key, extension);
            }
        }
        if (listener_) {
            if (matches > 0) {
                listener_->OnDisplay(lastTitle, lastFormula, std::to_string(matches));
            } else {
                listener_->OnDisplay({}, {}, kClickFrets);
            }
        }
    }
}

} // namespace fretlore
