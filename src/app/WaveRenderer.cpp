/*
 * Passes the song's timed messages, the target path, the SoundFont setting and the progress
 * callback straight to the sound module's wave rendering, adding a fixed half-second ring-out.
 */
#include "app/WaveRenderer.h"

#include "midi/SoundModule.h"

namespace fretlore {

WaveRenderResult RenderSongToWave(const std::vector<TimedMessage>& messages,
                                  const std::string& path, const std::string& chosenSoundFont,
                                  const WaveRenderProgress& progress) {
    constexpr double kRingOutSeconds = 0.5;
    return RenderWaveThroughSoundModule(messages, path, chosenSoundFont, kRingOutSeconds, progress);
}

} // namespace fretlore
