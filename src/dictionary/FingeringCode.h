#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// One chord voicing as it travels through the program: six fret,finger pairs from string 6 to
// string 1, up to three barre groups after ";", and, outside the dictionary, "$" and the key
// whose root it colours. This is the only reader of that text.
namespace fretlore {

inline constexpr int kStringCount = 6;
// Open-string notes of standard tuning, string 6 (low E) first.
inline constexpr std::array<int, kStringCount> kOpenStringNotes = {40, 45, 50, 55, 59, 64};

enum Finger : int {
    kFingerOpen = 0, // an open string, or a fretted note without a finger (clicked or typed)
    kFingerMuted = 6,
    kFingerBarre = 7, // held under a barre, no finger of its own
};

struct StringFingering {
    bool read = false; // false when the pair was missing or not two numbers
    int fret = 0;
    int finger = kFingerMuted;

    bool Sounds() const { return read && finger != kFingerMuted; }
};

struct Barre {
    int fret = 0;
    int fromString = 0; // thicker string, 2..6
    int toString = 0;   // thinner string, 1..5
};

struct FingeringCode {
    // Index 0 is string 6, index 5 string 1.
    std::array<StringFingering, kStringCount> strings{};
    std::vector<Barre> barres;
    bool hasRoot = false;
    std::string rootName; // the key after "$"
    // True when all twelve numbers and every non-empty barre group were read as written.
    bool wellFormed = true;

    const StringFingering& String(int stringNumber) const {
        return strings[static_cast<std::size_t>(kStringCount - stringNumber)];
    }
};

// Reads a fingering code. Malformed parts (a missing pair, text where a number belongs, a barre
// that is not three numbers) are skipped and the rest kept; `wellFormed` says whether anything
// was skipped. Nothing after the twelfth number of the main part and no fourth barre is read.
FingeringCode ReadFingeringCode(std::string_view text);

// The MIDI notes of the sounding strings, from string 6 towards string 1.
std::vector<int> SoundingNotes(const FingeringCode& code);

// The MIDI code of a voicing: its sounding notes joined by "~" ("48~52~55~60~64").
std::string MidiCodeOf(const FingeringCode& code);

// Splits "code$Key" into the code and the key; without "$" the key is empty.
std::pair<std::string_view, std::string_view> SplitRootSuffix(std::string_view text);

} // namespace fretlore
