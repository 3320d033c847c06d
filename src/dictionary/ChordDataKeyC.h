#pragma once

#include "theory/ChordTypes.h"

#include <array>
#include <string_view>

// The chord voicings as they were drawn up for the key of C, one voicing list per chord type code
// ("" where the family has none). Every other key is derived from these, except the open
// voicings, which have their own table (OpenChordsData.h).
namespace fretlore {

using ChordTypeLists = std::array<std::string_view, kChordTypeCount>;

extern const ChordTypeLists kKeyCOpenChords;
extern const ChordTypeLists kKeyCMoveable;
extern const ChordTypeLists kKeyCRoot6;
extern const ChordTypeLists kKeyCRoot5;

} // namespace fretlore
