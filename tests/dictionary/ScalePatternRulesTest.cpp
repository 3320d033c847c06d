// Every position of every scale in every key, checked against what a guitarist reading it needs:
// a playable run of consecutive scale notes from string 6 to string 1, where the routing puts it.
#include "common/Text.h"
#include "dictionary/FingeringCode.h"
#include "dictionary/PatternCode.h"
#include "dictionary/ScaleCatalogue.h"
#include "dictionary/ScaleRouting.h"
#include "dictionary/ScaleTemplates.h"
#include "dictionary/VariationList.h"
#include "dictionary/clsScaleDictionary.h"
#include "theory/Notes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fretlore {
namespace {

// Returns the allowed entry counts for one position, chosen by the scale's note count: seven-note
// scales must have 18 (three on each of six strings), six-note scales 14, with Blues also allowed
// 15, and the remaining scales 12, except In Sen Pou and Okinawa, which need 13.
std::vector<int> EntryCountsOf(std::string_view scale) {
    switch (ScaleNoteCount(scale)) {
    case 7:
        return {18};
    case 6:
        return scale == "Blues" ? std::vector<int>{14, 15} : std::vector<int>{14};
    default:
        return (scale == "In Sen Pou" || scale == "Okinawa") ? std::vector<int>{13}
                                                             : std::vector<int>{12};
    }
}

// Entries a string must hold, or 0 where the count may vary from string to string.
int NotesPerString(std::string_view scale) {
    if (ScaleNoteCount(scale) == 7) {
        return 3;
    }
    // Gives 2 only when the sole allowed count is 12, since 12 entries over six strings means two
    // each. For six-note scales, Blues, In Sen Pou and Okinawa it gives 0, because 13, 14 and 15
    // do not split evenly over six strings.
    return EntryCountsOf(scale) == std::vector<int>{12} ? 2 : 0;
}

// Splits the note names on "-" and maps each name through KeyCodeOf. The set collapses repeated
// names, and later steps test it against MIDI numbers modulo 12.
std::set<int> PitchClassesOf(const std::string& notes) {
    std::set<int> classes;
    for (const std::string& name : SplitText(notes, "-")) {
        classes.insert(KeyCodeOf(name));
    }
    return classes;
}

// Okinawa has no note within a fret of its shape 2 base (two frets above the root), so that
// shape begins on the scale's second note, two frets up.
int HighestFirstFretAboveBase(std::string_view scale, int shape) {
    // The number of frets above the placement's base fret at which a position's first entry may
    // lie: 2 for Okinawa shape 2 and 1 for every other shape.
    return scale == "Okinawa" && shape == 2 ? 2 : 1;
}

// The fixture holds no state. Each instance receives one scale name, so a failure names the scale
// that failed.
class EveryScalePosition : public testing::TestWithParam<std::string> {};

// For each of the 12 keys, the test spells the scale from its formula and reads the dictionary's
// positions. It then checks each position against the shape placement the routing gives for that
// key and position number.
TEST_P(EveryScalePosition, IsAPlayableRunOfScaleNotesWhereTheRoutingPutsIt) {
    const std::string scale = GetParam();
    const ScaleRow* row = ScaleRowByName(scale);
    ASSERT_NE(row, nullptr);
    const ScaleRouting routing = *RoutingOfScale(scale);
    const std::vector<int> counts = EntryCountsOf(scale);

    for (int rootClass = 0; rootClass < 12; ++rootClass) {
        const std::string key(NoteName(rootClass, false));
        const std::string notes =
            NotesOfFormula(row->formula, ParseKeyNotes(key).chromaticScale, true);
        const std::set<int> inScale = PitchClassesOf(notes);
        clsScaleDictionary dictionary;
        int variationCount = 0;
        // The position count checked below comes from splitting the returned text with the pattern
        // reader.
        const std::vector<std::string> positions =
            VariationList::Patterns(dictionary.ScaleCode(scale, notes, variationCount)).Codes();
        // Positions are matched to routing shapes by order, so the dictionary must return exactly
        // as many positions as the routing defines.
        ASSERT_EQ(static_cast<int>(positions.size()), PositionCountOf(routing)) << key;

        for (std::size_t p = 0; p < positions.size(); ++p) {
            const std::string where =
                scale + " in " + key + ", position " + std::to_string(p + 1) + ": " + positions[p];
            const PatternCode code = ReadPatternCode(positions[p]);
            ASSERT_TRUE(code.wellFormed) << where;
            // Scale position codes carry no root marker.
            ASSERT_FALSE(code.hasRoot) << where;
            const int entries = static_cast<int>(code.notes.size());
            ASSERT_NE(std::find(counts.begin(), counts.end(), entries), counts.end()) << where;

            // Position numbers passed to PlaceShape start at 1, so index p becomes p + 1. The
            // resulting base fret anchors the fret window checked below.
            const ShapePlacement placement =
                PlaceShape(routing, RootFretOf(key), static_cast<int>(p) + 1);
            const int base = placement.baseFret;
            // The run must start on string 6, at most one fret below the base fret, and at most
            // the allowance from HighestFirstFretAboveBase above it.
            EXPECT_EQ(code.notes.front().string, 6) << where;
            EXPECT_GE(code.notes.front().fret, base - 1) << where;
            EXPECT_LE(code.notes.front().fret,
                      base + HighestFirstFretAboveBase(scale, placement.shape))
                << where;

            // Counts are indexed directly by string number 1 to 6, so slot 0 stays unused and the
            // vector needs seven slots.
            std::vector<int> perString(7, 0);
            for (std::size_t i = 0; i < code.notes.size(); ++i) {
                const ScaleNote& note = code.notes[i];
                ASSERT_TRUE(note.string >= 1 && note.string <= 6) << where;
                ++perString[static_cast<std::size_t>(note.string)];
                EXPECT_TRUE(note.fret >= 0 && note.fret <= 19) << where;
                // The whole position must fit in an eight-fret window, from one fret below the
                // base fret to six frets above it.
                EXPECT_TRUE(note.fret >= base - 1 && note.fret <= base + 6) << where;
                // An entry is an open string exactly when it has finger 0. A fretted note with no
                // finger fails, and so does an open string that is given a finger.
                EXPECT_EQ(note.finger == 0, note.fret == 0) << where << " entry " << i;
                EXPECT_TRUE(note.finger >= 0 && note.finger <= 4) << where;
                // The table is read at index kStringCount - string, because string numbers count
                // down from the low string.
                const int midi =
                    kOpenStringNotes[static_cast<std::size_t>(kStringCount - note.string)] +
                    note.fret;
                EXPECT_EQ(inScale.count(midi % 12), 1u) << where << " entry " << i;
                if (i == 0) {
                    continue;
                }
                const ScaleNote& before = code.notes[i - 1];
                // String numbers may stay the same or fall, never rise, so the run climbs from
                // string 6 towards string 1. Within one string, both the fret and the finger must
                // rise.
                EXPECT_LE(note.string, before.string) << where << " entry " << i;
                if (note.string == before.string) {
                    EXPECT_GT(note.fret, before.fret) << where << " entry " << i;
                    EXPECT_GT(note.finger, before.finger) << where << " entry " << i;
                }
                // The next scale note up: higher, and no scale note lies between the two.
                const int previous =
                    kOpenStringNotes[static_cast<std::size_t>(kStringCount - before.string)] +
                    before.fret;
                EXPECT_GT(midi, previous) << where << " entry " << i;
                // Every semitone strictly between two neighbouring entries must lie outside the
                // scale. For example, in C Major an E followed by a G fails, because F lies
                // between them.
                for (int between = previous + 1; between < midi; ++between) {
                    EXPECT_EQ(inScale.count(between % 12), 0u)
                        << where << " skips a scale note before entry " << i;
                }
            }
            // The even per-string count is enforced only for scales where NotesPerString fixes
            // one.
            if (const int each = NotesPerString(scale); each != 0) {
                for (int string = 1; string <= 6; ++string) {
                    EXPECT_EQ(perString[static_cast<std::size_t>(string)], each) << where;
                }
            }
        }
    }
}

// The suite is instantiated once per catalogue row, in catalogue order.
std::vector<std::string> AllScaleNames() {
    std::vector<std::string> names;
    for (const ScaleRow& row : ScaleRows()) {
        names.emplace_back(row.name);
    }
    return names;
}

// The name generator keeps only letters and digits, since gtest parameter names must be
// identifiers. For example, "In Sen Pou" becomes InSenPou and "Gagaku (Ryo)" becomes GagakuRyo.
INSTANTIATE_TEST_SUITE_P(AllKeys, EveryScalePosition, testing::ValuesIn(AllScaleNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name;
                             for (const char c : info.param) {
                                 if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
                                     name += c;
                                 }
                             }
                             return name;
                         });

// Performs the same spelling and dictionary lookup as the parameterised test, for one scale in one
// key.
std::vector<std::string> PositionsOf(const std::string& scale, int rootClass) {
    const std::string notes =
        NotesOfFormula(ScaleRowByName(scale)->formula,
                       ParseKeyNotes(NoteName(rootClass, false)).chromaticScale, true);
    clsScaleDictionary dictionary;
    int variationCount = 0;
    return VariationList::Patterns(dictionary.ScaleCode(scale, notes, variationCount)).Codes();
}

// "6,8|6,10|5,7|..." and "1|3|1|...": where a position's notes lie, and how they are fingered.
std::pair<std::string, std::string> FretsAndFingers(const std::string& position) {
    std::string frets;
    std::string fingers;
    for (const ScaleNote& note : ReadPatternCode(position).notes) {
        frets += std::to_string(note.string) + "," + std::to_string(note.fret) + "|";
        fingers += std::to_string(note.finger) + "|";
    }
    return {frets, fingers};
}

// A guitarist who learned a position of a hand-fingered scale plays the same frets the same
// way in every scale that shares them: the pentatonic major's boxes are the pentatonic minor's
// of the relative minor, the natural minor's positions the major's, the blues' the major blues'.
TEST(ScalePositions, SameFretsAreFingeredAsTheHandFingeredScale) {
    // Positions of hand-fingered scales are indexed by their frets string. emplace keeps the first
    // fingering seen when several hand-fingered positions have the same frets.
    std::map<std::string, std::pair<std::string, std::string>> handFingered; // frets -> fingers
    for (const ScaleShapes& scale : HandFingeredScaleShapes()) {
        for (int rootClass = 0; rootClass < 12; ++rootClass) {
            for (const std::string& position : PositionsOf(std::string(scale.scale), rootClass)) {
                const auto [frets, fingers] = FretsAndFingers(position);
                handFingered.emplace(frets, std::make_pair(fingers, position));
            }
        }
    }
    // Counts, per generated scale, how many of its positions matched a hand-fingered one. The
    // checks at the end fail if no comparison ever ran for the three scales named there.
    std::map<std::string, int> shared;
    for (const ScaleShapes& scale : GeneratedScaleShapes()) {
        for (int rootClass = 0; rootClass < 12; ++rootClass) {
            for (const std::string& position : PositionsOf(std::string(scale.scale), rootClass)) {
                const auto [frets, fingers] = FretsAndFingers(position);
                const auto hand = handFingered.find(frets);
                if (hand != handFingered.end()) {
                    ++shared[std::string(scale.scale)];
                    EXPECT_EQ(fingers, hand->second.first)
                        << scale.scale << " " << position << " and " << hand->second.second;
                }
            }
        }
    }
    EXPECT_GT(shared["Pentatonic Major"], 0);
    EXPECT_GT(shared["Natural Minor"], 0);
    EXPECT_GT(shared["Blues"], 0);
}

// For every routing and every root fret, each position's base fret must lie strictly above the
// previous position's base fret.
TEST(ScaleRoutingTables, PositionsClimbTheNeckInEveryKey) {
    for (const ScaleRouting routing :
         {ScaleRouting::SevenNote, ScaleRouting::PentatonicMinor, ScaleRouting::PentatonicMajor,
          ScaleRouting::Blues, ScaleRouting::InSenPou, ScaleRouting::Okinawa}) {
        for (int rootFret = 0; rootFret < kRootFretCount; ++rootFret) {
            for (int position = 2; position <= PositionCountOf(routing); ++position) {
                EXPECT_LT(PlaceShape(routing, rootFret, position - 1).baseFret,
                          PlaceShape(routing, rootFret, position).baseFret)
                    << static_cast<int>(routing) << " root fret " << rootFret;
            }
        }
    }
}

// Every non-empty template text in both tables must parse. Empty texts are allowed.
TEST(ScaleTemplates, EveryShapeTextReads) {
    for (const auto table : {HandFingeredScaleShapes(), GeneratedScaleShapes()}) {
        for (const ScaleShapes& scale : table) {
            for (const ShapeTemplate& shape : scale.shapes) {
                for (const std::string_view text :
                     {shape.entries, shape.atBaseZero, shape.atBaseOne}) {
                    EXPECT_TRUE(text.empty() || ReadShapeTemplate(text).has_value())
                        << scale.scale << ": " << text;
                }
            }
        }
    }
    // Three malformed texts must be rejected, so the reader cannot pass simply by accepting
    // everything.
    EXPECT_FALSE(ReadShapeTemplate("6,c+1,1").has_value());
    EXPECT_FALSE(ReadShapeTemplate("6,b+,1").has_value());
    EXPECT_FALSE(ReadShapeTemplate("6,b+1").has_value());
}

} // namespace
} // namespace fretlore
