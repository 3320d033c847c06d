#include "engine/TabEntry.h"

#include "engine/Text.h"

#include <algorithm>

namespace fretlore {

std::string ChordCodeOfTabEntry(const TabEntryBoxes& boxes) {
    std::string code;
    for (auto box = boxes.rbegin(); box != boxes.rend(); ++box) {
        const std::string typed = Trimmed(*box);
        std::string fret = typed;
        fret.erase(std::remove(fret.begin(), fret.end(), '-'), fret.end());
        fret = Trimmed(fret);
        // A box left with only part of its dashes ("-") means no note either; an empty fret
        // would leave the code one number short.
        if (fret.empty() || ToLower(typed) == "x") {
            code += "0,6,";
            continue;
        }
        code += fret + ",0,";
    }
    code.pop_back(); // the last pair's trailing comma
    return code;
}

} // namespace fretlore
