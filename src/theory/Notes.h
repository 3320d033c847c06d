#pragma once

#include <string>
#include <string_view>

// How the program names notes, keys and intervals. The notes of a chord or scale on show are
// spelled by their degrees (NoteSpelling.h); the two name lists here name single notes and keys.
namespace fretlore {

inline constexpr std::string_view kSharpNames = "C,C#,D,D#,E,F,F#,G,G#,A,A#,B";
inline constexpr std::string_view kFlatNames = "C,Db,D,Eb,E,F,Gb,G,Ab,A,Bb,B";

// The lowest and highest notes of the fretboard: open string 6 and fret 24 of string 1.
inline constexpr int kLowestNeckNote = 40;
inline constexpr int kHighestNeckNote = 88;

// A key's code and note lists, as the calculator keeps them.
struct KeyNotes {
    int code = 0;
    std::string chromaticScale; // twelve names from the key, comma-joined
    std::string keyScale;       // the key's major scale, comma-joined
};

// Key code of one of the seventeen key names; any other text (a lone "#", "Cb", "E#") is 0.
int KeyCodeOf(std::string_view keyName);

// True when the name contains a lower-case "b" and is therefore spelled from the flat list.
bool UsesFlatNames(std::string_view keyName);

// The twelve names of the key's list, as an array-like text, starting at pitch class 0.
std::string_view NameListFor(std::string_view keyName);

// The key code with its chromatic and major scale. An empty key gives code 0 and empty texts;
// "Cb", "Fb", "E#" and "B#" give those of the note they sound (B, E, F, C).
KeyNotes ParseKeyNotes(std::string_view keyName);

// The note names of a formula read against a chromatic scale, joined by "-". Chord formulas
// are degree tokens ("1-b3-5-b7"); scale formulas are 1-based chromatic positions
// ("1-3-5-6-8-10-12", 13 standing for 1). Tokens the program does not know are left out.
std::string NotesOfFormula(std::string_view formula, std::string_view chromaticScale,
                           bool scaleFormula);

// Semitones above the root of one degree token of a chord formula, or -1 for an unknown token.
int SemitonesOfToken(std::string_view token);

// One name of a pitch class (taken modulo 12) from the sharp or the flat list.
std::string_view NoteName(int pitchClass, bool flat);

// Pitch class 0..11 of a fretboard note (40..88); notes off the neck count as 0.
int PitchClassOf(int midiNote);

// "C" for a natural note, "C#,Db" for a black key; empty for a note off the neck.
std::string NoteNamesOf(int midiNote);

// Semitones 0..11 from a root pitch class up to the note; 0 when either is out of range.
int IntervalFromRoot(int midiNote, int rootPitchClass);

// The root at the start of a chord or scale title: "C m7 (2)" gives "C", "Bb Major" "Bb".
std::string RootOfName(std::string_view title);

// The note a keypad spelling without a key of its own sounds: "Cb" is B, "Fb" E, "E#" F, "B#"
// C. Every other name is returned as it stands.
std::string_view SoundingKeyName(std::string_view keyName);

// The seventeen key names that name a key, in keypad order.
bool IsKeyName(std::string_view text);

// Names the key keypad can report: the seventeen keys, a lone "b" or "#", and the letters whose
// accidental names no key ("Cb", "Fb", "B#", "E#").
bool IsSelectableKeyName(std::string_view text);

} // namespace fretlore
