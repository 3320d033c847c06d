/*
 * Turns a root name and degree tokens into letter-correct note names. ReadRoot parses a root into
 * a letter index and a pitch class, and Accidentals counts the leading # and b signs. SpellDegree
 * steps up from the root's letter and lets AccidentalText make up the semitone gap. Chord formulas
 * pass their tokens straight to SpellDegree, while scale formulas are first turned into degree
 * tokens by ScaleDegreesOf.
 */
#include "theory/NoteSpelling.h"

#include "common/Text.h"
#include "theory/Notes.h"

#include <array>
#include <cstddef>
#include <utility>

namespace fretlore {

namespace {

constexpr std::string_view kLetters = "CDEFGAB";
// Semitones above C of the seven letters, which are also the major scale's degrees.
constexpr std::array<int, 7> kLetterSemitones = {0, 2, 4, 5, 7, 9, 11};
// The usual degree of each semitone above the root, for scales without seven notes.
constexpr std::array<std::string_view, 12> kUsualDegrees = {"1",  "b2", "2",  "b3", "3",  "4",
                                                            "b5", "5",  "b6", "6",  "b7", "7"};

struct SpelledRoot {
    int letter = -1; // index into kLetters
    int pitchClass = 0;
};

// Only '#' and lower-case 'b' count, as +1 and -1, and only from the start of the text. used
// reports how many characters they took, so the caller can read what follows: "bb7" gives -2 with
// used 2.
int Accidentals(std::string_view text, std::size_t& used) {
    int count = 0;
    used = 0;
    while (used < text.size() && (text[used] == '#' || text[used] == 'b')) {
        count += text[used] == '#' ? 1 : -1;
        ++used;
    }
    return count;
}

SpelledRoot ReadRoot(std::string_view root) {
    SpelledRoot spelled;
    if (root.empty()) {
        return spelled;
    }
    const std::size_t letter = kLetters.find(root[0]);
    if (letter == std::string_view::npos) {
        return spelled;
    }
    std::size_t used = 0;
    const int accidentals = Accidentals(root.substr(1), used);
    // Everything after the letter must be accidentals, so "C m7" or "Cx" is rejected. The +24
    // keeps the sum non-negative before the modulo for a flatted C: "Cbb" gives (0 - 2 + 24) % 12
    // = 10.
    if (used + 1 != root.size()) {
        return spelled;
    }
    spelled.letter = static_cast<int>(letter);
    spelled.pitchClass = (kLetterSemitones[letter] + accidentals + 24) % 12;
    return spelled;
}

std::string AccidentalText(int semitones) {
    // Sharps up to a tritone above the letter, flats below it.
    int offset = ((semitones % 12) + 12) % 12;
    // Offsets 7..11 become flats: 11 gives "b", 10 gives "bb", and 0 gives an empty string.
    if (offset > 6) {
        offset -= 12;
    }
    return std::string(static_cast<std::size_t>(offset < 0 ? -offset : offset),
                       offset < 0 ? 'b' : '#');
}

} // namespace

std::string SpellDegree(std::string_view root, std::string_view degree) {
    const SpelledRoot spelled = ReadRoot(root);
    if (spelled.letter < 0) {
        return {};
    }
    std::size_t used = 0;
    const int accidentals = Accidentals(degree, used);
    int number = 0;
    if (!ParseInt(degree.substr(used), number) || number < 1) {
        return {};
    }
    if (number == 1 && accidentals == 0) {
        return std::string(root);
    }
    // Trace for D# and "3": letter index 1 and step 2 give F, and the target is 3 + 4 = 7 while F
    // is 5, so the result is "F##". For C and "bb7": step 6 gives B, and the target 0 + 11 - 2 = 9
    // against B's 11 gives "Bbb".
    const int step = (number - 1) % 7;
    const auto letter = static_cast<std::size_t>((spelled.letter + step) % 7);
    const int target =
        spelled.pitchClass + kLetterSemitones[static_cast<std::size_t>(step)] + accidentals;
    return std::string(1, kLetters[letter]) + AccidentalText(target - kLetterSemitones[letter]);
}

std::string SpellChordFormula(std::string_view root, std::string_view formula) {
    std::vector<std::string> names;
    for (const std::string& token : SplitText(formula, "-")) {
        std::string name = SpellDegree(root, TrimmedView(token));
        if (!name.empty()) {
            names.push_back(std::move(name));
        }
    }
    return JoinText(names, "-");
}

std::vector<std::string> ScaleDegreesOf(std::string_view positions) {
    std::vector<int> semitones;
    for (const std::string& token : SplitText(positions, "-")) {
        int position = 0;
        if (ParseInt(TrimmedView(token), position) && position >= 1 && position <= 13) {
            semitones.push_back((position - 1) % 12);
        }
    }
    std::vector<std::string> degrees;
    degrees.reserve(semitones.size());
    for (std::size_t i = 0; i < semitones.size(); ++i) {
        const auto semitone = static_cast<std::size_t>(semitones[i]);
        // The count is of accepted positions only. For example, "1-3-4-6-8-9-11" gives semitones
        // 0,2,3,5,7,8,10, so the i-th position gets degree i + 1 and the result is
        // 1,2,b3,4,5,b6,b7.
        if (semitones.size() != 7) {
            degrees.emplace_back(kUsualDegrees[semitone]);
            continue;
        }
        // Degree i + 1 of a seven-note scale, with the accidental that reaches its semitone.
        const std::string accidental = AccidentalText(semitones[i] - kLetterSemitones[i]);
        degrees.push_back(accidental + std::to_string(i + 1));
    }
    return degrees;
}

std::string SpellScaleFormula(std::string_view root, std::string_view positions) {
    std::vector<std::string> names;
    for (const std::string& degree : ScaleDegreesOf(positions)) {
        std::string name = SpellDegree(root, degree);
        if (!name.empty()) {
            names.push_back(std::move(name));
        }
    }
    return JoinText(names, "-");
}

std::string SpellFormula(std::string_view root, std::string_view formula, bool scaleFormula) {
    return scaleFormula ? SpellScaleFormula(root, formula) : SpellChordFormula(root, formula);
}

std::string SpellFormulaInKey(std::string_view keyName, std::string_view formula,
                              bool scaleFormula) {
    const std::string_view sounding = SoundingKeyName(keyName);
    if (!IsKeyName(sounding)) {
        return {};
    }
    return SpellFormula(sounding, formula, scaleFormula);
}

int PitchClassOfName(std::string_view name) {
    const SpelledRoot spelled = ReadRoot(name);
    return spelled.letter < 0 ? -1 : spelled.pitchClass;
}

} // namespace fretlore
