#pragma once

#include <string>
#include <string_view>
#include <vector>

// The voicing list of the chord last looked up, served one variation at a time.
namespace fretlore {

class clsChord {
public:
    // Takes a voicing list "N|code1|...|codeN". Entry 0 is the count and is never served.
    void SetChordCode(std::string_view voicingList);

    // The number of voicings held: the highest entry of the list.
    int VariationCount() const { return variationCount_; }

    // The fingering code of variation i (1-based), remembered as the current variation; empty
    // for a variation the list does not have.
    std::string GetChord(int i);

    int Variation() const { return variation_; }

private:
    std::vector<std::string> entries_;
    int variation_ = 0;
    int variationCount_ = 0;
};

} // namespace fretlore
