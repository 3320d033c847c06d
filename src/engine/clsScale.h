#pragma once

#include "engine/HeldVariations.h"

// The fingering positions of the scale last looked up, served one position at a time.
namespace fretlore {

class clsScale : public HeldVariations {
public:
    clsScale() : HeldVariations(&VariationList::Patterns) {}

    // Takes a pattern list "||pos1||pos2..." (see VariationList).
    void SetScaleCode(std::string_view patternList) { Hold(patternList); }

    // The pattern code of position i (1-based), remembered as the current position; empty for a
    // position the list does not have.
    std::string GetScale(int i) { return Serve(i); }

    // False when every position is empty, as for a scale the dictionary has no fingering for.
    bool HasPattern() const { return List().HasCode(); }
};

} // namespace fretlore
