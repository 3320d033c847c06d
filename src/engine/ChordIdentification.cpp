#include "engine/ChordIdentification.h"

#include "common/Text.h"
#include "theory/ChordTypes.h"
#include "theory/ExtraChordNames.h"
#include "theory/NoteSpelling.h"
#include "theory/Notes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdlib>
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

namespace {

constexpr std::size_t kSetCount = 4096;

std::vector<const ChordType*> BuildVocabulary() {
    std::vector<const ChordType*> vocabulary;
    for (const ChordType& type : ChordTypes()) {
        vocabulary.push_back(&type);
    }
    for (const ChordType& type : ExtraChordNames()) {
        vocabulary.push_back(&type);
    }
    return vocabulary;
}

const std::vector<const ChordType*>& Vocabulary() {
    static const std::vector<const ChordType*> vocabulary = BuildVocabulary();
    return vocabulary;
}

bool HasToken(std::string_view formula, std::string_view token) {
    for (const std::string& part : SplitText(formula, "-")) {
        if (part == token) {
            return true;
        }
    }
    return false;
}

// The tones of a type a guitarist may leave out and still be understood: the 5th where a 3rd
// fixes the chord's colour, the 9th under an 11th or a 13th, the 11th under a 13th. The 3rd, the
// 7th and the altered tone that gives the type its name always sound.
IntervalSet OptionalTones(const ChordType& type) {
    IntervalSet optional = 0;
    const bool hasThird = HasToken(type.formula, "3") || HasToken(type.formula, "b3");
    if (hasThird && HasToken(type.formula, "5")) {
        optional = static_cast<IntervalSet>(optional | (1u << 7));
    }
    const bool hasEleventh = HasToken(type.formula, "11");
    const bool hasThirteenth = HasToken(type.formula, "13");
    if ((hasEleventh || hasThirteenth) && HasToken(type.formula, "9")) {
        optional = static_cast<IntervalSet>(optional | (1u << 2));
    }
    if (hasThirteenth && hasEleventh) {
        optional = static_cast<IntervalSet>(optional | (1u << 5));
    }
    return optional;
}

// One reading of a set of intervals above a root: a vocabulary type and what it leaves out.
struct Reading {
    std::uint8_t order; // position in the vocabulary
    std::uint8_t omittedCount;
    IntervalSet omitted;
};

// Every set of intervals with the readings it has, exact ones first. A reading that leaves
// tones out still sounds at least three notes, so two notes never name a full chord.
struct ReadingTable {
    std::array<std::uint16_t, kSetCount + 1> first{};
    std::vector<Reading> readings;
};

bool ReadsBefore(const Reading& a, const Reading& b) {
    const int aOmitted = std::popcount(a.omitted);
    const int bOmitted = std::popcount(b.omitted);
    if (aOmitted != bOmitted) {
        return aOmitted < bOmitted; // a full chord first, then the fewest tones left out
    }
    return a.order < b.order;
}

ReadingTable BuildReadings() {
    std::array<std::vector<Reading>, kSetCount> bySet;
    const std::vector<const ChordType*>& vocabulary = Vocabulary();
    for (std::size_t order = 0; order < vocabulary.size(); ++order) {
        const IntervalSet tones = IntervalSetOfFormula(vocabulary[order]->formula);
        const IntervalSet optional = OptionalTones(*vocabulary[order]);
        // Every subset of the optional tones, the empty one (the full chord) included.
        for (unsigned omitted = optional;; omitted = (omitted - 1) & optional) {
            const IntervalSet sounding = static_cast<IntervalSet>(tones & ~omitted);
            if (omitted == 0 || std::popcount(sounding) >= 3) {
                bySet[sounding].push_back({static_cast<std::uint8_t>(order),
                                           static_cast<std::uint8_t>(std::popcount(omitted)),
                                           static_cast<IntervalSet>(omitted)});
            }
            if (omitted == 0) {
                break;
            }
        }
    }
    ReadingTable table;
    for (std::size_t set = 0; set < kSetCount; ++set) {
        table.first[set] = static_cast<std::uint16_t>(table.readings.size());
        std::sort(bySet[set].begin(), bySet[set].end(), ReadsBefore);
        table.readings.insert(table.readings.end(), bySet[set].begin(), bySet[set].end());
    }
    table.first[kSetCount] = static_cast<std::uint16_t>(table.readings.size());
    return table;
}

const ReadingTable& Readings() {
    static const ReadingTable table = BuildReadings();
    return table;
}

// The order in which matches are listed, smaller first.
struct Rank {
    bool offBass;
    int omittedCount;
    int order;
    int rootNote; // the lowest note on the root: of two roots, the one sounding lower first
    auto operator<=>(const Rank&) const = default;
};

} // namespace

std::span<const ChordType* const> IdentificationVocabulary() {
    return Vocabulary();
}

std::string_view ChordRootName(int pitchClass, const ChordType& type) {
    return ChordRootSpelling(pitchClass, FamilyOf(type));
}

std::string_view ChordRootName(const ChordMatch& match) {
    static const std::vector<std::array<std::string_view, 12>> rootNames = [] {
        std::vector<std::array<std::string_view, 12>> names;
        for (const ChordType* type : Vocabulary()) {
            names.emplace_back();
            for (int pitchClass = 0; pitchClass < 12; ++pitchClass) {
                names.back()[static_cast<std::size_t>(pitchClass)] =
                    ChordRootSpelling(pitchClass, FamilyOf(*type));
            }
        }
        return names;
    }();
    return rootNames[static_cast<std::size_t>(match.order)][static_cast<std::size_t>(match.root)];
}

const std::string& MatchExtension(const ChordMatch& match) {
    static const std::vector<std::string> extensions = [] {
        std::vector<std::string> texts;
        for (const ChordType* type : Vocabulary()) {
            texts.push_back(std::string(type->name) + " (" + std::string(type->formula) + ")");
        }
        return texts;
    }();
    return extensions[static_cast<std::size_t>(match.order)];
}

IntervalSet TonesOf(const ChordType& type) {
    return IntervalSetOfFormula(type.formula);
}

ChordMatches IdentifyChords(std::span<const int> midiNotes) {
    ChordMatches found;
    IntervalSet pitchClasses = 0; // as intervals above C
    int lowest = kHighestNeckNote + 1;
    std::array<int, 12> lowestOf{};
    for (const int note : midiNotes) {
        if (note < kLowestNeckNote || note > kHighestNeckNote) {
            continue;
        }
        const auto pitchClass = static_cast<std::size_t>(note % 12);
        if ((pitchClasses & (1u << pitchClass)) == 0 || note < lowestOf[pitchClass]) {
            lowestOf[pitchClass] = note;
        }
        pitchClasses = static_cast<IntervalSet>(pitchClasses | (1u << pitchClass));
        lowest = std::min(lowest, note);
    }
    if (pitchClasses == 0) {
        return found;
    }
    found.bass = lowest % 12;
    found.twoPitchClasses = (pitchClasses & (pitchClasses - 1)) != 0;
    if (!found.twoPitchClasses) {
        return found;
    }

    const ReadingTable& table = Readings();
    const std::vector<const ChordType*>& vocabulary = Vocabulary();
    // The same notes as intervals above each root: the twelve bits rotated down by the root.
    std::array<unsigned, 12> above{};
    bool anyFullChord = false;
    for (int root = 0; root < 12; ++root) {
        const auto r = static_cast<std::size_t>(root);
        above[r] = ((static_cast<unsigned>(pitchClasses) >> root) | (pitchClasses << (12 - root))) &
                   0xFFFu;
        const std::size_t first = table.first[above[r]];
        anyFullChord = anyFullChord ||
                       ((pitchClasses & (1u << root)) != 0 && first < table.first[above[r] + 1] &&
                        table.readings[first].omitted == 0);
    }
    std::array<Rank, ChordMatches::kCapacity> ranks; // the first found.count are filled
    for (int root = 0; root < 12; ++root) {
        if ((pitchClasses & (1u << root)) == 0) {
            continue;
        }
        const unsigned rotated = above[static_cast<std::size_t>(root)];
        for (std::size_t r = table.first[rotated]; r < table.first[rotated + 1]; ++r) {
            if (found.count == ChordMatches::kCapacity) {
                break;
            }
            const Reading& reading = table.readings[r];
            // Notes that make a whole chord are not also read as a chord with a tone left out:
            // C-E-A is A minor over its C, not a C 6 without its 5th.
            if (anyFullChord && reading.omitted != 0) {
                break;
            }
            const Rank rank{root != found.bass, reading.omittedCount, reading.order,
                            lowestOf[static_cast<std::size_t>(root)]};
            // Insert in rank order; the lists are short.
            std::size_t at = found.count;
            while (at > 0 && rank < ranks[at - 1]) {
                ranks[at] = ranks[at - 1];
                found.items[at] = found.items[at - 1];
                --at;
            }
            ranks[at] = rank;
            found.items[at] = {root, reading.order, vocabulary[reading.order], reading.omitted};
            ++found.count;
        }
    }
    return found;
}

std::string_view DegreeAt(const ChordType& type, int semitones) {
    std::string_view rest = type.formula;
    while (!rest.empty()) {
        const std::size_t dash = rest.find('-');
        const std::string_view token = rest.substr(0, dash);
        if (SemitonesOfToken(token) == semitones) {
            return token;
        }
        if (dash == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(dash + 1);
    }
    return {};
}

std::string BassName(const ChordMatch& match, int bass) {
    return SpellDegree(ChordRootName(match), DegreeAt(*match.type, (bass - match.root + 12) % 12));
}

void WriteChordName(std::string& name, const ChordMatch& match, int bass) {
    name.assign(ChordRootName(match));
    name.append(" ");
    name.append(match.type->name);
    if (bass != match.root) {
        name.append("/");
        name.append(BassName(match, bass));
    }
}

} // namespace fretlore
