/*
 * Hold stores the list text and caches its variation count; Serve reads the stored text again for
 * each code.
 */
#include "engine/HeldVariations.h"

namespace fretlore {

void HeldVariations::Hold(std::string_view list) {
    list_ = list;
    variationCount_ = List().Count();
}

std::string HeldVariations::Serve(int i) {
    if (i < 1 || i > variationCount_) {
        return {};
    }
    variation_ = i;
    return std::string(List().Code(i));
}

} // namespace fretlore
