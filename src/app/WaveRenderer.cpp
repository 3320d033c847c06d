#include "app/WaveRenderer.h"

#include "midi/backends/SynthBackend.h"

namespace fretlore {

WaveRenderResult RenderSongToWave(const std::vector<TimedMessage>& messages,
                                  const std::string& path, const std::string& chosenSoundFont,
                                  const WaveRenderProgress& progress) {
    constexpr double kRingOutSeconds = 0.5;
    return RenderWave(messages, path, DefaultSoundFontPath(chosenSoundFont), kRingOutSeconds,
                      progress);
}

} // namespace fretlore
