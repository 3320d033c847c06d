#pragma once

#include "dictionary/ScaleRouting.h"

#include <optional>
#include <string>
#include <string_view>

// The scale pattern dictionary: the fingering positions of a scale in a key, as the pattern
// list "||pos1||pos2..." (seven positions for seven-note scales, five for the others).
namespace fretlore {

struct ScaleShapes;

class clsScaleDictionary {
public:
    // strType is the scale's catalogue name, Notes its notes in the key ("C-D-E-F-G-A-B").
    // m_VariationCount receives the number of notes minus one.
    std::string ScaleCode(std::string_view strType, std::string_view Notes, int& m_VariationCount);

    // One position for the scale and root stored by ScaleCode; empty for a position the scale
    // does not have.
    std::string GetScale(int position, int count) const;

private:
    int rootFret_ = 0; // fret of the root on string 6
    // Looked up once by ScaleCode for all positions of the scale.
    int scaleNoteCount_ = 0;
    std::optional<ScaleRouting> routing_;
    const ScaleShapes* shapes_ = nullptr;
};

} // namespace fretlore
