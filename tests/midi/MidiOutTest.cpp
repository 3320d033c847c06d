#include "MidiTestSupport.h"

#include <gtest/gtest.h>

namespace fretlore::test {
namespace {

std::vector<std::uint32_t> Words(const std::vector<TimedMessage>& sent) {
    std::vector<std::uint32_t> words;
    for (const TimedMessage& message : sent) {
        words.push_back(message.message);
    }
    return words;
}

class CollectingList final : public DeviceListControl {
public:
    void Clear() override { entries.clear(); }
    void AddItem(const std::string& text, int itemData) override {
        entries.push_back({text, itemData});
    }
    std::vector<MidiDeviceEntry> entries;
};

TEST(MidiOutDevices, SynthesizerFirstThenPortsInTheirOrder) {
    RecordingBackend synth({"Built-in"});
    RecordingBackend ports({"Port A", "Port B"});
    InstallMidiBackends(&synth, &ports);
    CollectingList list;
    list.AddItem("stale", 9);
    MIDI_OUT::FillDeviceList(list);
    ASSERT_EQ(list.entries.size(), 3u);
    EXPECT_EQ(list.entries[0].name, "Built-in");
    EXPECT_EQ(list.entries[0].id, -1);
    EXPECT_EQ(list.entries[1].name, "Port A");
    EXPECT_EQ(list.entries[1].id, 0);
    EXPECT_EQ(list.entries[2].id, 1);

    // Opening a port, then another device, leaves exactly one open.
    EXPECT_TRUE(MIDI_OUT::OpenDevice(1));
    EXPECT_EQ(ports.OpenedIndex(), 1u);
    EXPECT_TRUE(MIDI_OUT::OpenDevice(-1));
    EXPECT_FALSE(ports.IsOpen());
    EXPECT_TRUE(synth.IsOpen());

    ports.SetDeviceNames({});
    synth.SetDeviceNames({});
    MIDI_OUT::FillDeviceList(list);
    EXPECT_TRUE(list.entries.empty());
    InstallMidiBackends(nullptr, nullptr);
    EXPECT_FALSE(synth.IsOpen()); // replacing the backends closes the open device
}

TEST(MidiOutDevices, FailedOpenShowsTheErrorOnceAndLeavesNothingOpen) {
    ScriptedPrompter prompter;
    RecordingBackend synth({"Built-in"});
    RecordingBackend ports({"Port A"});
    InstallMidiBackends(&synth, &ports);
    ASSERT_TRUE(MIDI_OUT::OpenDevice(0));

    synth.failOpen = true;
    EXPECT_FALSE(MIDI_OUT::OpenDevice(-1));
    EXPECT_FALSE(MIDI_OUT::IsDeviceOpen());
    EXPECT_FALSE(ports.IsOpen());
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].title, "MIDI Device Error");
    EXPECT_EQ(prompter.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(prompter.shown[0].text,
              "\nMIDI Device in use. Check your MIDI devices and make sure they are \nworking "
              "correctly and\\or are not already in use, then re-start the application.");

    // Nothing open: sending is silent and reports nothing; the next open tries again.
    MIDI_CMD::AllNotesOff();
    synth.failOpen = false;
    EXPECT_TRUE(MIDI_OUT::OpenDevice(-1));
    EXPECT_EQ(prompter.shown.size(), 1u);

    // Identifiers that name no device fail the same way.
    EXPECT_FALSE(MIDI_OUT::OpenDevice(5));
    EXPECT_FALSE(MIDI_OUT::OpenDevice(-2));
    EXPECT_EQ(prompter.shown.size(), 3u);
    InstallMidiBackends(nullptr, nullptr);
}

TEST(MidiOutDevices, FailedCloseIsReportedAndTheDeviceForgotten) {
    ScriptedPrompter prompter;
    RecordingBackend synth({"Built-in"});
    InstallMidiBackends(&synth, nullptr);
    ASSERT_TRUE(MIDI_OUT::OpenDevice(-1));
    synth.failClose = true;
    MIDI_OUT::CloseDevice();
    EXPECT_FALSE(MIDI_OUT::IsDeviceOpen());
    EXPECT_EQ(prompter.shown.size(), 1u);
    MIDI_OUT::CloseDevice(); // nothing open: nothing to report
    EXPECT_EQ(prompter.shown.size(), 1u);
    InstallMidiBackends(nullptr, nullptr);
}

using MidiOutMessages = RecordingDeviceTest;

TEST_F(MidiOutMessages, ChannelMessagesArePackedStatusFirst) {
    MIDI_OUT::ProgramChange(0, 0, 25);
    EXPECT_EQ(Words(Sent()), (std::vector<std::uint32_t>{0xB0, 0x19C0}));
    recorder.ClearMessages();

    MIDI_CMD::PitchBend(0, 8192);
    MIDI_CMD::PitchBend(3, 0x3FFF);
    MIDI_CMD::NoteOff(1, 60);
    MIDI_CMD::SetRpn(0xB2, 0, 1, 64, 5);
    EXPECT_EQ(Words(Sent()), (std::vector<std::uint32_t>{
                                 Packed(0xE0, 0, 64), Packed(0xE3, 127, 127), Packed(0x91, 60, 0),
                                 Packed(0xB2, 101, 0), Packed(0xB2, 100, 1), Packed(0xB2, 6, 64),
                                 Packed(0xB2, 38, 5)}));
}

TEST_F(MidiOutMessages, AllNotesOffSilencesEveryChannelInOrder) {
    MIDI_CMD::AllNotesOff();
    EXPECT_EQ(Words(Sent()), AllNotesOffMessages());
    recorder.ClearMessages();
    MIDI_CMD::ResetAllControllers();
    ASSERT_EQ(Sent().size(), 16u);
    EXPECT_EQ(Sent()[15].message, Packed(0xBF, 121, 0));
}

} // namespace
} // namespace fretlore::test
