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

std::uint32_t GetBigEndian(const std::string& in, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        value = (value << 8) | static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

} // namespace

std::string StandardMidiFileBytes(const std::vector<TimedMessage>& messages) {
    std::string track;
    // Tempo so that one tick is one millisecond.
    track += std::string("\x00\xFF\x51\x03", 4);
    PutBigEndian(track, kMidiFileMicrosecondsPerQuarter, 3);
    const PlayerTime start = messages.empty() ? PlayerTime{0} : messages.front().time;
    long lastTick = 0;
    for (const TimedMessage& timed : messages) {
        const int length = ShortMessageLength(timed.message);
        if (length == 0) {
            continue;
        }
        const auto since =
            std::chrono::duration_cast<std::chrono::microseconds>(timed.time - start).count();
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
    return !ReplaceFileAtomically(path, StandardMidiFileBytes(messages));
}

std::vector<MidiFileEvent> ReadStandardMidiFileEvents(const std::string& bytes) {
    std::vector<MidiFileEvent> events;
    if (bytes.size() < 14 || bytes.compare(0, 4, "MThd") != 0) {
        return {};
    }
    std::size_t at = 8 + GetBigEndian(bytes, 4, 4);
    while (at + 8 <= bytes.size()) {
        const bool isTrack = bytes.compare(at, 4, "MTrk") == 0;
        const std::size_t length = GetBigEndian(bytes, at + 4, 4);
        std::size_t pos = at + 8;
        const std::size_t end = std::min(bytes.size(), pos + length);
        at = pos + length;
        if (!isTrack) {
            continue;
        }
        long ticks = 0;
        unsigned running = 0;
        while (pos < end) {
            std::uint32_t delta = 0;
            unsigned char byte = 0;
            do {
                byte = static_cast<unsigned char>(bytes[pos++]);
                delta = (delta << 7) | (byte & 0x7Fu);
            } while ((byte & 0x80u) != 0 && pos < end);
            ticks += static_cast<long>(delta);
            if (pos >= end) {
                break;
            }
            unsigned status = static_cast<unsigned char>(bytes[pos]);
            if (status == 0xFF) {
                const std::size_t metaLength = static_cast<unsigned char>(bytes[pos + 2]);
                pos += 3 + metaLength;
                continue;
            }
            if (status >= 0x80) {
                running = status;
                ++pos;
            } else {
                status = running;
            }
            const TimedMessage probe{PlayerTime{0}, status};
            const int dataBytes = ShortMessageLength(probe.message) - 1;
            if (dataBytes < 1 || pos + static_cast<std::size_t>(dataBytes) > end) {
                return {};
            }
            std::uint32_t message = status;
            for (int i = 0; i < dataBytes; ++i) {
                message |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[pos++]))
                           << (8 * (i + 1));
            }
            events.push_back({ticks, message});
        }
    }
    return events;
}

} // namespace fretlore
