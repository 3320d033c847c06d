#pragma once

#include "dictionary/ChordDataKeyC.h"

// The open-position voicings of the eleven keys C# to B (row = key code - 1), written by
// tools/open_chords/generate_open_chords.py.
namespace fretlore {

inline constexpr int kGeneratedOpenKeyCount = 11;
using OpenChordRows = std::array<ChordTypeLists, kGeneratedOpenKeyCount>;

extern const OpenChordRows kGeneratedOpenChords;

} // namespace fretlore
