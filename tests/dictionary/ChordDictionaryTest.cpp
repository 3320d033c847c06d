/*
 * Pins what clsChordDictionary answers through ChordCode for each family, key and type: exact
 * lists for chosen cases, the voicings the default charts store, the hand-made key-of-C tables,
 * and format rules checked over every combination. An answer is a variation list: a count, then
 * '|' and one fingering code per variation, or "" when no chord exists. VariationList splits the
 * list and ReadFingeringCode parses each code. A fingering code holds twelve numbers, a fret and a
 * finger for each string from 6 down to 1, then optional ';' barre groups of fret, first string
 * and last string. For open chords the rule check BrokenOpenRule proves every voicing of keys C#
 * to B playable and built from the chord's tones.
 */
#include "common/Text.h"
#include "dictionary/ChordDataKeyC.h"
#include "dictionary/FingeringCode.h"
#include "dictionary/VariationList.h"
#include "dictionary/clsChordDictionary.h"
#include "theory/ChordTypes.h"
#include "theory/Notes.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fretlore {
namespace {

// Builds a fresh dictionary on each call and narrows the arguments to std::uint8_t, so values
// outside 0 to 255 would wrap before the lookup.
std::string Lookup(int family, int key, int type) {
    return clsChordDictionary().ChordCode(static_cast<std::uint8_t>(family),
                                          static_cast<std::uint8_t>(key),
                                          static_cast<std::uint8_t>(type));
}

// One expected answer: `what` labels a failure, and `list` is the whole variation list ChordCode
// must return, "" where no chord exists.
struct ExactAnswer {
    const char* what;
    int family;
    int key;
    int type;
    const char* list;
};

class ChordCodeAnswers : public testing::TestWithParam<ExactAnswer> {};

// The comparison is on the full string, so the count, the order of variations, every barre group
// and even a trailing empty barre group must match.
TEST_P(ChordCodeAnswers, AreExactlyTheListsOfTheRules) {
    const ExactAnswer& row = GetParam();
    EXPECT_EQ(Lookup(row.family, row.key, row.type), row.list) << row.what;
}

// Out-of-range family, key or type gives "", as does a type a family has no template for; the rows
// whose descriptions mention frets pin the order of the shapes.
const ExactAnswer kExactAnswers[] = {
    {"open C major", 0, 0, 0,
     "3|0,6,3,3,2,2,0,0,1,1,0,0|3,3,3,4,2,2,0,0,1,1,0,0|0,6,3,3,2,2,0,0,1,1,3,4"},
    {"open C minor does not exist", 0, 0, 1, ""},
    {"open D# m7b5 over its root, the ring finger across the top strings", 0, 3, 13,
     "1|0,6,0,6,1,1,2,3,2,7,2,3;2,3,1"},
    {"open D# 13b5b9 with the index barre from string 4 to 2", 0, 3, 33,
     "1|0,0,3,2,2,1,2,7,2,1,3,3;2,4,2"},
    {"moveable F major: the shapes at 12 move down, the one at 5 goes last", 1, 5, 0,
     "7|1,1,0,6,3,4,2,3,1,2,0,6|0,6,3,3,3,4,2,2,1,1,0,6|5,3,3,1,3,1,5,4,0,6,0,6;3,5,4|"
     "5,2,0,6,3,1,5,3,6,4,0,6|0,6,8,4,7,3,5,1,6,2,0,6|0,6,0,6,7,4,5,1,6,3,5,2|"
     "0,6,12,3,10,1,10,7,10,1,0,6;10,4,2"},
    {"moveable A dim7 keeps its third shape low and third", 1, 9, 8,
     "5|2,2,0,6,1,1,2,3,1,1,0,6;1,4,2|0,6,6,2,7,3,5,1,7,4,0,6|5,2,0,6,4,1,5,3,4,1,5,4;4,4,2|"
     "8,2,9,4,7,1,8,3,0,6,0,6|0,6,9,1,10,2,0,6,10,3,11,4"},
    {"moveable G# dim7: the shape at 4 reaches 12 and goes last", 1, 8, 8,
     "5|0,6,5,2,6,3,4,1,6,4,0,6|7,2,0,6,6,1,7,3,6,1,7,4;6,4,2|7,2,8,4,6,1,7,3,0,6,0,6|"
     "0,6,8,1,9,2,0,6,9,3,10,4|13,2,0,6,12,1,13,3,12,1,0,6;12,4,2"},
    {"root 6 F 7#5b9 anchors at 11", 2, 5, 23, "1|13,3,12,2,11,1,11,7,14,4,11,1;11,4,1"},
    {"root 6 F# 7#5b9 anchors at 12", 2, 6, 23, "1|14,3,13,2,12,1,12,7,15,4,12,1;12,4,1"},
    {"root 5 C# maj9 anchors at 4", 3, 1, 24, "1|1,1,4,4,1,7,1,7,1,7,1,1;1,6,1"},
    {"root 5 A# dim7 goes up to 13", 3, 10, 8, "1|12,1,13,2,14,3,12,7,14,4,12,1;12,6,1"},
    {"root 5 keeps the trailing empty barre group", 3, 2, 0,
     "1|0,6,5,1,7,3,7,7,7,3,5,1;5,5,1;7,4,2;"},
    {"root 6 b5 has no template", 2, 0, 6, ""},
    {"root 5 augmented has no template", 3, 0, 34, ""},
    {"family 4", 4, 0, 0, ""},
    {"key 12", 0, 12, 0, ""},
    {"type 35", 0, 0, 35, ""},
    {"key 255 in a computed family", 1, 255, 0, ""},
};

INSTANTIATE_TEST_SUITE_P(Rules, ChordCodeAnswers, testing::ValuesIn(kExactAnswers));

// The default charts were written from the dictionary: each of their chord items is one
// variation of one family. Where the dictionary has since mended a shape that sounded a note
// outside its chord, the chart keeps the shape it stores and the dictionary answers the mended
// one.
struct ChartItem {
    // Letter naming the chart item in failure messages.
    char ref;
    int family;
    int key;
    int type;
    // One-based index into the variation list of this family, key and type.
    int variation;
    // The fingering code the chart stores.
    const char* code;
    // The shape the dictionary answers instead when it differs; null means the stored code is
    // expected unchanged.
    const char* mended = nullptr;
};

TEST(ChordDictionary, AnswersTheVoicingsTheDefaultChartsStore) {
    const ChartItem items[] = {
        {'A', 1, 5, 0, 1, "1,1,0,6,3,4,2,3,1,2,0,6"},
        {'B', 1, 5, 1, 1, "4,4,0,6,3,3,1,1,1,7,1,1;1,3,1"},
        {'C', 0, 0, 0, 1, "0,6,3,3,2,2,0,0,1,1,0,0"},
        {'D', 0, 9, 1, 1, "0,6,0,0,2,2,2,3,1,1,0,0"},
        {'E', 0, 2, 0, 1, "0,6,0,6,0,0,2,1,3,3,2,2"},
        {'F', 0, 5, 0, 1, "0,6,0,0,3,3,2,2,1,1,1,1"},
        {'G', 0, 4, 0, 1, "0,0,2,2,2,3,1,1,0,0,0,0"},
        {'H', 2, 11, 1, 1, "7,1,9,3,9,4,7,7,7,7,7,1;7,6,1"},
        {'I', 2, 6, 0, 1, "2,1,4,3,4,4,3,2,2,7,2,1;2,6,1"},
        {'J', 0, 9, 0, 1, "0,6,0,0,2,1,2,2,2,3,0,0"},
        {'K', 0, 7, 0, 1, "3,2,2,1,0,0,0,0,0,0,3,3"},
        {'L', 2, 9, 31, 2, "5,1,7,3,5,7,6,2,7,4,7,4;5,6,1;7,2,1;"},
        {'M', 2, 9, 31, 1, "5,1,7,3,5,7,6,2,7,4,5,1;5,6,1"},
        {'N', 1, 2, 26, 3, "0,6,5,2,4,1,5,3,5,7,5,3;5,3,1"},
        {'O', 1, 2, 31, 1, "5,2,0,6,4,1,5,3,5,3,7,4;5,3,2"},
        // A 11: string 3 moves up from C#, the third an eleventh chord leaves out, to D.
        {'P', 2, 9, 30, 1, "5,1,5,7,5,7,6,2,5,1,7,3;5,6,2", "5,1,5,7,5,7,7,3,5,1,7,4;5,6,2"},
        {'Q', 2, 9, 26, 1, "5,1,7,3,5,7,6,2,5,1,7,4;5,6,2"},
        {'R', 1, 4, 26, 3, "0,6,5,2,6,3,4,1,7,4,0,6"},
        {'S', 1, 4, 26, 4, "0,6,7,2,6,1,7,3,7,7,7,3;7,3,1"},
        {'T', 1, 2, 26, 4, "8,2,0,6,7,1,9,4,7,1,0,6;7,4,2"},
        {'U', 1, 9, 26, 3, "0,6,4,1,5,3,4,2,5,4,0,6"},
        {'V', 1, 4, 2, 3, "0,6,7,3,6,2,7,4,5,1,0,6"},
        {'W', 2, 9, 0, 1, "5,1,7,3,7,4,6,2,5,7,5,1;5,6,1"},
        {'X', 3, 2, 0, 1, "0,6,5,1,7,3,7,7,7,3,5,1;5,5,1;7,4,2;"},
    };
    for (const ChartItem& item : items) {
        const std::vector<std::string> codes =
            VariationList::Voicings(Lookup(item.family, item.key, item.type)).Codes();
        // ASSERT ends the test before indexing past the end when the answer has fewer variations
        // than the chart needs.
        ASSERT_GE(codes.size(), static_cast<std::size_t>(item.variation)) << item.ref;
        // Variation 1 is codes[0].
        EXPECT_EQ(codes[static_cast<std::size_t>(item.variation - 1)],
                  item.mended != nullptr ? item.mended : item.code)
            << "chart item " << item.ref;
    }
}

// For key C, each of the kChordTypeCount types in each of the four families must match the kKeyC
// tables character for character.
TEST(ChordDictionary, KeyOfCIsTheHandMadeDataUnchanged) {
    for (int type = 0; type < kChordTypeCount; ++type) {
        const auto t = static_cast<std::size_t>(type);
        EXPECT_EQ(Lookup(kOpenChords, 0, type), kKeyCOpenChords[t]) << type;
        EXPECT_EQ(Lookup(kMoveable, 0, type), kKeyCMoveable[t]) << type;
        EXPECT_EQ(Lookup(kRoot6BarChords, 0, type), kKeyCRoot6[t]) << type;
        EXPECT_EQ(Lookup(kRoot5BarChords, 0, type), kKeyCRoot5[t]) << type;
    }
}

// Families are named by index; anything outside 0 to 3 gives "".
TEST(ChordDictionary, NamesTheFourFamilies) {
    EXPECT_EQ(PositionFamilyName(0), "Open Chords");
    EXPECT_EQ(PositionFamilyName(1), "Moveable");
    EXPECT_EQ(PositionFamilyName(2), "Root 6 Bar Chords");
    EXPECT_EQ(PositionFamilyName(3), "Root 5 Bar Chords");
    EXPECT_EQ(PositionFamilyName(4), "");
    EXPECT_EQ(PositionFamilyName(-1), "");
}

// Lowest fret among the strings that sound; 99 when none sounds, which the moveable check's upper
// bound of 12 then rejects.
int LowestFret(const FingeringCode& code) {
    int lowest = 99;
    for (const StringFingering& string : code.strings) {
        if (string.Sounds()) {
            lowest = std::min(lowest, string.fret);
        }
    }
    return lowest;
}

// Over every key, type and family: what every reader of a voicing list relies on.
TEST(ChordDictionary, EveryAnswerIsAWellFormedVoicingList) {
    // Root 5 maj7 in A reaches fret 16 with its top string, like the moveable shapes.
    const int highestFretOfFamily[] = {6, 16, 15, 16};
    for (int family = 0; family < kPositionFamilyCount; ++family) {
        int highestSeen = 0;
        for (int key = 0; key < 12; ++key) {
            for (int type = 0; type < kChordTypeCount; ++type) {
                const std::string list = Lookup(family, key, type);
                const std::string where = std::string(PositionFamilyName(family)) + " key " +
                                          std::to_string(key) + " type " + std::to_string(type);
                if (list.empty()) {
                    continue;
                }
                const std::vector<std::string> codes = VariationList::Voicings(list).Codes();
                int count = 0;
                // The count before the first '|' must parse, match the number of codes and lie
                // between one and seven.
                ASSERT_TRUE(ParseInt(list.substr(0, list.find('|')), count)) << where;
                EXPECT_EQ(count, static_cast<int>(codes.size())) << where;
                EXPECT_GE(count, 1) << where;
                EXPECT_LE(count, 7) << where;
                std::vector<int> bases;
                for (const std::string& text : codes) {
                    // Twelve comma fields before the first ';' give a fret and a finger for all
                    // six strings.
                    EXPECT_EQ(SplitText(text.substr(0, text.find(';')), ",").size(), 12u)
                        << where << ": " << text;
                    // At most four ';' parts: the strings plus up to three barre groups, a
                    // trailing empty group included.
                    EXPECT_LE(SplitText(text, ";").size(), 4u) << where << ": " << text;
                    // Dictionary codes carry no '$' root suffix.
                    EXPECT_EQ(text.find('$'), std::string::npos) << where;
                    const FingeringCode code = ReadFingeringCode(text);
                    EXPECT_TRUE(code.wellFormed) << where << ": " << text;
                    for (const StringFingering& string : code.strings) {
                        EXPECT_LE(string.fret, highestFretOfFamily[family])
                            << where << ": " << text;
                        EXPECT_GE(string.fret, 0) << where << ": " << text;
                        highestSeen = std::max(highestSeen, string.fret);
                        // Outside the open family only muted strings may sit at fret 0, so every
                        // string that is played is fretted.
                        if (family != kOpenChords && string.finger != kFingerMuted) {
                            EXPECT_GE(string.fret, 1) << where << ": open string in " << text;
                        }
                    }
                    bases.push_back(LowestFret(code));
                }
                // Moveable base frets, the lowest sounding fret of each shape, must lie from 1 to
                // 12 and ascend; A dim7 (key 9, type 8) is exempt because its third shape stays
                // low, as kExactAnswers pins.
                if (family == kMoveable) {
                    for (int base : bases) {
                        EXPECT_GE(base, 1) << where;
                        EXPECT_LE(base, 12) << where;
                    }
                    if (!(key == 9 && type == 8)) {
                        EXPECT_TRUE(std::is_sorted(bases.begin(), bases.end())) << where;
                    }
                }
            }
        }
        // Each family must reach its bound, so the table cannot drift above what the answers use.
        EXPECT_EQ(highestSeen, highestFretOfFamily[family]) << PositionFamilyName(family);
    }
}

// How many variations the open table shows for each type, keys C to B (0 where none).
constexpr int kOpenCounts[kChordTypeCount][12] = {
    {3, 0, 1, 0, 2, 1, 0, 3, 0, 3, 1, 0}, // Major
    {0, 1, 1, 0, 2, 0, 1, 1, 0, 2, 0, 1}, // Minor
    {2, 0, 1, 0, 5, 1, 1, 2, 0, 2, 0, 1}, // 7
    {2, 0, 3, 0, 2, 0, 0, 2, 0, 2, 0, 2}, // sus4
    {2, 2, 2, 0, 2, 1, 1, 2, 1, 1, 0, 1}, // m6
    {0, 0, 2, 0, 2, 0, 1, 2, 0, 4, 0, 3}, // 7sus
    {1, 1, 1, 1, 0, 1, 0, 0, 0, 1, 1, 0}, // b5
    {0, 0, 1, 0, 1, 1, 1, 2, 1, 2, 1, 1}, // m6/9
    {1, 0, 1, 1, 1, 1, 1, 0, 1, 1, 0, 1}, // dim7
    {4, 0, 2, 0, 1, 1, 0, 1, 0, 2, 1, 0}, // add9
    {0, 1, 1, 0, 3, 0, 2, 0, 1, 3, 0, 2}, // m7
    {1, 0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1}, // 7#5
    {4, 0, 1, 0, 1, 2, 1, 1, 0, 2, 0, 1}, // 6
    {0, 2, 1, 1, 1, 1, 3, 0, 1, 2, 1, 1}, // m7b5
    {0, 0, 1, 1, 0, 1, 0, 0, 1, 1, 0, 1}, // 7b5
    {2, 2, 1, 1, 1, 1, 0, 2, 0, 2, 1, 1}, // 6/9
    {0, 1, 2, 0, 2, 0, 2, 1, 1, 3, 0, 1}, // m9
    {0, 1, 1, 1, 1, 1, 1, 1, 0, 2, 1, 0}, // 7#9
    {3, 0, 1, 0, 1, 2, 0, 1, 0, 3, 0, 1}, // maj7
    {1, 1, 2, 0, 1, 0, 1, 1, 1, 1, 0, 2}, // m9(M7)
    {2, 1, 1, 1, 1, 1, 0, 1, 1, 2, 1, 0}, // 7b9
    {1, 1, 1, 1, 1, 0, 1, 1, 1, 2, 1, 1}, // m(M7)
    {1, 1, 1, 0, 1, 0, 1, 1, 0, 4, 0, 2}, // m11
    {1, 1, 0, 1, 1, 1, 2, 1, 1, 1, 1, 1}, // 7#5b9
    {3, 0, 1, 0, 1, 2, 0, 3, 0, 1, 2, 0}, // maj9
    {2, 1, 2, 0, 1, 0, 1, 1, 0, 1, 0, 1}, // m13
    {2, 1, 3, 1, 2, 3, 0, 2, 0, 2, 1, 0}, // 9
    {1, 1, 0, 1, 1, 1, 0, 1, 0, 1, 1, 1}, // 9#5
    {1, 1, 0, 1, 0, 1, 0, 0, 2, 1, 1, 1}, // 9b5
    {1, 1, 1, 1, 1, 1, 0, 2, 1, 1, 1, 0}, // 9#11
    {2, 0, 3, 0, 3, 1, 1, 3, 0, 2, 0, 1}, // 11
    {3, 0, 3, 1, 2, 1, 1, 3, 0, 1, 1, 1}, // 13
    {1, 1, 1, 0, 1, 2, 2, 1, 0, 1, 1, 1}, // 13b9
    {1, 1, 0, 1, 1, 0, 0, 1, 1, 1, 2, 1}, // 13b5b9
    {1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0}, // +
};

// All twelve keys are checked against the table, but the totals skip key C, whose lists are the
// hand-made data: keys C# to B must give 267 non-empty lists holding 364 codes.
TEST(OpenChords, EachKeyShowsTheCountsOfTheTable) {
    int lists = 0;
    int codes = 0;
    for (int key = 0; key < 12; ++key) {
        for (int type = 0; type < kChordTypeCount; ++type) {
            const std::string list = Lookup(kOpenChords, key, type);
            const int expected = kOpenCounts[type][key];
            EXPECT_EQ(static_cast<int>(VariationList::Voicings(list).Codes().size()), expected)
                << "key " << key << " type " << type;
            // A type without variations must answer the empty string.
            if (expected == 0) {
                EXPECT_EQ(list, "") << "key " << key << " type " << type;
            }
            if (key != 0 && expected > 0) {
                ++lists;
                codes += expected;
            }
        }
    }
    EXPECT_EQ(lists, 267);
    EXPECT_EQ(codes, 364);
}

// The tones of a chord as semitones above its root, with those a voicing may leave out.
struct ChordTones {
    // Semitones above the root that a voicing must sound.
    std::vector<int> required;
    // Every semitone the formula names; a sounding note outside these breaks the chord.
    std::vector<int> allowed;
};

// Splits the type's formula on '-' and turns each token into semitones; a 5 is always optional,
// the 1 too once the formula has five or more tokens, and a 9 when the top token is 11 or 13. So
// for a five-token formula ending in 9, only its 1 and 5 may be left out. Expects ChordTypeByCode
// to find the type, since it dereferences the result.
ChordTones TonesOf(int type) {
    const std::vector<std::string> tokens =
        SplitText(std::string(ChordTypeByCode(type)->formula), "-");
    const bool topIsEleventhOrThirteenth = tokens.back() == "11" || tokens.back() == "13";
    ChordTones tones;
    for (const std::string& token : tokens) {
        const int semitones = SemitonesOfToken(token);
        tones.allowed.push_back(semitones);
        const bool optional = token == "5" || (token == "1" && tokens.size() >= 5) ||
                              (token == "9" && topIsEleventhOrThirteenth);
        if (!optional) {
            tones.required.push_back(semitones);
        }
    }
    return tones;
}

bool Contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Everything that makes a fingering code a playable open chord of `type` in `key`; returns the
// first broken rule, or "" when the voicing holds them all.
std::string BrokenOpenRule(const std::string& text, int key, int type) {
    // The checks run in a fixed order and the first failure wins: per-string checks, finger order,
    // string count, span, missing tones, then barres.
    const FingeringCode code = ReadFingeringCode(text);
    if (!code.wellFormed) {
        return "not well formed";
    }
    const ChordTones tones = TonesOf(type);
    // Finger 5 is never valid; 6 marks a muted string and 7 a string under a barre, beside open 0
    // and fingers 1 to 4.
    const std::array<int, 7> fingers = {0, 1, 2, 3, 4, 6, 7};
    int sounding = 0;
    // Start values let the first fretted string set both ends; open strings stay out of the span.
    int lowestFretted = 99;
    int highestFretted = 0;
    // Fret held by each of fingers 1 to 4, indexed by finger number; 0 means the finger is not yet
    // used, and slot 0 stays unused.
    std::array<int, 5> fretOfFinger = {0, 0, 0, 0, 0};
    for (int index = 0; index < kStringCount; ++index) {
        const StringFingering& string = code.strings[static_cast<std::size_t>(index)];
        if (std::find(fingers.begin(), fingers.end(), string.finger) == fingers.end()) {
            return "finger " + std::to_string(string.finger);
        }
        // Open chords stay within frets 0 to 6.
        if (string.fret < 0 || string.fret > 6) {
            return "fret " + std::to_string(string.fret);
        }
        const bool fretless = string.finger == kFingerOpen || string.finger == kFingerMuted;
        // Open and muted strings must sit at fret 0, and every fretted or barred string above it.
        if (fretless != (string.fret == 0)) {
            return "finger " + std::to_string(string.finger) + " at fret " +
                   std::to_string(string.fret);
        }
        if (string.finger == kFingerMuted) {
            continue;
        }
        ++sounding;
        if (string.fret > 0) {
            lowestFretted = std::min(lowestFretted, string.fret);
            highestFretted = std::max(highestFretted, string.fret);
        }
        // A finger may hold several strings only at one fret, as when it lies flat across them.
        if (string.finger >= 1 && string.finger <= 4) {
            int& fret = fretOfFinger[static_cast<std::size_t>(string.finger)];
            if (fret != 0 && fret != string.fret) {
                return "finger " + std::to_string(string.finger) + " on two frets";
            }
            fret = string.fret;
        }
        // Adding 120 before the modulo keeps the result from 0 to 11 when the sum is negative: an
        // open-string note of 2 at fret 0 in key 9 gives (2 + 0 - 9 + 120) % 12 = 5.
        const int interval =
            (kOpenStringNotes[static_cast<std::size_t>(index)] + string.fret - key + 120) % 12;
        if (!Contains(tones.allowed, interval)) {
            return "a note outside the chord";
        }
    }
    // Fingers must climb the neck in order: finger 1 at fret 3 with finger 2 at fret 2 is
    // rejected.
    for (int low = 1; low <= 4; ++low) {
        for (int high = low + 1; high <= 4; ++high) {
            const int lowFret = fretOfFinger[static_cast<std::size_t>(low)];
            const int highFret = fretOfFinger[static_cast<std::size_t>(high)];
            if (lowFret != 0 && highFret != 0 && lowFret > highFret) {
                return "finger " + std::to_string(low) + " above finger " + std::to_string(high);
            }
        }
    }
    if (sounding < 4) {
        return "fewer than four strings";
    }
    // A shape may span four frets: in the A major case below, fretted strings at 2 and 6 give 6 -
    // 2 = 4, over the limit of 3.
    if (highestFretted - lowestFretted > 3 && highestFretted > 0) {
        return "a stretch over more than four frets";
    }
    // Notes are compared by pitch class against the key, so a required tone may sound on any
    // string and in any octave.
    const std::vector<int> soundingNotes = SoundingNotes(code);
    for (int required : tones.required) {
        bool sounds = false;
        for (int note : soundingNotes) {
            sounds = sounds || (note - key + 120) % 12 == required;
        }
        if (!sounds) {
            return "a missing chord tone";
        }
    }
    // Barres lie at the fret of the strings they hold, thicker string first, over no open
    // string; a string marked 7 lies under one.
    for (const Barre& barre : code.barres) {
        // fromString is the thicker, higher-numbered string, so it must exceed toString, and both
        // must lie on strings 1 to 6.
        if (barre.fromString <= barre.toString || barre.fromString > 6 || barre.toString < 1) {
            return "a barre the wrong way round";
        }
        if (code.String(barre.fromString).fret != barre.fret ||
            code.String(barre.toString).fret != barre.fret) {
            return "a barre off the fret of its end strings";
        }
        for (int s = barre.toString; s <= barre.fromString; ++s) {
            if (code.String(s).finger == kFingerOpen) {
                return "a barre over an open string";
            }
        }
    }
    // A string marked 7 must lie strictly inside a barre at its own fret, not on either end
    // string.
    for (int s = 1; s <= kStringCount; ++s) {
        if (code.String(s).finger != kFingerBarre) {
            continue;
        }
        const bool held = std::any_of(code.barres.begin(), code.barres.end(), [&](const Barre& b) {
            return b.fret == code.String(s).fret && b.toString < s && s < b.fromString;
        });
        if (!held) {
            return "string " + std::to_string(s) + " marked 7 under no barre";
        }
    }
    return "";
}

TEST(OpenChords, TheRuleCheckCatchesUnplayableVoicings) {
    struct Case {
        const char* code;
        const char* broken;
    };
    // D major (key 2, type 0) unless noted.
    const Case cases[] = {
        {"0,6,0,6,0,0,2,1,3,3,2,2", ""},
        {"0,6,0,6,0,0,2,1,3,3,2,5", "finger 5"},
        {"0,6,0,6,0,0,7,1,3,3,2,2", "fret 7"},
        {"0,6,0,6,0,0,2,1,3,1,2,2", "finger 1 on two frets"},
        {"0,6,0,6,0,0,2,3,3,1,2,2", "finger 1 above finger 2"},
        {"0,6,0,6,0,0,2,1,3,3,0,6", "fewer than four strings"},
        {"0,6,0,6,0,0,2,1,3,3,3,4", "a note outside the chord"},
        {"0,6,0,6,0,0,2,1,3,3,2,7", "string 1 marked 7 under no barre"},
        {"0,6,0,6,0,0,2,1,3,3,2,2;3,3,1", "a barre off the fret of its end strings"},
        {"0,6,0,6,0,0,2,1,3,3,2,2;2,1,3", "a barre the wrong way round"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BrokenOpenRule(c.code, 2, 0), c.broken) << c.code;
    }
    // A major reaching from fret 2 to fret 6.
    EXPECT_EQ(BrokenOpenRule("0,6,0,0,2,1,6,4,2,2,0,0", 9, 0),
              "a stretch over more than four frets");
    // D minor without its F.
    EXPECT_EQ(BrokenOpenRule("0,6,0,0,0,0,2,1,3,3,5,4", 2, 1), "a missing chord tone");
    // G major with the index finger laid over the open D string.
    EXPECT_EQ(BrokenOpenRule("3,1,5,3,0,0,4,2,3,1,3,1;3,6,1", 7, 0), "a barre over an open string");
    // The fifth may go from a triad, the root too from a ninth, but not the ninth: C# 9 over
    // E and B alone (x41101 without its D#) is no C# 9.
    EXPECT_EQ(BrokenOpenRule("0,6,4,4,1,1,1,1,0,0,1,2", 1, 26), "");
    EXPECT_EQ(BrokenOpenRule("0,6,4,4,0,6,1,1,0,0,1,2", 1, 26), "a missing chord tone");
}

// Key C is left out because its voicings are the hand-made data the key-of-C test compares.
TEST(OpenChords, EveryVoicingOfTheElevenKeysIsAPlayableOpenChord) {
    for (int key = 1; key < 12; ++key) {
        for (int type = 0; type < kChordTypeCount; ++type) {
            const std::vector<std::string> codes =
                VariationList::Voicings(Lookup(kOpenChords, key, type)).Codes();
            std::vector<std::string> shapes;
            for (const std::string& code : codes) {
                EXPECT_EQ(BrokenOpenRule(code, key, type), "")
                    << "key " << key << " type " << type << ": " << code;
                // Fret signature with fingers ignored: a sounding string gives its fret, a silent
                // one 'x', so two variations differing only in fingering count as equal.
                std::string frets;
                for (const StringFingering& string : ReadFingeringCode(code).strings) {
                    frets += string.Sounds() ? std::to_string(string.fret) + "," : "x,";
                }
                shapes.push_back(frets);
            }
            // Sorting puts equal signatures side by side, so adjacent_find finds any duplicate.
            std::sort(shapes.begin(), shapes.end());
            EXPECT_EQ(std::adjacent_find(shapes.begin(), shapes.end()), shapes.end())
                << "two equal variations, key " << key << " type " << type;
        }
    }
}

} // namespace
} // namespace fretlore
