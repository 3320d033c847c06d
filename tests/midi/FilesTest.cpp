#include "midi/InstrumentList.h"
#include "midi/StandardMidiFile.h"
#include "support/StandardMidiFileReader.h"
#include "support/TempFolder.h"

#include <chrono>
#include <gtest/gtest.h>

namespace fretlore::test {
namespace {

using namespace std::chrono_literals;

TEST(InstrumentList, WritesTheNamesInProgramOrderWithCrLf) {
    TempFolder folder;
    const std::string path = folder.Str() + "genmidi.txt";
    WriteWholeFile(path, "old list");
    ASSERT_TRUE(WriteInstrumentList(path));
    const std::string text = ReadWholeFile(path);
    EXPECT_EQ(text.rfind("piano 1\r\npiano 2\r\n", 0), 0u);
    EXPECT_TRUE(text.ends_with("Applause\r\nGun Shot\r\n"));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 128);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 128);

    const std::vector<std::string> names = ReadInstrumentList(path);
    ASSERT_EQ(names.size(), 128u);
    EXPECT_EQ(names[25], "Steel-str Gt");
    EXPECT_EQ(names[87], "Bass& Lead");

    WriteWholeFile(path, "one\ntwo\r\nthree");
    EXPECT_EQ(ReadInstrumentList(path), (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_TRUE(ReadInstrumentList(folder.Str() + "missing.txt").empty());
    EXPECT_FALSE(WriteInstrumentList(folder.Str() + "no/such/folder/genmidi.txt"));
}

TEST(StandardMidiFile, KeepsEveryMessageAtItsMillisecond) {
    const std::vector<TimedMessage> sent = {
        {5s, 0x0000B0},                 // bank select
        {5s, 0x19C0},                   // program change: one data byte on the wire
        {5s + 240ms, 0x7F3090},         // note-on 48
        {5s + 480ms, 0x7F3490},         // note-on 52
        {5s + 480ms + 300us, 0x0078B0}, // rounds to the same millisecond
        {5s + 200s, 0x007BBF},          // a long rest: a three-byte delta
    };
    const std::string bytes = StandardMidiFileBytes(sent);
    EXPECT_EQ(bytes.substr(0, 14), std::string("MThd\0\0\0\6\0\0\0\1\x01\xF4", 14));
    const std::vector<MidiFileEvent> events = ReadStandardMidiFileEvents(bytes);
    ASSERT_EQ(events.size(), sent.size());
    const long ticks[] = {0, 0, 240, 480, 480, 200000};
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(events[i].message, sent[i].message) << i;
        EXPECT_EQ(events[i].ticks, ticks[i]) << i;
    }
}

// The whole file, byte for byte, as the format lays it out: a header of six bytes (format 0, one
// track, 500 ticks a quarter), then the track with its tempo (500000 microseconds a quarter, so a
// tick is a millisecond), the messages with their deltas in seven-bit groups, and its end.
TEST(StandardMidiFile, BytesFollowTheFormat) {
    const std::vector<TimedMessage> sent = {
        {2s, 0x19C0},           // program 25 at the start
        {2s + 240ms, 0x7F3090}, // note 48 at full velocity 240 ms later
        {3s, 0x0078B0},         // all sound off at 1000 ms
        {3s, 0x00F8},           // a system message: not written
        {3s + 200s, 0x007BBF},  // all notes off on channel 16 after 200 s
    };
    const unsigned char expected[] = {
        'M',  'T',  'h',  'd',  0x00, 0x00, 0x00, 0x06, // header chunk of six bytes
        0x00, 0x00,                                     // format 0
        0x00, 0x01,                                     // one track
        0x01, 0xF4,                                     // 500 ticks a quarter
        'M',  'T',  'r',  'k',  0x00, 0x00, 0x00, 0x1E, // track chunk of 30 bytes
        0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,       // tempo: 500000 microseconds a quarter
        0x00, 0xC0, 0x19,                               // program change: one data byte
        0x81, 0x70, 0x90, 0x30, 0x7F,                   // 240 = 1 * 128 + 112: note-on
        0x85, 0x78, 0xB0, 0x78, 0x00,                   // 760 = 5 * 128 + 120: controller 120
        0x8C, 0x9A, 0x40, 0xBF, 0x7B, 0x00,             // 200000 = (12 * 128 + 26) * 128 + 64
        0x00, 0xFF, 0x2F, 0x00,                         // end of track
    };
    EXPECT_EQ(StandardMidiFileBytes(sent),
              std::string(reinterpret_cast<const char*>(expected), sizeof expected));

    // Nothing sent: the header and a track of its tempo and end only.
    const std::string empty = StandardMidiFileBytes({});
    EXPECT_EQ(empty.substr(14),
              std::string("MTrk\0\0\0\x0B\0\xFF\x51\x03\x07\xA1\x20\0\xFF\x2F\0", 19));
}

} // namespace
} // namespace fretlore::test
