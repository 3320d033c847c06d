/*
 * Turns timed short messages into a format-0 Standard MIDI File. The track body is built first: a
 * tempo event, the delta-timed messages and an end-of-track event. Building it first means its
 * byte count is known for the MTrk header written after it.
 */
#include "midi/StandardMidiFile.h"

#include "common/FileReplace.h"

#include <algorithm>
#include <chrono>

namespace fretlore {

namespace {

void PutBigEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xFFu));
    }
}

void PutVariableLength(std::string& out, std::uint32_t value) {
    // Values are split into seven-bit groups, lowest group first, then written highest group first
    // with the top bit set on all but the last; 200 becomes groups 0x48 and 0x01 and is written as
    // 0x81 0x48.
    char groups[5];
    int count = 0;
    do {
        groups[count++] = static_cast<char>(value & 0x7Fu);
        value >>= 7;
    } while (value != 0);
    while (count > 1) {
        out.push_back(static_cast<char>(groups[--count] | 0x80));
    }
    out.push_back(groups[0]);
}

} // namespace

std::string StandardMidiFileBytes(const std::vector<TimedMessage>& messages) {
    std::string track;
    // Tempo so that one tick is one millisecond.
    track += std::string("\x00\xFF\x51\x03", 4);
    PutBigEndian(track, kMidiFileMicrosecondsPerQuarter, 3);
    // With no messages, the track holds only the tempo and the end of track.
    const PlayerTime start = messages.empty() ? PlayerTime{0} : messages.front().time;
    long lastTick = 0;
    for (const TimedMessage& timed : messages) {
        const int length = ShortMessageLength(timed.message);
        // Messages with no short-message length are left out.
        if (length == 0) {
            continue;
        }
        const auto since =
            std::chrono::duration_cast<std::chrono::microseconds>(timed.time - start).count();
        // Microseconds are rounded to the nearest millisecond tick, so 1499 gives 1 and 1500 gives
        // 2. The max keeps a message timed before its predecessor from giving a negative delta.
        const long tick = std::max(lastTick, static_cast<long>((since + 500) / 1000));
        PutVariableLength(track, static_cast<std::uint32_t>(tick - lastTick));
        lastTick = tick;
        for (int i = 0; i < length; ++i) {
            // The status byte keeps its top bit; data bytes never have it.
            const std::uint32_t byte = (timed.message >> (8 * i)) & 0xFFu;
            track.push_back(static_cast<char>(i == 0 ? byte : (byte & 0x7Fu)));
        }
    }
    track += std::string("\x00\xFF\x2F\x00", 4);

    std::string file = "MThd";
    PutBigEndian(file, 6, 4);
    PutBigEndian(file, 0, 2); // one track
    PutBigEndian(file, 1, 2);
    PutBigEndian(file, kMidiFileTicksPerQuarter, 2);
    file += "MTrk";
    PutBigEndian(file, static_cast<std::uint32_t>(track.size()), 4);
    file += track;
    return file;
}

bool WriteStandardMidiFile(const std::string& path, const std::vector<TimedMessage>& messages) {
    // An empty error code means the file was written.
    return !SaveStandardMidiFile(path, messages);
}

std::error_code SaveStandardMidiFile(const std::string& path,
                                     const std::vector<TimedMessage>& messages) {
    return ReplaceFileAtomically(path, StandardMidiFileBytes(messages));
}

} // namespace fretlore
