#pragma once

#include <string>
#include <string_view>
#include <vector>

// The fingering positions of the scale last looked up, served one position at a time.
namespace fretlore {

class clsScale {
public:
    // Takes a pattern list "||pos1||pos2...". Entry 0 (before the first "||") is never served.
    void SetScaleCode(std::string_view patternList);

    // The number of positions held: the highest entry of the list.
    int VariationCount() const { return variationCount_; }

    // The pattern code of position i (1-based), remembered as the current position; empty for a
    // position the list does not have.
    std::string GetScale(int i);

    int Variation() const { return variation_; }

    // False when every position is empty, as for a scale the dictionary has no fingering for.
    bool HasPattern() const;

private:
    std::vector<std::string> entries_;
    int variation_ = 0;
    int variationCount_ = 0;
};

} // namespace fretlore
