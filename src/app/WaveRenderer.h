#pragma once

#include "midi/RecordingBackend.h"
#include "midi/WaveRenderResult.h"

#include <string>
#include <vector>

namespace fretlore {

// The window's one way into the built-in synthesizer's offline rendering, run on a worker
// thread: `chosenSoundFont` is the guitarist's SoundFont setting, read beforehand on the
// window's thread.
WaveRenderResult RenderSongToWave(const std::vector<TimedMessage>& messages,
                                  const std::string& path, const std::string& chosenSoundFont,
                                  const WaveRenderProgress& progress);

} // namespace fretlore
