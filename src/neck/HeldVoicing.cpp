#include "neck/HeldVoicing.h"

#include "dictionary/FingeringCode.h"
#include "neck/NeckGeometry.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace fretlore {

namespace {

constexpr int kOctave = 12;
constexpr int kLowestNeckNote = kOpenStringNotes.front();

struct Target {
    int note = 0;
    bool anyOctave = false; // the note's name at any height above the bass
};

// Tries every way of putting each target on a string of its own and keeps the one a hand spans
// most easily: the fretted notes closest together, then nearest the nut.
class NeckSearch {
public:
    NeckSearch(std::vector<Target> targets, bool ordered)
        : targets_(std::move(targets)), ordered_(ordered) {
        used_.fill(-1);
    }

    bool Run() {
        Place(0, 0);
        return found_;
    }

    std::string Code() const {
        std::string code;
        for (int string = 0; string < kStringCount; ++string) {
            const int fret = best_[static_cast<std::size_t>(string)];
            if (!code.empty()) {
                code += ',';
            }
            code += fret >= 0 ? std::to_string(fret) + ",0" : "0,6";
        }
        return code;
    }

private:
    void Place(std::size_t target, int firstString) {
        if (target == targets_.size()) {
            Judge();
            return;
        }
        const Target& wanted = targets_[target];
        for (int string = firstString; string < kStringCount; ++string) {
            int& fret = used_[static_cast<std::size_t>(string)];
            if (fret >= 0) {
                continue;
            }
            for (int candidate = 0; candidate <= kHighestClickableFret; ++candidate) {
                const int note = kOpenStringNotes[static_cast<std::size_t>(string)] + candidate;
                if (!Fits(wanted, note)) {
                    continue;
                }
                fret = candidate;
                // Held notes climb string by string; a new voicing keeps only the bass lowest.
                const int next = ordered_ || target == 0 ? string + 1 : firstString;
                Place(target + 1, next);
                fret = -1;
            }
        }
    }

    bool Fits(const Target& wanted, int note) const {
        if (!wanted.anyOctave) {
            return note == wanted.note;
        }
        return note > targets_.front().note && (note - wanted.note) % kOctave == 0;
    }

    void Judge() {
        int lowest = kHighestClickableFret + 1;
        int highest = 0;
        for (const int fret : used_) {
            if (fret > 0) {
                lowest = std::min(lowest, fret);
                highest = std::max(highest, fret);
            }
        }
        const int span = highest == 0 ? 0 : highest - lowest;
        if (!found_ || span < bestSpan_ || (span == bestSpan_ && highest < bestHighest_)) {
            found_ = true;
            bestSpan_ = span;
            bestHighest_ = highest;
            best_ = used_;
        }
    }

    std::vector<Target> targets_;
    bool ordered_;
    std::array<int, kStringCount> used_{};
    std::array<int, kStringCount> best_{};
    bool found_ = false;
    int bestSpan_ = 0;
    int bestHighest_ = 0;
};

// The notes as played, moved up by octaves until the lowest is on the neck.
std::string AsPlayed(std::vector<int> notes) {
    if (notes.size() > static_cast<std::size_t>(kStringCount)) {
        return {};
    }
    while (notes.front() < kLowestNeckNote) {
        for (int& note : notes) {
            note += kOctave;
        }
    }
    std::vector<Target> targets;
    for (const int note : notes) {
        targets.push_back({note, false});
    }
    NeckSearch search(std::move(targets), true);
    return search.Run() ? search.Code() : std::string();
}

// The bass on one of the low strings and each other note's name once above it.
std::string Revoiced(const std::vector<int>& notes) {
    int bass = notes.front();
    while (bass < kLowestNeckNote) {
        bass += kOctave;
    }
    while (bass >= kLowestNeckNote + kOctave) {
        bass -= kOctave;
    }
    std::vector<Target> targets{{bass, false}};
    for (const int note : notes) {
        const bool named = std::any_of(targets.begin(), targets.end(), [note](const Target& t) {
            return (t.note - note) % kOctave == 0;
        });
        if (!named && targets.size() < static_cast<std::size_t>(kStringCount)) {
            targets.push_back({note, true});
        }
    }
    // Every name has a place on each string; only a crowd of names can leave one out.
    while (!targets.empty()) {
        NeckSearch search(targets, false);
        if (search.Run()) {
            return search.Code();
        }
        targets.pop_back();
    }
    return {};
}

} // namespace

std::string VoicingOfHeldNotes(const std::vector<int>& notes) {
    if (notes.empty()) {
        return {};
    }
    std::vector<int> sorted = notes;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    std::string code = AsPlayed(sorted);
    return code.empty() ? Revoiced(sorted) : code;
}

} // namespace fretlore
