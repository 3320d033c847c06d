/*
 * Splits a "|"-joined voicing list and serves its entries by 1-based index.
 */
#include "engine/clsChord.h"

#include "common/Text.h"

namespace fretlore {

void clsChord::SetChordCode(std::string_view voicingList) {
    entries_ = SplitText(voicingList, "|");
    // Entry 0 is the leading count field, so "2|a|b" gives 2 variations.
    variationCount_ = static_cast<int>(entries_.size()) - 1;
}

std::string clsChord::GetChord(int i) {
    if (i < 1 || i > variationCount_) {
        return {};
    }
    variation_ = i;
    return entries_[static_cast<std::size_t>(i)];
}

} // namespace fretlore
