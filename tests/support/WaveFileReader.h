#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// Reads back the samples of a WAV file the program rendered, for tests that listen to it.
namespace fretlore::test {

namespace detail {

inline std::uint32_t LittleEndianAt(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int index = count - 1; index >= 0; --index) {
        value =
            (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(index)]);
    }
    return value;
}

} // namespace detail

// The interleaved samples of a 16-bit stereo file with its data right after a 44-byte header;
// empty for other files.
inline std::vector<std::int16_t> ReadWaveSamples(const std::string& bytes, int& sampleRate) {
    constexpr std::size_t kHeaderSize = 44;
    if (bytes.size() < kHeaderSize || bytes.compare(0, 4, "RIFF") != 0 ||
        bytes.compare(8, 4, "WAVE") != 0 || detail::LittleEndianAt(bytes, 22, 2) != 2 ||
        detail::LittleEndianAt(bytes, 34, 2) != 16) {
        return {};
    }
    sampleRate = static_cast<int>(detail::LittleEndianAt(bytes, 24, 4));
    const std::size_t length =
        std::min<std::size_t>(detail::LittleEndianAt(bytes, 40, 4), bytes.size() - kHeaderSize);
    std::vector<std::int16_t> samples(length / 2);
    for (std::size_t index = 0; index < samples.size(); ++index) {
        samples[index] =
            static_cast<std::int16_t>(detail::LittleEndianAt(bytes, kHeaderSize + 2 * index, 2));
    }
    return samples;
}

} // namespace fretlore::test
