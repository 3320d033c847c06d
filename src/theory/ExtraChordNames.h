#pragma once

#include "theory/ChordTypes.h"

#include <span>

namespace fretlore {

// Chord names guitarists use that the 35 types lack: the power chord "5", sus2, the diminished
// triad and a few extended chords. Only identification names chords with them; the dictionary,
// its fingering codes, the charts and the type buttons keep to the 35. Their codes follow on
// from 34 and are never looked up by code.
std::span<const ChordType> ExtraChordNames();

} // namespace fretlore
