#pragma once

#include <string>
#include <string_view>
#include <vector>

// Spelling notes by their degree above a root, as a guitarist reads a chord or scale: degree n
// takes the letter n - 1 steps above the root's letter, and its accidental makes up the
// semitones. F minor is F-Ab-C, C dim7 C-Eb-Gb-Bbb, D# Major D#-F##-A#.
namespace fretlore {

// The name of one degree ("1", "b3", "#11", "bb7", "13") above a root name ("C", "Eb", "F#").
// Degree 1 is the root as given. Empty for a root or token the program cannot read.
std::string SpellDegree(std::string_view root, std::string_view degree);

// The notes of a chord formula ("1-b3-5-b7") above a root, joined by "-". Unknown tokens are
// left out.
std::string SpellChordFormula(std::string_view root, std::string_view formula);

// The degree tokens of a scale given as 1-based chromatic positions ("1-3-4-6-8-9-11", 13
// standing for 1). A seven-note scale takes the degrees 1 to 7 in order, so every letter is used
// once; other scales take each semitone's usual degree (1, b2, 2, b3, 3, 4, b5, 5, b6, 6, b7, 7),
// which spells the blues scale 1-b3-4-b5-5-b7.
std::vector<std::string> ScaleDegreesOf(std::string_view positions);

// The notes of a scale formula above a root, joined by "-".
std::string SpellScaleFormula(std::string_view root, std::string_view positions);

// Either of the two above: scale formulas are chromatic positions, chord formulas degree tokens.
std::string SpellFormula(std::string_view root, std::string_view formula, bool scaleFormula);

// The notes of a formula above the root of a key name as the keypad reports it: "Cb" is read
// as B, "E#" as F. A name that names no note (a lone "b") gives nothing.
std::string SpellFormulaInKey(std::string_view keyName, std::string_view formula,
                              bool scaleFormula);

// Pitch class 0..11 of a spelled note name ("Bbb" is 9, "E#" 5, "F##" 7); -1 when the text
// is no note name.
int PitchClassOfName(std::string_view name);

} // namespace fretlore
