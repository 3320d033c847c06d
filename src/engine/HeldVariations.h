#pragma once

#include "dictionary/VariationList.h"

#include <string>
#include <string_view>

// The variation list of the chord or scale last looked up, kept so the position control can
// choose among its variations one at a time.
namespace fretlore {

class HeldVariations {
public:
    // The number of variations held.
    int VariationCount() const { return variationCount_; }

    // The variation last served (1-based); 0 before any.
    int Variation() const { return variation_; }

protected:
    using Reader = VariationList (*)(std::string_view list);

    explicit HeldVariations(Reader read) : read_(read) {}

    void Hold(std::string_view list);

    // The code of variation i (1-based), remembered as the current variation; empty for a
    // variation the list does not have, which leaves the current one as it was.
    std::string Serve(int i);

    VariationList List() const { return read_(list_); }

private:
    Reader read_;
    std::string list_;
    int variation_ = 0;
    int variationCount_ = 0;
};

} // namespace fretlore
