#include "engine/clsScale.h"

#include "engine/Text.h"

namespace fretlore {

void clsScale::SetScaleCode(std::string_view patternList) {
    entries_ = SplitText(patternList, "||");
    variationCount_ = static_cast<int>(entries_.size()) - 1;
}

std::string clsScale::GetScale(int i) {
    if (i < 1 || i > variationCount_) {
        return {};
    }
    variation_ = i;
    return entries_[static_cast<std::size_t>(i)];
}

} // namespace fretlore
