#pragma once

#include "common/SettingsStore.h"
#include "midi/MidiOut.h"
#include "midi/PlayerClock.h"
#include "midi/RecordingBackend.h"
#include "support/ScopedMidiDevices.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <vector>

namespace fretlore::test {

// A recording device installed as the built-in synthesizer and opened, with a fake clock, fresh
// settings and a prompter that answers every box.
class RecordingDeviceTest : public ::testing::Test {
protected:
    RecordingDeviceTest() : recorder({"Recorder"}, &clock) {
        InstallSettings(&settings);
        EXPECT_TRUE(devices.Output().OpenDevice(kSynthesizerDevice).Ok());
    }
    ~RecordingDeviceTest() override { InstallSettings(nullptr); }

    const std::vector<TimedMessage>& Sent() const { return recorder.Messages(); }

    std::vector<int> NoteOns() const { return recorder.NotesStruck(); }

    ScriptedPrompter prompter;
    MemorySettingsStore settings;
    VirtualClock clock;
    RecordingBackend recorder;
    ScopedMidiDevices devices{&recorder, nullptr};
};

inline std::uint32_t Packed(int status, int data1, int data2) {
    return static_cast<std::uint32_t>(status + data1 * 256 + data2 * 65536);
}

// The 32 messages that silence every channel, in their order: all sound off (controller 120),
// then all notes off (controller 123), channel 0 first.
inline std::vector<std::uint32_t> AllNotesOffMessages() {
    std::vector<std::uint32_t> messages;
    for (int channel = 0; channel < 16; ++channel) {
        messages.push_back(Packed(0xB0 + channel, 120, 0));
        messages.push_back(Packed(0xB0 + channel, 123, 0));
    }
    return messages;
}

} // namespace fretlore::test
