/*
 * Maps key names, degree tokens and MIDI note numbers to names and codes through small static
 * tables. ParseKeyNotes rotates the sharp or flat name list so that it starts at the key.
 * NotesOfFormula then reads a formula as indexes into that rotated list. The MIDI helpers treat
 * only notes 40..88 as on the neck and give 0 or empty text for the rest.
 */
#include "theory/Notes.h"

#include "common/Text.h"

#include <array>
#include <utility>

namespace fretlore {

namespace {

constexpr std::array<std::pair<std::string_view, int>, 17> kKeyCodes = {{
    {"C", 0},
    {"C#", 1},
    {"Db", 1},
    {"D", 2},
    {"D#", 3},
    {"Eb", 3},
    {"E", 4},
    {"F", 5},
    {"F#", 6},
    {"Gb", 6},
    {"G", 7},
    {"G#", 8},
    {"Ab", 8},
    {"A", 9},
    {"A#", 10},
    {"Bb", 10},
    {"B", 11},
}};

struct DegreeToken {
    std::string_view token;
    int semitones;
};

// Compound degrees are folded into one octave: 9 becomes 2, 11 becomes 5 and 13 becomes 9. "6",
// "13" and "bb7" all give 9.
constexpr std::array<DegreeToken, 18> kDegreeTokens = {{
    {"1", 0},
    {"2", 2},
    {"b3", 3},
    {"3", 4},
    {"4", 5},
    {"b5", 6},
    {"5", 7},
    {"#5", 8},
    {"11", 5},
    {"13", 9},
    {"6", 9},
    {"bb7", 9},
    {"b7", 10},
    {"7", 11},
    {"b9", 1},
    {"9", 2},
    {"#9", 3},
    {"#11", 6},
}};

constexpr std::array<std::string_view, 12> kSharpList = {"C",  "C#", "D",  "D#", "E",  "F",
                                                         "F#", "G",  "G#", "A",  "A#", "B"};
constexpr std::array<std::string_view, 12> kFlatList = {"C",  "Db", "D",  "Eb", "E",  "F",
                                                        "Gb", "G",  "Ab", "A",  "Bb", "B"};

bool OnNeck(int midiNote) {
    return midiNote >= kLowestNeckNote && midiNote <= kHighestNeckNote;
}

} // namespace

// Any other text gives 0, the same code as C, and IsKeyName is what tells the two apart.
int KeyCodeOf(std::string_view keyName) {
    for (const auto& [name, code] : kKeyCodes) {
        if (name == keyName) {
            return code;
        }
    }
    return 0;
}

// Only a lower-case b counts, so "Bb" and a lone "b" use flats while "B" does not.
bool UsesFlatNames(std::string_view keyName) {
    return keyName.find('b') != std::string_view::npos;
}

std::string_view NameListFor(std::string_view keyName) {
    return UsesFlatNames(keyName) ? kFlatNames : kSharpNames;
}

// When no mapping applies, the result is the argument itself, so it lives only as long as the
// caller's text.
std::string_view SoundingKeyName(std::string_view keyName) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kEnharmonic = {{
        {"Cb", "B"},
        {"Fb", "E"},
        {"E#", "F"},
        {"B#", "C"},
    }};
    for (const auto& [spelled, sounding] : kEnharmonic) {
        if (spelled == keyName) {
            return sounding;
        }
    }
    return keyName;
}

KeyNotes ParseKeyNotes(std::string_view spelledKey) {
    KeyNotes notes;
    if (spelledKey.empty()) {
        return notes;
    }
    const std::string_view keyName = SoundingKeyName(spelledKey);
    const std::vector<std::string> names = SplitText(NameListFor(keyName), ",");
    notes.code = KeyCodeOf(keyName);
    std::vector<std::string> rotation;
    rotation.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The modulo takes the list to hold twelve names, and name i of the rotation is i
        // semitones above the key.
        rotation.push_back(Trimmed(names[(static_cast<std::size_t>(notes.code) + i) % 12]));
    }
    notes.chromaticScale = JoinText(rotation, ",");
    // Trace for "Eb": code 3 and the flat list give a rotation starting Eb, E, F, Gb, G, Ab, and
    // the indices 0, 2, 4, 5, 7, 9, 11 pick the major scale Eb,F,G,Ab,Bb,C,D.
    notes.keyScale = JoinText({rotation[0], rotation[2], rotation[4], rotation[5], rotation[7],
                               rotation[9], rotation[11]},
                              ",");
    return notes;
}

int SemitonesOfToken(std::string_view token) {
    for (const DegreeToken& degree : kDegreeTokens) {
        if (degree.token == token) {
            return degree.semitones;
        }
    }
    return -1;
}

std::string NotesOfFormula(std::string_view formula, std::string_view chromaticScale,
                           bool scaleFormula) {
    const std::vector<std::string> chromatic = SplitText(chromaticScale, ",");
    std::vector<std::string> names;
    for (const std::string& token : SplitText(formula, "-")) {
        int index = -1;
        if (scaleFormula) {
            int position = 0;
            if (ParseInt(TrimmedView(token), position) && position >= 1 && position <= 13) {
                // Position 13 folds onto 1, so positions 1..13 become indexes 0..11.
                index = (position == 13 ? 1 : position) - 1;
            }
        } else {
            index = SemitonesOfToken(TrimmedView(token));
        }
        // Chord token semitones index the rotated list directly: with the Eb list, "1-b3-5" gives
        // 0, 3, 7 and "Eb-Gb-Bb". Unknown tokens and indexes past the end of the list are dropped.
        if (index >= 0 && static_cast<std::size_t>(index) < chromatic.size()) {
            names.push_back(chromatic[static_cast<std::size_t>(index)]);
        }
    }
    return JoinText(names, "-");
}

std::string_view NoteName(int pitchClass, bool flat) {
    const auto index = static_cast<std::size_t>(((pitchClass % 12) + 12) % 12);
    return flat ? kFlatList[index] : kSharpList[index];
}

int PitchClassOf(int midiNote) {
    return OnNeck(midiNote) ? midiNote % 12 : 0;
}

std::string NoteNamesOf(int midiNote) {
    if (!OnNeck(midiNote)) {
        return {};
    }
    const std::string_view sharp = NoteName(midiNote % 12, false);
    const std::string_view flat = NoteName(midiNote % 12, true);
    return sharp == flat ? std::string(sharp) : std::string(sharp) + "," + std::string(flat);
}

int IntervalFromRoot(int midiNote, int rootPitchClass) {
    if (!OnNeck(midiNote) || rootPitchClass < 0 || rootPitchClass > 11) {
        return 0;
    }
    // Example: note 43 (43 % 12 = 7) from root 4 gives (7 - 4 + 12) % 12 = 3.
    return (PitchClassOf(midiNote) - rootPitchClass + 12) % 12;
}

std::string RootOfName(std::string_view title) {
    const std::string_view trimmed = TrimmedView(title);
    if (trimmed.empty()) {
        return {};
    }
    std::string root(1, trimmed[0]);
    // The first character is taken without checking that it is a letter, together with at most one
    // '#' or 'b' after it.
    if (trimmed.size() > 1 && (trimmed[1] == '#' || trimmed[1] == 'b')) {
        root += trimmed[1];
    }
    return root;
}

bool IsKeyName(std::string_view text) {
    for (const auto& entry : kKeyCodes) {
        if (entry.first == text) {
            return true;
        }
    }
    return false;
}

bool IsSelectableKeyName(std::string_view text) {
    return IsKeyName(text) || text == "b" || text == "#" || text == "Cb" || text == "Fb" ||
           text == "B#" || text == "E#";
}

} // namespace fretlore
