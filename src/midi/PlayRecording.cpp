/*
 * Runs a list of chords and scales through a player, either to whatever device an output has open
 * or, when recording, against a virtual clock into a recording backend, so the messages come back
 * with exact step times instead of sounding. PlayPassages sets strum, tempo and tuning, sends the
 * instrument, then plays each passage in order.
 */
#include "midi/PlayRecording.h"

#include "midi/MidiOut.h"
#include "midi/MidiOutput.h"

namespace fretlore {

void PlayPassages(MidiOutput& output, MidiPlayer& player, const std::vector<PlayPassage>& passages,
                  const PlaySettings& settings) {
    player.SetStrum(settings.strum);
    player.SetTempo(settings.tempo);
    player.SetTune(settings.tune);
    output.ProgramChange(0, 0, settings.instrument);
    for (const PlayPassage& passage : passages) {
        if (passage.scale) {
            player.PlayScale(passage.notes);
        } else {
            player.PlayChord(passage.notes);
        }
    }
}

std::vector<TimedMessage> RecordPlaying(const std::vector<PlayPassage>& passages,
                                        const PlaySettings& settings) {
    VirtualClock clock;
    RecordingBackend recorder({"File"}, &clock);
    {
        // The output and player end with this block, before the recording is read.
        MidiOutput output(&recorder, nullptr);
        const ScopedMidiOutput active(output);
        // The recorder opens and closes without fail.
        static_cast<void>(output.OpenDevice(kSynthesizerDevice));
        MidiPlayer player(clock);
        PlayPassages(output, player, passages, settings);
    }
    return recorder.Messages();
}

} // namespace fretlore
