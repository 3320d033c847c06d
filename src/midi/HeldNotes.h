#pragma once

#include <set>
#include <utility>
#include <vector>

// The notes a keyboard player or a MIDI guitarist is holding down. A MIDI guitar sends each
// string on a channel of its own, so the same note may be held twice.
namespace fretlore {

class HeldNotes {
public:
    void Press(int channel, int note) { held_.insert({channel, note}); }
    void Release(int channel, int note) { held_.erase({channel, note}); }
    void Clear() { held_.clear(); }
    bool Empty() const { return held_.empty(); }

    // Every note held, lowest first, each once.
    std::vector<int> Notes() const;

private:
    std::set<std::pair<int, int>> held_; // channel, note
};

} // namespace fretlore
