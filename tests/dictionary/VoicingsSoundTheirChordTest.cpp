#include "common/Text.h"
#include "dictionary/FingeringCode.h"
#include "dictionary/VariationList.h"
#include "dictionary/clsChordDictionary.h"
#include "theory/ChordTypes.h"
#include "theory/Notes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// What a guitarist hears from every voicing the dictionary shows: the notes of the chord it is
// named after, with its third, and in the open position the root under the first shape.
namespace fretlore {
namespace {

constexpr int kDim7 = 8;
constexpr int kAugmented = 34;

std::string Lookup(int family, int key, int type) {
    return clsChordDictionary().ChordCode(static_cast<std::uint8_t>(family),
                                          static_cast<std::uint8_t>(key),
                                          static_cast<std::uint8_t>(type));
}

std::vector<std::string> Voicings(int family, int key, int type) {
    return VariationList::Voicings(Lookup(family, key, type)).Codes();
}

int IntervalAboveKey(int midiNote, int key) {
    return (midiNote - key + 120) % 12;
}

// "x02212": the frets from string 6 to string 1, "x" for a silent string.
std::string FretsOf(const std::string& text) {
    std::string frets;
    for (const StringFingering& string : ReadFingeringCode(text).strings) {
        frets += string.Sounds() ? std::to_string(string.fret) : "x";
    }
    return frets;
}

struct OtherBass {
    int key;
    int type;
};

// First open shapes whose lowest note is not the root, each for a reason a guitarist accepts.
const OtherBass kOtherBassInFirstOpenShape[] = {
    // The key of C was fingered by hand and keeps its shapes: sus4 over the fourth, m6, m13 and
    // 6/9 over the sixth, b5 and 9b5 over the flat fifth, m9(M7) over the seventh, m11 and 11
    // over the flat seventh, and the rest over the open low E, their third.
    {0, 3},
    {0, 4},
    {0, 6},
    {0, 11},
    {0, 12},
    {0, 15},
    {0, 19},
    {0, 22},
    {0, 23},
    {0, 24},
    {0, 25},
    {0, 26},
    {0, 27},
    {0, 28},
    {0, 29},
    {0, 30},
    {0, 31},
    {0, 32},
    {0, 33},
    // F major's only open shape, x03211, is the one the default charts store.
    {5, 0},
    // With the root lowest, six-note chords need a root on string 6 (C# at fret 9, D# at 11,
    // B at 7); D 13b9 over the D at fret 5 of string 5 and D# 13 over the D# at fret 1 of
    // string 4 leave too few strings, or too wide a stretch, for their other tones.
    {1, 33},
    {2, 32},
    {3, 31},
    {3, 33},
    {11, 33},
};

bool MayHaveOtherBass(int key, int type) {
    if (type == kDim7 || type == kAugmented) {
        return true; // built of equal steps: any of its notes may lie lowest
    }
    return std::any_of(std::begin(kOtherBassInFirstOpenShape), std::end(kOtherBassInFirstOpenShape),
                       [&](const OtherBass& row) { return row.key == key && row.type == type; });
}

TEST(Voicings, EveryFamilySoundsOnlyTheChordsTonesWithItsThird) {
    for (int family = 0; family < kPositionFamilyCount; ++family) {
        for (int key = 0; key < 12; ++key) {
            for (int type = 0; type < kChordTypeCount; ++type) {
                const std::vector<std::string> tokens =
                    SplitText(std::string(ChordTypeByCode(type)->formula), "-");
                std::vector<int> tones;
                int third = -1;
                for (const std::string& token : tokens) {
                    tones.push_back(SemitonesOfToken(token));
                    if (token == "3" || token == "b3") {
                        third = SemitonesOfToken(token);
                    }
                }
                const std::vector<std::string> codes = Voicings(family, key, type);
                for (std::size_t v = 0; v < codes.size(); ++v) {
                    const std::string where =
                        std::string(PositionFamilyName(family)) + " key " + std::to_string(key) +
                        " " + std::string(ChordTypeByCode(type)->name) + " variation " +
                        std::to_string(v + 1) + ": " + codes[v];
                    const std::vector<int> notes = SoundingNotes(ReadFingeringCode(codes[v]));
                    ASSERT_FALSE(notes.empty()) << where;
                    std::vector<int> heard;
                    for (int note : notes) {
                        heard.push_back(IntervalAboveKey(note, key));
                        EXPECT_NE(std::find(tones.begin(), tones.end(), heard.back()), tones.end())
                            << where << " sounds a note outside " << ChordTypeByCode(type)->formula;
                    }
                    if (third >= 0) {
                        EXPECT_NE(std::find(heard.begin(), heard.end(), third), heard.end())
                            << where << " leaves out its third";
                    }
                    if (family == kOpenChords && v == 0 && !MayHaveOtherBass(key, type)) {
                        // The lowest note, which an open string may sound under a higher
                        // string's fret.
                        const int bass = *std::min_element(notes.begin(), notes.end());
                        EXPECT_EQ(IntervalAboveKey(bass, key), 0)
                            << where << " has no root in the bass";
                    }
                }
            }
        }
    }
}

// A diminished seventh repeats every three semitones, an augmented chord every four: keys that
// share the notes share the easiest open shape.
TEST(Voicings, KeysSharingTheNotesOfADim7OrAugmentedChordShareItsShape) {
    for (const auto& [type, step] : {std::pair{kDim7, 3}, std::pair{kAugmented, 4}}) {
        for (int key = 1; key < 12; ++key) {
            for (int other = key + step; other < 12; other += step) {
                const std::vector<std::string> mine = Voicings(kOpenChords, key, type);
                const std::vector<std::string> theirs = Voicings(kOpenChords, other, type);
                if (!mine.empty() && !theirs.empty()) {
                    EXPECT_EQ(FretsOf(mine.front()), FretsOf(theirs.front()))
                        << ChordTypeByCode(type)->name << " keys " << key << " and " << other;
                }
            }
        }
    }
}

struct BookShape {
    const char* key;
    int type;
    const char* frets;
};

// Open shapes that chord books print alike, for the keys whose voicings the program computed.
const BookShape kBookShapes[] = {
    {"D", 0, "xx0232"},  {"E", 0, "022100"},  {"G", 0, "320003"},  {"A", 0, "x02220"},
    {"A#", 0, "x13331"}, {"D", 1, "xx0231"},  {"E", 1, "022000"},  {"F#", 1, "244222"},
    {"A", 1, "x02210"},  {"B", 1, "x24432"},  {"D", 2, "xx0212"},  {"E", 2, "020100"},
    {"G", 2, "320001"},  {"A", 2, "x02020"},  {"B", 2, "x21202"},  {"D", 3, "xx0233"},
    {"E", 3, "022200"},  {"G", 3, "330013"},  {"A", 3, "x02230"},  {"B", 3, "x24452"},
    {"A", 4, "x02212"},  {"D", 4, "xx0201"},  {"E", 4, "022020"},  {"A", 5, "x02030"},
    {"E", 5, "020200"},  {"D", 5, "xx0213"},  {"G", 5, "330011"},  {"D", 8, "xx0101"},
    {"A", 8, "x01212"},  {"G#", 8, "xx0101"}, {"E", 8, "012020"},  {"E", 34, "032110"},
    {"A", 34, "x03221"}, {"D", 13, "xx0111"}, {"E", 26, "020102"}, {"A", 9, "x02420"},
    {"A", 12, "x02222"}, {"D", 12, "xx0202"}, {"E", 12, "022120"}, {"G", 12, "320000"},
    {"A", 18, "x02120"}, {"D", 18, "xx0222"}, {"E", 18, "021100"}, {"G", 18, "320002"},
    {"F", 18, "xx3210"}, {"A", 10, "x02010"}, {"D", 10, "xx0211"},
};

TEST(Voicings, TheFirstOpenShapeIsTheOneChordBooksPrint) {
    for (const BookShape& book : kBookShapes) {
        const int key = KeyCodeOf(book.key);
        const std::vector<std::string> codes = Voicings(kOpenChords, key, book.type);
        ASSERT_FALSE(codes.empty()) << book.key << " " << ChordTypeByCode(book.type)->name;
        EXPECT_EQ(FretsOf(codes.front()), book.frets)
            << book.key << " " << ChordTypeByCode(book.type)->name;
    }
}

} // namespace
} // namespace fretlore
