#pragma once

#include "engine/HeldVariations.h"

// The voicing list of the chord last looked up, served one variation at a time.
namespace fretlore {

class clsChord : public HeldVariations {
public:
    clsChord() : HeldVariations(&VariationList::Voicings) {}

    // Takes a voicing list "N|code1|...|codeN" (see VariationList).
    void SetChordCode(std::string_view voicingList) { Hold(voicingList); }

    // The fingering code of variation i (1-based), remembered as the current variation; empty
    // for a variation the list does not have.
    std::string GetChord(int i) { return Serve(i); }
};

} // namespace fretlore
