/*
 * Drives clsCalculator in chord mode and scale mode for 17 spellings of the root. Each test
 * compares the last field of the OnDisplay event with note names worked out here from the formula
 * tokens. Spell picks each letter by counting letters up from the root, then adds sharps or flats
 * to reach the pitch. ChordNotes and ScaleNotes turn a formula into those letter and semitone
 * pairs. Every calculator is built from CatalogueOnly, which supplies only the scale row lookup,
 * so chord codes come from the calculator's defaults unless a test replaces them.
 */
#include "RecordingListener.h"
#include "dictionary/ScaleCatalogue.h"
#include "engine/clsCalculator.h"
#include "theory/ChordTypes.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The notes every read-out shows, worked out here from the formulas and from tables of letters
// and degrees written from theory, independently of the program's own speller.
namespace fretlore {
namespace {

// Enharmonic roots such as C# and Db share a pitch class but differ in letter. The letter is what
// decides the spelling of every other note.
struct Root {
    const char* name;
    int letter; // 0 C, 1 D, 2 E, 3 F, 4 G, 5 A, 6 B
    int pitchClass;
};

// The seven natural notes plus five sharps and five flats, 17 roots in all.
constexpr Root kRoots[] = {
    {"C", 0, 0},  {"C#", 0, 1}, {"Db", 1, 1},  {"D", 1, 2},   {"D#", 1, 3}, {"Eb", 2, 3},
    {"E", 2, 4},  {"F", 3, 5},  {"F#", 3, 6},  {"Gb", 4, 6},  {"G", 4, 7},  {"G#", 4, 8},
    {"Ab", 5, 8}, {"A", 5, 9},  {"A#", 5, 10}, {"Bb", 6, 10}, {"B", 6, 11},
};

constexpr char kLetterNames[] = "CDEFGAB";
constexpr int kLetterPitch[] = {0, 2, 4, 5, 7, 9, 11};

// A degree as letters above the root's letter and semitones above the root.
struct Degree {
    int letters;
    int semitones;
};

struct Token {
    const char* token;
    Degree degree;
};

// Compound degrees are folded into one octave: "11" spells like "4" and "13" like "6". Tokens not
// listed here are skipped by ChordNotes.
constexpr Token kTokens[] = {
    {"1", {0, 0}},   {"b3", {2, 3}},  {"3", {2, 4}},  {"4", {3, 5}},  {"b5", {4, 6}},
    {"5", {4, 7}},   {"#5", {4, 8}},  {"11", {3, 5}}, {"13", {5, 9}}, {"6", {5, 9}},
    {"bb7", {6, 9}}, {"b7", {6, 10}}, {"7", {6, 11}}, {"b9", {1, 1}}, {"9", {1, 2}},
    {"#9", {1, 3}},  {"#11", {3, 6}},
};

// Example: for Eb (letter 2, pitch class 3) and b7 {6, 10}, the letter is (2 + 6) % 7 = 1, which
// is D at pitch 2. The offset is (3 + 10 - 2) % 12 = 11, which becomes -1, giving "Db". For D#, 3
// gives letter F and offset +2, so "F##".
std::string Spell(const Root& root, Degree degree) {
    if (degree.letters == 0 && degree.semitones == 0) {
        return root.name;
    }
    const int letter = (root.letter + degree.letters) % 7;
    // Adding 12 before the second modulo keeps the offset in 0 to 11 even when the difference is
    // negative.
    int offset = ((root.pitchClass + degree.semitones - kLetterPitch[letter]) % 12 + 12) % 12;
    // Offsets above 6 are read as flats, so the accidental count runs from -5 to +6.
    if (offset > 6) {
        offset -= 12;
    }
    std::string name(1, kLetterNames[letter]);
    name += std::string(static_cast<std::size_t>(offset < 0 ? -offset : offset),
                        offset < 0 ? 'b' : '#');
    return name;
}

// Empty parts are kept, including a trailing one after a final separator. Empty text yields one
// empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        // find returns npos when there is no further separator. Clamping it to the size makes the
        // last part run to the end.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string Join(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : "-") + name;
    }
    return text;
}

std::string ChordNotes(const Root& root, std::string_view formula) {
    std::vector<std::string> names;
    for (const std::string& token : Split(formula, '-')) {
        for (const Token& known : kTokens) {
            if (token == known.token) {
                names.push_back(Spell(root, known.degree));
            }
        }
    }
    return Join(names);
}

// The letters above the root of each note of the scales that do not have seven notes, by their
// usual degrees: the pentatonic major 1-2-3-5-6, the minor 1-b3-4-5-b7, the blues
// 1-b3-4-b5-5-b7, the major blues 1-2-b3-3-5-6, In Sen 1-b2-4-5-b6, Okinawa 1-3-4-5-7.
struct ScaleLetters {
    const char* name;
    std::vector<int> letters;
};

const ScaleLetters kShortScales[] = {
    {"Pentatonic Major", {0, 1, 2, 4, 5}}, {"Pentatonic Minor", {0, 2, 3, 4, 6}},
    {"Blues", {0, 2, 3, 4, 4, 6}},         {"Major Blues", {0, 1, 2, 2, 4, 5}},
    {"Gagaku (Ryo)", {0, 1, 2, 4, 5}},     {"Zokugaku", {0, 2, 3, 4, 6}},
    {"In Sen Pou", {0, 1, 3, 4, 5}},       {"Okinawa", {0, 2, 3, 4, 6}},
};

// Each formula position is counted from 1, so "1" maps to 0 semitones. Seven-note scales get one
// letter per degree, and the names in kShortScales supply their own letters. If no letters match
// the note count, the test fails and the result is empty.
std::string ScaleNotes(const Root& root, const ScaleRow& row) {
    std::vector<int> semitones;
    for (const std::string& position : Split(row.formula, '-')) {
        semitones.push_back((std::stoi(position) - 1) % 12);
    }
    std::vector<int> letters;
    if (semitones.size() == 7) {
        letters = {0, 1, 2, 3, 4, 5, 6};
    }
    for (const ScaleLetters& scale : kShortScales) {
        if (row.name == scale.name) {
            letters = scale.letters;
        }
    }
    if (letters.size() != semitones.size()) {
        ADD_FAILURE() << "no letters for " << row.name;
        return {};
    }
    std::vector<std::string> names;
    for (std::size_t i = 0; i < semitones.size(); ++i) {
        names.push_back(Spell(root, {letters[i], semitones[i]}));
    }
    return Join(names);
}

// Takes the last OnDisplay event and returns the text after its final "|", without the closing
// parenthesis. For example, "OnDisplay(A m7|1-b3-5-b7|A-C-E-G)" gives "A-C-E-G".
std::string ThirdLine(const std::vector<std::string>& events) {
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
        if (it->rfind("OnDisplay(", 0) == 0) {
            return it->substr(it->rfind('|') + 1, it->size() - it->rfind('|') - 2);
        }
    }
    return "(no display)";
}

CalculatorDictionaries CatalogueOnly() {
    CalculatorDictionaries dictionaries;
    dictionaries.scaleRow = [](std::string_view name) { return ScaleRowByName(name); };
    return dictionaries;
}

// The calculator's map notes must equal the displayed spelling. The counter proves the loops
// covered 17 × kChordTypeCount cases.
TEST(CalculatorSpelling, EveryChordTypeInEveryKeyIsSpelledByItsDegrees) {
    clsCalculator calculator(CatalogueOnly());
    testing::RecordingListener listener;
    calculator.SetListener(&listener);
    calculator.SetMode(kChordMode);
    int checked = 0;
    for (const Root& root : kRoots) {
        calculator.SetKey(root.name);
        for (const ChordType& type : ChordTypes()) {
            // Draining the events left by SetKey ensures only the events caused by SetExtension
            // are read.
            listener.Take();
            calculator.SetExtension(type.code);
            const std::string expected = ChordNotes(root, type.formula);
            EXPECT_EQ(ThirdLine(listener.Take()), expected) << root.name << " " << type.name;
            EXPECT_EQ(calculator.GetMapNotes(), expected) << root.name << " " << type.name;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 17 * kChordTypeCount);
}

TEST(CalculatorSpelling, EveryScaleInEveryKeyIsSpelledByItsDegrees) {
    clsCalculator calculator(CatalogueOnly());
    testing::RecordingListener listener;
    calculator.SetListener(&listener);
    calculator.SetMode(kScaleMode);
    for (const Root& root : kRoots) {
        calculator.SetKey(root.name);
        for (const ScaleRow& row : ScaleRows()) {
            listener.Take();
            calculator.SetExtension(row.name);
            const std::string expected = ScaleNotes(root, row);
            const std::string shown = ThirdLine(listener.Take());
            EXPECT_EQ(shown, expected) << root.name << " " << row.name;
            const std::vector<std::string> notes = Split(shown, '-');
            // A seven-note scale must use each letter exactly once.
            if (notes.size() == 7) {
                std::set<char> letters;
                for (const std::string& note : notes) {
                    letters.insert(note.front());
                }
                EXPECT_EQ(letters.size(), 7u) << root.name << " " << row.name << ": " << shown;
            }
        }
    }
}

struct ShownCase {
    const char* key;
    int type; // chord type code, or -1 with a scale name
    const char* scale;
    const char* notes;
};

// The spellings a chord book prints, written out by hand.
const ShownCase kBookSpellings[] = {
    {"F", 1, "", "F-Ab-C"},
    {"C", 10, "", "C-Eb-G-Bb"},
    {"C", 8, "", "C-Eb-Gb-Bbb"},
    {"A", 10, "", "A-C-E-G"},
    {"D#", 0, "", "D#-F##-A#"},
    {"Eb", 10, "", "Eb-Gb-Bb-Db"},
    {"C", -1, "Blues", "C-Eb-F-Gb-G-Bb"},
    {"C", -1, "Hungarian Minor", "C-D-Eb-F#-G-Ab-B"},
    {"F", -1, "Major", "F-G-A-Bb-C-D-E"},
    {"Bb", -1, "Natural Minor", "Bb-C-Db-Eb-F-Gb-Ab"},
};

// A fresh calculator is used for each case, so no key or mode carries over from the case before.
TEST(CalculatorSpelling, ShowsTheSpellingsAChordBookPrints) {
    for (const ShownCase& c : kBookSpellings) {
        clsCalculator calculator(CatalogueOnly());
        testing::RecordingListener listener;
        calculator.SetListener(&listener);
        calculator.SetMode(c.type < 0 ? kScaleMode : kChordMode);
        calculator.SetKey(c.key);
        listener.Take();
        if (c.type < 0) {
            calculator.SetExtension(std::string_view(c.scale));
        } else {
            calculator.SetExtension(c.type);
        }
        EXPECT_EQ(ThirdLine(listener.Take()), c.notes) << c.key << " " << c.type << c.scale;
    }
}

// A keypad accidental on a letter that has none names the note it sounds, and the display says
// so; a lone accidental names no note and shows no chord.
TEST(CalculatorSpelling, KeysWithoutTheirOwnNoteSoundTheNoteTheyName) {
    CalculatorDictionaries dictionaries = CatalogueOnly();
    dictionaries.chordCode = [](std::uint8_t, std::uint8_t key, std::uint8_t type) {
        return "1|k" + std::to_string(key) + "t" + std::to_string(type);
    };
    clsCalculator calculator(dictionaries);
    testing::RecordingListener listener;
    calculator.SetListener(&listener);
    calculator.SetMode(kChordMode);
    // Setting the extension first means every later SetKey produces a complete display.
    calculator.SetExtension(0);
    listener.Take();

    calculator.SetKey("Cb");
    EXPECT_EQ(listener.Take(), (std::vector<std::string>{"OnDisplay(Cb = B Major|1-3-5|B-D#-F#)",
                                                         "OnVariation(1,1)", "OnChord(k11t0)"}));
    EXPECT_EQ(calculator.SoundingKey(), "B");
    calculator.SetKey("E#");
    EXPECT_EQ(ThirdLine(listener.Take()), "F-A-C");
    calculator.SetKey("Fb");
    EXPECT_EQ(ThirdLine(listener.Take()), "E-G#-B");
    calculator.SetKey("B#");
    EXPECT_EQ(listener.Take(), (std::vector<std::string>{"OnDisplay(B# = C Major|1-3-5|C-E-G)",
                                                         "OnVariation(1,1)", "OnChord(k0t0)"}));

    // An accidental with no letter keeps the Major label, asks for a key, and leaves the map notes
    // empty.
    for (const char* lone : {"b", "#"}) {
        calculator.SetKey(lone);
        EXPECT_EQ(listener.Take(), (std::vector<std::string>{std::string("OnDisplay(") + lone +
                                                             " Major|1-3-5|Select a key...)"}));
        EXPECT_EQ(calculator.GetMapNotes(), "");
    }
}

} // namespace
} // namespace fretlore
