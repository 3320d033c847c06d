#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The chord voicing dictionary: for a position family, a key and a chord type, the voicing
// list "N|code1|...|codeN" the program shows, or the empty text when the family has none.
namespace fretlore {

enum PositionFamily : std::uint8_t {
    kOpenChords = 0,
    kMoveable = 1,
    kRoot6BarChords = 2,
    kRoot5BarChords = 3,
};
inline constexpr int kPositionFamilyCount = 4;

// "Open Chords", "Moveable", "Root 6 Bar Chords", "Root 5 Bar Chords"; empty for other codes.
std::string_view PositionFamilyName(int family);

class clsChordDictionary {
public:
    // Empty for a family above 3, a key above 11, a type above 34, or no voicing.
    std::string ChordCode(std::uint8_t bytTypeCode, std::uint8_t bytKeyCode,
                          std::uint8_t bytExtensionCode) const;
};

} // namespace fretlore
