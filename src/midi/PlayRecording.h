#pragma once

#include "midi/MidiPlayer.h"
#include "midi/RecordingBackend.h"

#include <string>
#include <vector>

// What the player would play, kept instead of sounded: the command line and the window's File
// menu write it to a MIDI or WAV file, so a chord exported from either has the same notes at
// the same times.
namespace fretlore {

// How a guitarist has set the player up: strum pattern, tempo, tuning and instrument.
struct PlaySettings {
    int strum = kDefaultStrum;
    int tempo = kDefaultTempo;
    int tune = kDefaultTune;
    int instrument = kDefaultSound;
};

// One chord strummed or one scale run up and down; `notes` is a MIDI code ("48~52~55").
struct PlayPassage {
    bool scale = false;
    std::string notes;
};

class MidiOutput;

// Plays through `output`'s open device: the instrument first, then every passage in order, each
// starting where the one before it ends.
void PlayPassages(MidiOutput& output, MidiPlayer& player, const std::vector<PlayPassage>& passages,
                  const PlaySettings& settings);

// The instrument first, then every passage in order, each starting where the one before it
// ends, exactly as the player sends them, at exact step times.
std::vector<TimedMessage> RecordPlaying(const std::vector<PlayPassage>& passages,
                                        const PlaySettings& settings);

} // namespace fretlore
