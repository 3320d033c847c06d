#pragma once

#include <string>

// The outcome of rendering played messages into a WAV file through the built-in synthesizer.
namespace fretlore {

inline constexpr int kWaveSampleRate = 44100;

struct WaveRenderResult {
    bool ok = false;
    std::string error; // why it failed, in one line
};

} // namespace fretlore
