#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Reads back the channel messages of a Standard MIDI File, for tests that check what the
// program wrote. Written apart from the program's own writer, from the file format alone.
namespace fretlore::test {

struct MidiFileEvent {
    long ticks = 0;
    std::uint32_t message = 0; // status in the lowest byte, then the data bytes
};

namespace detail {

inline std::uint32_t BigEndianAt(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int index = 0; index < count; ++index) {
        value =
            (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(index)]);
    }
    return value;
}

// Program change (0xC0) and channel pressure (0xD0) carry one data byte, the others two.
inline int DataBytesOf(unsigned status) {
    const unsigned kind = status & 0xF0u;
    return kind == 0xC0u || kind == 0xD0u ? 1 : 2;
}

} // namespace detail

// The channel events of every track of a format 0 or 1 file made of channel and meta events,
// with their times in ticks; empty when it is not such a file.
inline std::vector<MidiFileEvent> ReadStandardMidiFileEvents(const std::string& bytes) {
    std::vector<MidiFileEvent> events;
    if (bytes.size() < 14 || bytes.compare(0, 4, "MThd") != 0) {
        return {};
    }
    std::size_t chunk = 8 + detail::BigEndianAt(bytes, 4, 4);
    while (chunk + 8 <= bytes.size()) {
        const bool isTrack = bytes.compare(chunk, 4, "MTrk") == 0;
        const std::size_t length = detail::BigEndianAt(bytes, chunk + 4, 4);
        std::size_t at = chunk + 8;
        const std::size_t end = std::min(bytes.size(), at + length);
        chunk = at + length;
        if (!isTrack) {
            continue;
        }
        long ticks = 0;
        unsigned running = 0;
        while (at < end) {
            std::uint32_t delta = 0;
            unsigned char byte = 0;
            do {
                byte = static_cast<unsigned char>(bytes[at++]);
                delta = (delta << 7) | (byte & 0x7Fu);
            } while ((byte & 0x80u) != 0 && at < end);
            ticks += static_cast<long>(delta);
            if (at >= end) {
                break;
            }
            unsigned status = static_cast<unsigned char>(bytes[at]);
            if (status == 0xFFu) {
                at += 3 + static_cast<unsigned char>(bytes[at + 2]);
                continue;
            }
            if (status >= 0x80u) {
                running = status;
                ++at;
            } else {
                status = running;
            }
            if (status < 0x80u || status >= 0xF0u) {
                return {};
            }
            const int dataBytes = detail::DataBytesOf(status);
            if (at + static_cast<std::size_t>(dataBytes) > end) {
                return {};
            }
            std::uint32_t message = status;
            for (int index = 0; index < dataBytes; ++index) {
                message |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at++]))
                           << (8 * (index + 1));
            }
            events.push_back({ticks, message});
        }
    }
    return events;
}

} // namespace fretlore::test
