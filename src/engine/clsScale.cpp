/*
 * Splits a "||"-joined pattern list and serves its positions by 1-based index.
 */
#include "engine/clsScale.h"

#include "common/Text.h"

#include <algorithm>

namespace fretlore {

void clsScale::SetScaleCode(std::string_view patternList) {
    entries_ = SplitText(patternList, "||");
    // "||p1||p2" splits into "", p1 and p2, so the count is 2.
    variationCount_ = static_cast<int>(entries_.size()) - 1;
}

bool clsScale::HasPattern() const {
    // Skips entry 0, the text before the first separator; an empty list gives false.
    return std::any_of(entries_.begin() + (entries_.empty() ? 0 : 1), entries_.end(),
                       [](const std::string& entry) { return !entry.empty(); });
}

std::string clsScale::GetScale(int i) {
    if (i < 1 || i > variationCount_) {
        return {};
    }
    variation_ = i;
    return entries_[static_cast<std::size_t>(i)];
}

} // namespace fretlore
