/*
 * Tests the MIDI output layer against RecordingBackend fakes: one backend stands for the built-in
 * synthesizer, device -1, and one for the numbered ports. Tests drive either the global MIDI_OUT
 * and MIDI_CMD calls, which ScopedMidiDevices points at the fakes for its lifetime, or a
 * MidiOutput object directly. They cover listing devices, keeping at most one open, failures
 * reported as a fault with a cause and name, echoing to the program's own port, and how channel
 * messages are packed into 32-bit words with the status in the lowest byte.
 */
#include "MidiTestSupport.h"

#include <gtest/gtest.h>

namespace fretlore::test {
namespace {

// Drops the times so that two sequences can be compared by their packed words alone.
std::vector<std::uint32_t> Words(const std::vector<TimedMessage>& sent) {
    std::vector<std::uint32_t> words;
    for (const TimedMessage& message : sent) {
        words.push_back(message.message);
    }
    return words;
}

// Stands in for an on-screen list. The entry added before FillDeviceList must be gone afterwards,
// which shows the list is cleared before it is filled.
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
    ScopedMidiDevices devices(&synth, &ports);
    CollectingList list;
    list.AddItem("stale", 9);
    MIDI_OUT::FillDeviceList(list);
    // The synthesizer comes first with id -1. The ports follow with ids counted from 0 in their
    // backend's order.
    ASSERT_EQ(list.entries.size(), 3u);
    EXPECT_EQ(list.entries[0].name, "Built-in");
    EXPECT_EQ(list.entries[0].id, -1);
    EXPECT_EQ(list.entries[1].name, "Port A");
    EXPECT_EQ(list.entries[1].id, 0);
    EXPECT_EQ(list.entries[2].id, 1);

    // Opening a port, then another device, leaves exactly one open.
    EXPECT_TRUE(MIDI_OUT::OpenDevice(1).Ok());
    EXPECT_EQ(ports.OpenedIndex(), 1u);
    EXPECT_EQ(MIDI_OUT::OpenDeviceId(), 1);
    EXPECT_TRUE(MIDI_OUT::OpenDevice(-1).Ok());
    EXPECT_FALSE(ports.IsOpen());
    EXPECT_TRUE(synth.IsOpen());

    // With no names in either backend the list is still cleared, and comes out empty.
    ports.SetDeviceNames({});
    synth.SetDeviceNames({});
    MIDI_OUT::FillDeviceList(list);
    EXPECT_TRUE(list.entries.empty());
    // The guard's output is told to drop both backends, and the open synthesizer is closed on the
    // way.
    devices.Output().UseBackends(nullptr, nullptr);
    EXPECT_FALSE(synth.IsOpen()); // replacing the backends closes the open device
}

TEST(MidiOutDevices, FailedOpenReportsItsCauseAndLeavesNothingOpen) {
    ScriptedPrompter prompter;
    RecordingBackend synth({"Built-in"});
    RecordingBackend ports({"Port A"});
    MidiOutput output(&synth, &ports);
    // Port 0 is open before the failed attempt. Afterwards it is closed too, so a failed open
    // leaves nothing open rather than the old device.
    ASSERT_TRUE(output.OpenDevice(0).Ok());

    synth.failOpen = true;
    const MidiDeviceResult inUse = output.OpenDevice(-1);
    EXPECT_FALSE(inUse.Ok());
    EXPECT_EQ(inUse.fault, MidiDeviceFault::kOpenFailed);
    EXPECT_EQ(inUse.deviceId, -1);
    // The cause combines the id, the device name and the busy reason, so the caller can show it as
    // it stands.
    EXPECT_EQ(inUse.cause,
              "cannot open MIDI device -1 (Built-in): the device is busy: another program is "
              "using it");
    EXPECT_EQ(inUse.deviceName, "Built-in");
    EXPECT_EQ(inUse.problem.kind, OpenFailure::kDeviceBusy);
    EXPECT_FALSE(output.IsDeviceOpen());
    EXPECT_FALSE(ports.IsOpen());

    // Nothing open: sending is silent; the next open tries again.
    output.AllNotesOff();
    synth.failOpen = false;
    EXPECT_TRUE(output.OpenDevice(-1).Ok());

    // Identifiers that name no device fail the same way, with their own cause.
    for (const int id : {5, -2}) {
        const MidiDeviceResult missing = output.OpenDevice(id);
        EXPECT_EQ(missing.fault, MidiDeviceFault::kNoSuchDevice) << id;
        EXPECT_EQ(missing.cause, "there is no MIDI device " + std::to_string(id));
        EXPECT_FALSE(output.IsDeviceOpen());
    }
    // The output tells its caller; it never shows a box itself.
    EXPECT_TRUE(prompter.shown.empty());
}

TEST(MidiOutDevices, FailedCloseIsReportedAndTheDeviceForgotten) {
    RecordingBackend synth({"Built-in"});
    MidiOutput output(&synth, nullptr);
    ASSERT_TRUE(output.OpenDevice(-1).Ok());
    // Even when closing fails, the output forgets the device, so a second CloseDevice finds
    // nothing open and succeeds.
    synth.failClose = true;
    const MidiDeviceResult closed = output.CloseDevice();
    EXPECT_EQ(closed.fault, MidiDeviceFault::kCloseFailed);
    EXPECT_EQ(closed.cause, "MIDI device -1 reported a failure on closing");
    EXPECT_FALSE(output.IsDeviceOpen());
    EXPECT_TRUE(output.CloseDevice().Ok()); // nothing open: nothing to report
}

TEST(MidiOutDevices, WithoutAnOutputEveryMessageIsLost) {
    RecordingBackend synth({"Built-in"});
    {
        ScopedMidiDevices devices(&synth, nullptr);
        ASSERT_TRUE(MIDI_OUT::OpenDevice(-1).Ok());
    }
    // The guard has closed the device and put the output without devices back.
    EXPECT_FALSE(synth.IsOpen());
    EXPECT_TRUE(MIDI_OUT::DeviceList().empty());
    EXPECT_FALSE(MIDI_OUT::OpenDevice(-1).Ok());
    MIDI_CMD::NoteOn(0, 60, 127);
    EXPECT_TRUE(synth.Messages().empty());
}

// Programs listening to the program's own port follow the player whichever device sounds,
// and a port that is the open device hears each message once.
TEST(MidiOutDevices, OwnPortHearsEveryMessageOnceWhicheverDeviceIsOpen) {
    RecordingBackend synth({"Built-in"});
    RecordingBackend ports({"Port A"});
    RecordingBackend ownPort({"Fretlore Pro"});
    // The test opens the echo port itself. SetEcho makes it receive a copy of every message sent
    // to the open device, both the immediate NoteOn and the timed NoteOnAt.
    ASSERT_TRUE(ownPort.Open(0));
    MidiOutput output(&synth, &ports);
    output.SetEcho(&ownPort);
    ASSERT_TRUE(output.OpenDevice(kSynthesizerDevice).Ok());
    output.NoteOn(0, 60, 100);
    output.NoteOnAt(0, 64, 100, PlayerTime(5));
    EXPECT_EQ(Words(ownPort.Messages()), Words(synth.Messages()));
    EXPECT_EQ(ownPort.Messages().size(), 2U);

    // The echo is now the same backend as the open device, and note 67 reaches it once, not twice.
    output.SetEcho(&ports);
    ASSERT_TRUE(output.OpenDevice(0).Ok());
    output.NoteOn(0, 67, 100);
    EXPECT_EQ(ports.NotesStruck(), std::vector<int>{67});

    // Dropping the backends drops the echo as well, so the own port still has only its two
    // messages.
    output.UseBackends(nullptr, nullptr); // the echo goes with the backends
    output.NoteOn(0, 69, 100);
    EXPECT_EQ(ownPort.Messages().size(), 2U);
}

using MidiOutMessages = RecordingDeviceTest;

TEST_F(MidiOutMessages, ChannelMessagesArePackedStatusFirst) {
    // Program 25 is sent as bank select 0xB0 (controller 0, value 0) and then 0xC0 with the one
    // data byte 0x19, giving 0x19C0.
    MIDI_OUT::ProgramChange(0, 0, 25);
    EXPECT_EQ(Words(Sent()), (std::vector<std::uint32_t>{0xB0, 0x19C0}));
    recorder.ClearMessages();

    // Pitch bend is split into 7-bit halves, low first: 8192 = 64 * 128 gives 0 and 64, and 0x3FFF
    // gives 127 and 127. NoteOff is sent as a note-on with velocity 0. SetRpn sends controllers
    // 101, 100, 6 and 38 in that order. ChannelSoundOff is controller 120.
    MIDI_CMD::PitchBend(0, 8192);
    MIDI_CMD::PitchBend(3, 0x3FFF);
    MIDI_CMD::NoteOff(1, 60);
    MIDI_CMD::SetRpn(0xB2, 0, 1, 64, 5);
    MIDI_CMD::NoteOn(2, 64, 100);
    MIDI_CMD::ChannelSoundOff(4);
    EXPECT_EQ(Words(Sent()),
              (std::vector<std::uint32_t>{
                  Packed(0xE0, 0, 64), Packed(0xE3, 127, 127), Packed(0x91, 60, 0),
                  Packed(0xB2, 101, 0), Packed(0xB2, 100, 1), Packed(0xB2, 6, 64),
                  Packed(0xB2, 38, 5), Packed(0x92, 64, 100), Packed(0xB4, 120, 0)}));
}

TEST_F(MidiOutMessages, AllNotesOffSilencesEveryChannelInOrder) {
    MIDI_CMD::AllNotesOff();
    EXPECT_EQ(Words(Sent()), AllNotesOffMessages());
    recorder.ClearMessages();
    MIDI_CMD::ResetAllControllers();
    // Reset all controllers is controller 121, once per channel, from 0xB0 up to 0xBF.
    ASSERT_EQ(Sent().size(), 16u);
    EXPECT_EQ(Sent()[0].message, Packed(0xB0, 121, 0));
    EXPECT_EQ(Sent()[15].message, Packed(0xBF, 121, 0));
}

} // namespace
} // namespace fretlore::test
