/*
 * Renders timed MIDI messages offline through a private FluidSynth instance into a 16-bit stereo
 * WAV file at kWaveSampleRate. Message times become frame offsets from the first message. Samples
 * are rendered block by block up to each message's frame, then that message is sent, and a tail
 * follows the last one. Progress is reported per block and can cancel the render. Only a completed
 * render is packed behind a RIFF header as little-endian samples and handed to
 * ReplaceFileAtomically.
 */
#include "midi/backends/WaveRender.h"

#include "common/FileReplace.h"
#include "midi/backends/SynthBackend.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fluidsynth.h>
#include <memory>

namespace fretlore {

namespace {

// Appends the low `bytes` bytes of `value`, least significant first; for example 0x1234 with 2
// bytes appends 0x34 and then 0x12.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

// Builds the 44-byte header for 16-bit stereo PCM: 4+4+8+4+2+2+4+4+2+2+4+4 bytes. The RIFF size is
// 36 plus the data size because it counts everything after its own 8-byte prefix.
std::string WaveHeader(std::size_t sampleBytes) {
    constexpr int kChannels = 2;
    constexpr int kBytesPerSample = 2;
    std::string header = "RIFF";
    PutLittleEndian(header, static_cast<std::uint32_t>(36 + sampleBytes), 4);
    header += "WAVEfmt ";
    PutLittleEndian(header, 16, 4);
    PutLittleEndian(header, 1, 2); // PCM
    PutLittleEndian(header, kChannels, 2);
    PutLittleEndian(header, kWaveSampleRate, 4);
    // The byte rate is frames per second times 4 bytes per frame (2 channels of 2 bytes), and the
    // block align below is those same 4 bytes.
    PutLittleEndian(header, kWaveSampleRate * kChannels * kBytesPerSample, 4);
    PutLittleEndian(header, kChannels * kBytesPerSample, 2);
    PutLittleEndian(header, 8 * kBytesPerSample, 2);
    header += "data";
    PutLittleEndian(header, static_cast<std::uint32_t>(sampleBytes), 4);
    return header;
}

// With these deleters the synth and settings are freed on every early return. The synth is
// declared after the settings, so it is destroyed before the settings it was built from.
struct SynthDeleter {
    void operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }
};
struct SettingsDeleter {
    void operator()(fluid_settings_t* settings) const { delete_fluid_settings(settings); }
};

} // namespace

WaveRenderResult RenderWave(const std::vector<TimedMessage>& messages, const std::string& path,
                            const std::string& soundFont, double tailSeconds,
                            const WaveRenderProgress& progress) {
    SilenceSynthesizerLog();
    std::unique_ptr<fluid_settings_t, SettingsDeleter> settings(new_fluid_settings());
    if (!settings) {
        return {false, "the synthesizer cannot start"};
    }
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kWaveSampleRate);
    // Louder than the live default: a file is listened to on its own, not over other sound.
    fluid_settings_setnum(settings.get(), "synth.gain", 0.6);
    std::unique_ptr<fluid_synth_t, SynthDeleter> synth(new_fluid_synth(settings.get()));
    if (!synth) {
        return {false, "the synthesizer cannot start"};
    }
    // An empty path fails here rather than falling back to some default, and a file that is not a
    // SoundFont is refused before any load is tried.
    if (soundFont.empty() || !fluid_is_soundfont(soundFont.c_str()) ||
        fluid_synth_sfload(synth.get(), soundFont.c_str(), 1) == FLUID_FAILED) {
        return {false, "cannot load the SoundFont '" + soundFont + "'"};
    }

    // Leading silence before the first message is dropped. frameOf rounds half up: at 1000 frames
    // per second, a message 1.2346 s after the first lands on frame 1235.
    const PlayerTime start = messages.empty() ? PlayerTime{0} : messages.front().time;
    const auto frameOf = [start](PlayerTime time) {
        const double seconds = std::chrono::duration<double>(time - start).count();
        return static_cast<std::size_t>(seconds * kWaveSampleRate + 0.5);
    };
    // totalFrames sizes the reservation and is the denominator of the progress fraction.
    const std::size_t tailFrames = static_cast<std::size_t>(tailSeconds * kWaveSampleRate);
    const std::size_t totalFrames =
        (messages.empty() ? 0 : frameOf(messages.back().time)) + tailFrames;

    // Rendered in blocks of a tenth of a second, so a long chart can tell how far it has come
    // and be stopped on the way.
    constexpr std::size_t kBlockFrames = kWaveSampleRate / 10;
    std::vector<std::int16_t> samples;
    samples.reserve(2 * totalFrames);
    std::size_t framesDone = 0;
    std::size_t framesTold = 0;
    bool cancelled = false;
    // Renders from framesDone up to `frame` in blocks of at most kBlockFrames. A frame already
    // passed renders nothing, so a message out of time order sounds at the current position. Once
    // `cancelled` is set, this call and every later one return at once.
    const auto renderUntil = [&](std::size_t frame) {
        while (!cancelled && framesDone < frame) {
            const std::size_t count = std::min(kBlockFrames, frame - framesDone);
            // The vector is grown before the pointer is taken, because resizing may move the
            // buffer.
            samples.resize(samples.size() + 2 * count);
            std::int16_t* out = samples.data() + 2 * framesDone;
            // Left and right share one buffer at offsets 0 and 1 with a stride of 2, giving
            // interleaved stereo.
            fluid_synth_write_s16(synth.get(), static_cast<int>(count), out, 0, 2, out, 1, 2);
            framesDone += count;
            // Reports only after a full block has passed since the last report. Using max keeps
            // the fraction at or below 1, and a false answer cancels.
            if (progress && framesDone - framesTold >= kBlockFrames) {
                framesTold = framesDone;
                cancelled = !progress(static_cast<double>(framesDone) /
                                      static_cast<double>(std::max(totalFrames, framesDone)));
            }
        }
    };
    for (const TimedMessage& timed : messages) {
        renderUntil(frameOf(timed.time));
        SendToSynth(synth.get(), timed.message);
    }
    // framesDone now equals the last message's frame, so this reaches totalFrames.
    renderUntil(framesDone + tailFrames);
    // A stop that comes with the last block still keeps the file from being written.
    if (cancelled || (progress && !progress(1.0))) {
        // A stop carries no message and sets the third field, unlike the failures above.
        return {false, {}, true};
    }

    std::string file = WaveHeader(samples.size() * sizeof(std::int16_t));
    const std::size_t headerSize = file.size();
    file.resize(headerSize + samples.size() * sizeof(std::int16_t));
    // Each sample is written through its unsigned bit pattern, low byte first, so negative values
    // keep their two's-complement bytes; for example -2 (0xFFFE) becomes FE FF.
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto value = static_cast<std::uint16_t>(samples[i]);
        file[headerSize + 2 * i] = static_cast<char>(value & 0xFFu);
        file[headerSize + 2 * i + 1] = static_cast<char>(value >> 8);
    }
    // The whole file is built in memory before the write, and the returned error code becomes the
    // message.
    if (const std::error_code error = ReplaceFileAtomically(path, file)) {
        return {false, "cannot write '" + path + "': " + error.message()};
    }
    return {true, {}};
}

} // namespace fretlore
