/*
 * Tests clsScaleDictionary, which turns a scale name and the dash-separated notes of a key into a
 * variation list of pattern codes, one per fretboard position, and reports a count through its
 * reference argument. GetScale is called on the same dictionary after ScaleCode to fetch one
 * position by number. The tests pin the order and base frets of positions, open strings at the
 * nut, routing of flat roots and of scales that share notes, and the empty positions given for
 * unknown scales or notes that don't fit.
 */
#include "dictionary/PatternCode.h"
#include "dictionary/ScaleRouting.h"
#include "dictionary/VariationList.h"
#include "dictionary/clsScaleDictionary.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace fretlore {
namespace {

// Fifth position of C major, starting on string 6 at fret 8; entries run from string 6 to string
// 1.
constexpr const char* kCMajorPosition5 =
    "6,8,1|6,10,2|6,12,4|5,8,1|5,10,2|5,12,4|4,9,1|4,10,2|4,12,4|3,9,1|3,10,2|3,12,4|2,10,1|"
    "2,12,3|2,13,4|1,10,1|1,12,3|1,13,4";

// Uses a fresh dictionary per call; the count starts at -1 so a test can see that ScaleCode set
// it.
std::vector<std::string> Positions(std::string_view scale, std::string_view notes,
                                   int* count = nullptr) {
    clsScaleDictionary dictionary;
    int variationCount = -1;
    const std::string list = dictionary.ScaleCode(scale, notes, variationCount);
    if (count != nullptr) {
        *count = variationCount;
    }
    return VariationList::Patterns(list).Codes();
}

// Lowest fret in a pattern, 99 when it has no notes.
int LowestFret(const std::string& pattern) {
    const PatternCode code = ReadPatternCode(pattern);
    int lowest = 99;
    for (const ScaleNote& note : code.notes) {
        lowest = std::min(lowest, note.fret);
    }
    return lowest;
}

// Strings that have a note at fret 0, in pattern order.
std::vector<int> OpenStrings(const std::string& pattern) {
    std::vector<int> strings;
    for (const ScaleNote& note : ReadPatternCode(pattern).notes) {
        if (note.fret == 0) {
            strings.push_back(note.string);
        }
    }
    return strings;
}

TEST(ScaleDictionary, CMajorClimbsTheNeckThroughShapes4To3) {
    clsScaleDictionary dictionary;
    int count = 0;
    // Seven notes give seven positions and a count of 6.
    const std::string list = dictionary.ScaleCode("Major", "C-D-E-F-G-A-B", count);
    EXPECT_EQ(count, 6);
    // The list starts with "||" but does not end with it.
    EXPECT_EQ(list.substr(0, 2), "||");
    EXPECT_NE(list.substr(list.size() - 2), "||");
    const std::vector<std::string> positions = VariationList::Patterns(list).Codes();
    ASSERT_EQ(positions.size(), 7u);
    EXPECT_EQ(positions[4], kCMajorPosition5);
    // Fetching position 5 from the same dictionary gives the same code as the split list.
    EXPECT_EQ(dictionary.GetScale(5, 6), kCMajorPosition5);
    // Shapes 4, 5, 6, 7, 1, 2, 3 at base frets 1, 3, 5, 7, 8, 10, 12: each starts on its base.
    const int bases[] = {1, 3, 5, 7, 8, 10, 12};
    for (std::size_t i = 0; i < positions.size(); ++i) {
        EXPECT_EQ(ReadPatternCode(positions[i]).notes.front().fret, bases[i]) << i + 1;
    }
}

TEST(ScaleDictionary, OpenPositionsUseTheirVariantsAtTheNut) {
    // E major starts its first position at the nut, with open strings fingered 0.
    EXPECT_EQ(Positions("Major", "E-F#-G#-A-B-C#-D#")[0].substr(0, 24), "6,0,0|6,2,2|6,4,4|5,0,0|");
    EXPECT_EQ(Positions("Pentatonic Minor", "E-G-A-B-D")[0],
              "6,0,0|6,3,3|5,0,0|5,2,2|4,0,0|4,2,2|3,0,0|3,2,2|2,0,0|2,3,3|1,0,0|1,3,3");
    // F major blues starts at fret 1 on string 6 yet plays strings 5, 4 and 3 open.
    const std::string fMajorBlues = Positions("Major Blues", "F-G-G#-A-C-D")[0];
    EXPECT_EQ(fMajorBlues.substr(0, 6), "6,1,1|");
    EXPECT_EQ(OpenStrings(fMajorBlues), (std::vector<int>{5, 4, 3}));
}

// The seventh C# major position stays at frets 13 to 18 instead of moving down to the nut.
TEST(ScaleDictionary, CSharpMajorEndsHighUpTheNeckNotAtTheNut) {
    const std::vector<std::string> positions = Positions("Major", "C#-D#-F-F#-G#-A#-C");
    ASSERT_EQ(positions.size(), 7u);
    EXPECT_EQ(LowestFret(positions[6]), 13);
    EXPECT_EQ(ReadPatternCode(positions[6]).notes.back().fret, 18);
}

// PlaceShape with these arguments picks shape 2, so the positions run from fret 2 up to fret 12
// and none uses an open string.
TEST(ScaleDictionary, EMajorPentatonicHasNoOpenPosition) {
    const std::vector<std::string> positions = Positions("Pentatonic Major", "E-F#-G#-B-C#");
    ASSERT_EQ(positions.size(), 5u);
    EXPECT_EQ(PlaceShape(ScaleRouting::PentatonicMajor, 0, 1).shape, 2);
    EXPECT_EQ(ReadPatternCode(positions[0]).notes.front().fret, 2);
    EXPECT_EQ(ReadPatternCode(positions[4]).notes.front().fret, 12);
    for (const std::string& position : positions) {
        EXPECT_TRUE(OpenStrings(position).empty()) << position;
    }
}

TEST(ScaleDictionary, SixNoteScalesHaveFivePositions) {
    int count = 0;
    // Six-note scales give five positions and a count of 5.
    EXPECT_EQ(Positions("Blues", "A-C-D-D#-E-G", &count).size(), 5u);
    EXPECT_EQ(count, 5);
    clsScaleDictionary dictionary;
    const std::string list = dictionary.ScaleCode("Major Blues", "C-D-D#-E-G-A", count);
    EXPECT_EQ(VariationList::Patterns(list).Codes().size(), 5u);
    EXPECT_NE(list.substr(list.size() - 2), "||");
    // Position 6 does not exist for a five-position scale.
    EXPECT_EQ(dictionary.GetScale(6, 5), "");
}

TEST(ScaleDictionary, ABluesStartsAndEndsOnShape4) {
    // The last position repeats the first twelve frets higher, string for string.
    const std::vector<std::string> positions = Positions("Blues", "A-C-D-D#-E-G");
    ASSERT_EQ(positions.size(), 5u);
    const PatternCode open = ReadPatternCode(positions[0]);
    const PatternCode octave = ReadPatternCode(positions[4]);
    EXPECT_EQ(LowestFret(positions[0]), 0);
    ASSERT_EQ(open.notes.size(), octave.notes.size());
    for (std::size_t i = 0; i < open.notes.size(); ++i) {
        EXPECT_EQ(octave.notes[i].string, open.notes[i].string);
        EXPECT_EQ(octave.notes[i].fret, open.notes[i].fret + 12);
    }
}

TEST(ScaleDictionary, FlatRootsRouteLikeTheirSharps) {
    // Flat spellings give exactly the positions of their sharp equivalents.
    EXPECT_EQ(Positions("Major", "Db-Eb-F-Gb-Ab-Bb-C"), Positions("Major", "C#-D#-F-F#-G#-A#-C"));
    EXPECT_EQ(Positions("Pentatonic Minor", "Gb-A-B-Db-E"),
              Positions("Pentatonic Minor", "F#-A-B-C#-E"));
}

TEST(ScaleDictionary, ScalesWithTheSameNotesShareTheirFingerings) {
    // Scales with the same notes share their positions.
    EXPECT_EQ(Positions("Gagaku (Ryo)", "G-A-B-D-E"), Positions("Pentatonic Major", "G-A-B-D-E"));
    EXPECT_EQ(Positions("Zokugaku", "D-F-G-A-C"), Positions("Pentatonic Minor", "D-F-G-A-C"));
}

TEST(ScaleDictionary, UnknownScalesAndNoteCountsGiveEmptyPositions) {
    struct Case {
        const char* scale;
        const char* notes;
        std::size_t positions;
        int count;
    };
    // Each row gives the number of empty positions and the count: a wrong-case or unknown name, or
    // notes that don't fit, yields only empty strings, and no notes at all yields one.
    const Case cases[] = {
        {"major", "C-D-E-F-G-A-B", 7, 6},
        {"Nonexistent", "A-C-D-D#-E-G", 5, 5},
        {"Major", "C-D-E", 3, 2},
        {"Major", "C-D-E-G-A", 5, 4}, // notes that do not fit the scale
        {"Pentatonic Minor", "C-D#-F-G-A#-C-D", 7, 6},
        {"Major", "", 1, 0},
    };
    for (const Case& c : cases) {
        int count = -1;
        const std::vector<std::string> positions = Positions(c.scale, c.notes, &count);
        EXPECT_EQ(positions, std::vector<std::string>(c.positions)) << c.scale << " " << c.notes;
        EXPECT_EQ(count, c.count) << c.scale << " " << c.notes;
    }
    clsScaleDictionary dictionary;
    int count = 0;
    // Seven empty positions give a list of fourteen '|' and nothing else.
    EXPECT_EQ(dictionary.ScaleCode("Nonexistent", "C-D-E-F-G-A-B", count), "||||||||||||||");
}

TEST(ScaleDictionary, AnUnknownRootIsPlayedAsE) {
    // An unknown root name, here H, is played as E.
    EXPECT_EQ(Positions("Pentatonic Minor", "H-G-A-B-D"),
              Positions("Pentatonic Minor", "E-G-A-B-D"));
}

TEST(ScaleDictionary, PositionsOutsideTheScaleAreEmpty) {
    clsScaleDictionary dictionary;
    int count = 0;
    dictionary.ScaleCode("Major", "G-A-B-C-D-E-F#", count);
    // Positions are numbered 1 to 7; 0, 8 and -1 give "".
    EXPECT_EQ(dictionary.GetScale(0, 6), "");
    EXPECT_EQ(dictionary.GetScale(8, 6), "");
    EXPECT_EQ(dictionary.GetScale(-1, 6), "");
    EXPECT_NE(dictionary.GetScale(7, 6), "");
}

} // namespace
} // namespace fretlore
