#pragma once

#include "midi/RecordingBackend.h"
#include "midi/WaveRenderResult.h"

#include <functional>
#include <string>
#include <vector>

// Renders played messages offline through the built-in synthesizer into a WAV file, with no
// sound card involved.
namespace fretlore {

// 16-bit stereo samples of the messages played at their times (relative to the first message),
// followed by `tailSeconds` for the last notes to ring out. A long chart takes a while: it is
// rendered a little at a time, telling `progress` as it goes.
WaveRenderResult RenderWave(const std::vector<TimedMessage>& messages, const std::string& path,
                            const std::string& soundFont, double tailSeconds = 0.5,
                            const WaveRenderProgress& progress = {});

} // namespace fretlore
