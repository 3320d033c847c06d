#pragma once

#include <cstdint>

// The numbers of the MIDI messages the player and the choosers send: status bytes of the channel
// messages, the controllers that silence and reset a device, and the registered parameters.
namespace fretlore::midi {

inline constexpr int kChannelCount = 16;
// The low four bits of a status byte name its channel.
inline constexpr int kChannelMask = 0x0F;
inline constexpr int kStatusKindMask = 0xF0;
// The first byte with the top bit set is a status byte; data bytes stay below it.
inline constexpr int kFirstStatus = 0x80;
inline constexpr int kDataMask = 0x7F;

// Status bytes of the channel messages, for channel 0; add the channel.
inline constexpr int kNoteOff = 0x80;
inline constexpr int kNoteOn = 0x90; // velocity 0 lets the note go
inline constexpr int kKeyPressure = 0xA0;
inline constexpr int kControlChange = 0xB0;
inline constexpr int kProgramChange = 0xC0;
inline constexpr int kChannelPressure = 0xD0;
inline constexpr int kPitchBend = 0xE0;
// System messages: nothing a guitar player sends.
inline constexpr int kFirstSystemStatus = 0xF0;

// Controller numbers.
inline constexpr int kBankSelect = 0;
inline constexpr int kDataEntry = 6;
inline constexpr int kDataEntryFine = 38;
inline constexpr int kRpnFine = 100;   // registered parameter number, low seven bits
inline constexpr int kRpnCoarse = 101; // registered parameter number, high seven bits
inline constexpr int kAllSoundOff = 120;
inline constexpr int kResetAllControllers = 121;
inline constexpr int kAllNotesOff = 123;

// A pitch bend is fourteen bits sent as two data bytes of seven.
inline constexpr int kDataBits = 7;

// A channel message as the devices pack it: status byte lowest, then the two data bytes.
struct ChannelMessage {
    int kind; // kNoteOn, kControlChange ...
    int channel;
    int data1;
    int data2;
};

constexpr ChannelMessage Unpack(std::uint32_t message) {
    const int status = static_cast<int>(message & 0xFFu);
    return {status & kStatusKindMask, status & kChannelMask,
            static_cast<int>(message >> 8) & kDataMask,
            static_cast<int>(message >> 16) & kDataMask};
}

} // namespace fretlore::midi
