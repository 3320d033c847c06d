#include "engine/ChordIdentification.h"

#include "common/Text.h"
#include "theory/ChordTypes.h"
#include "theory/Notes.h"

#include <array>
#include <cstddef>
#include <vector>

namespace fretlore {

std::string SortIntervals(std::string_view intervalList) {
    std::vector<std::string> values = SplitText(intervalList, ",");
    // Bubble the larger values towards the end, one pass per position from the last down.
    for (std::size_t last = values.size(); last > 1; --last) {
        for (std::size_t i = 0; i + 1 < last; ++i) {
            if (ValOf(values[i]) > ValOf(values[i + 1])) {
                std::swap(values[i], values[i + 1]);
            }
        }
    }
    std::vector<std::string> distinct;
    for (const std::string& value : values) {
        if (distinct.empty() || ValOf(distinct.back()) != ValOf(value)) {
            distinct.push_back(Trimmed(value));
        }
    }
    if (distinct.size() < 2) {
        return {};
    }
    return JoinText(distinct, ",");
}

std::string IntervalsToFormula(std::string_view sortedIntervals) {
    const std::vector<std::string> values = SplitText(sortedIntervals, ",");
    std::string main = "1";
    std::string ext;
    bool seventhSeen = false;
    std::size_t at = 1; // the root comes first and is already written

    // One slot of the pass: when the value under the cursor is one it knows, it writes that
    // value's token and moves the cursor on.
    const auto slot = [&](auto&& write) {
        if (at < values.size() && write(values[at])) {
            ++at;
        }
    };
    while (at < values.size()) {
        const std::size_t passStart = at;
        slot([&](const std::string& v) {
            if (v == "3" || v == "4" || v == "5") {
                main += v == "3" ? "-b3" : v == "4" ? "-3" : "-4";
                return true;
            }
            return false;
        });
        slot([&](const std::string& v) {
            if (v == "6" || v == "7" || v == "8") {
                main += v == "6" ? "-b5" : v == "7" ? "-5" : "-#5";
                return true;
            }
            return false;
        });
        slot([&](const std::string& v) {
            if (v == "9") {
                ext += "-13";
                return true;
            }
            if (v == "10" || v == "11") {
                main += v == "10" ? "-b7" : "-7";
                seventhSeen = true;
                return true;
            }
            return false;
        });
        slot([&](const std::string& v) {
            if (v == "1" || v == "2") {
                ext += v == "1" ? "-b9" : "-9";
                return true;
            }
            return false;
        });
        slot([&](const std::string& v) {
            if (v == "5" || v == "6") {
                ext += v == "5" ? "-11" : "-#11";
                return true;
            }
            return false;
        });
        slot([&](const std::string& v) {
            if (seventhSeen && v == "9") {
                ext += "-13";
                return true;
            }
            return false;
        });
        if (at == passStart) {
            ++at; // a value no slot knows (a repeated root, or not an interval at all)
        }
    }
    return main + ext;
}

IntervalSet IntervalSetOfFormula(std::string_view formula) {
    IntervalSet set = 0;
    for (const std::string& token : SplitText(formula, "-")) {
        const int semitones = SemitonesOfToken(TrimmedView(token));
        if (semitones >= 0) {
            set = static_cast<IntervalSet>(set | (1u << semitones));
        }
    }
    return set;
}

namespace {

// Every possible set of intervals, mapped once to the chord type it spells.
std::array<std::uint8_t, 4096> BuildTypeBySet() {
    std::array<std::uint8_t, 4096> table{};
    table.fill(static_cast<std::uint8_t>(kNoChordType));
    for (const ChordType& type : ChordTypes()) {
        table[IntervalSetOfFormula(type.formula)] = static_cast<std::uint8_t>(type.code);
    }
    return table;
}

} // namespace

int ChordTypeCodeByIntervals(IntervalSet intervals) {
    static const std::array<std::uint8_t, 4096> typeBySet = BuildTypeBySet();
    return typeBySet[intervals & 0xFFFu];
}

} // namespace fretlore
