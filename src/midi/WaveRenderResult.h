#pragma once

#include <functional>
#include <string>

// The outcome of rendering played messages into a WAV file through the built-in synthesizer.
namespace fretlore {

inline constexpr int kWaveSampleRate = 44100;

struct WaveRenderResult {
    bool ok = false;
    std::string error;      // why it failed, in one line
    bool cancelled = false; // stopped on the way; no file was written
};

// Told how much of the song is rendered, from 0 to 1, every tenth of a second of sound; the
// answer false stops the rendering.
using WaveRenderProgress = std::function<bool(double done)>;

} // namespace fretlore
