#include "engine/TabEntry.h"

#include "common/Text.h"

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
        // Only a fret number goes into the code: a typed "," ";" or "$" would otherwise add
        // strings, barres or a root to the chord.
        const bool isNumber =
            std::all_of(fret.begin(), fret.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (fret.empty() || !isNumber) {
            code += "0,6,";
            continue;
        }
        code += fret + ",0,";
    }
    code.pop_back(); // the last pair's trailing comma
    return code;
}

} // namespace fretlore
