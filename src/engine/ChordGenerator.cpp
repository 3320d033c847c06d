#include "common/CoreMessages.h"
#include "common/Text.h"
#include "engine/ChordIdentification.h"
#include "engine/clsCalculator.h"
#include "theory/ChordTypes.h"
#include "theory/Notes.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace fretlore {

namespace {

const std::string kClickFrets = CORE_TRANSLATE_NOOP("CoreMessage", "Click frets or enter tab...");

// Six strings sound at most; a longer code is still read, but only its first notes count.
constexpr std::size_t kMaxNotes = 24;

// A note that is not a number lies off the neck, like a note below the open sixth string.
int NoteOf(std::string_view part) {
    if (part.size() == 2 && part[0] >= '0' && part[0] <= '9' && part[1] >= '0' && part[1] <= '9') {
        return (part[0] - '0') * 10 + (part[1] - '0'); // every fretboard note has two digits
    }
    int note = 0;
    return ParseInt(TrimmedView(part), note) ? note : 0;
}

} // namespace

void clsCalculator::ChordGenerator(std::string_view MIDICode) {
    if (listener_) {
        listener_->ClearMatches();
    }
    std::array<int, kMaxNotes> notes{};
    std::size_t noteCount = 0;
    std::size_t parts = 0;
    std::size_t from = 0;
    for (std::size_t at = 0; at <= MIDICode.size(); ++at) {
        if (at < MIDICode.size() && MIDICode[at] != '~') {
            continue;
        }
        if (noteCount < notes.size()) {
            notes[noteCount++] = NoteOf(MIDICode.substr(from, at - from));
        }
        ++parts;
        from = at + 1;
    }
    if (parts < 3) {
        return;
    }

    const ChordMatches found = IdentifyChords(std::span<const int>(notes.data(), noteCount));
    if (!listener_ || !found.twoPitchClasses) {
        return;
    }
    // A handler may identify another chord meanwhile: it then finds no texts here and grows its
    // own, and these come back afterwards.
    MatchTexts texts = std::move(matchTexts_);
    for (std::size_t i = 0; i < found.count; ++i) {
        const ChordMatch& match = found.items[i];
        texts.key.assign(ChordRootName(match));
        listener_->AddMatch(texts.key, MatchExtension(match));
    }
    if (found.count == 0) {
        listener_->OnDisplay({}, {}, kClickFrets);
    } else {
        // The best reading is shown; a bass other than its root is named after a slash.
        const ChordMatch& best = found.items[0];
        WriteChordName(texts.title, best, found.bass);
        texts.formula.assign(best.type->formula);
        listener_->OnDisplay(texts.title, texts.formula, std::to_string(found.count));
    }
    matchTexts_ = std::move(texts);
}

} // namespace fretlore
