#pragma once

#include <string>
#include <vector>

// Where the notes held on a keyboard or a MIDI guitar lie on the guitar's neck, so the chord
// they form is drawn and named as if its frets had been clicked.
namespace fretlore {

// A fingering code of six fret,finger pairs (fretted notes without a finger, unused strings
// muted) for `notes`, within the frets a guitarist can click. The notes are kept as played,
// moved by whole octaves when they lie off the neck, when a hand can reach them with each note
// on a thinner string than the one below it. Otherwise the chord is voiced anew: the lowest
// note stays the bass and every other note sounds once above it. Empty when nothing is held.
std::string VoicingOfHeldNotes(const std::vector<int>& notes);

} // namespace fretlore
