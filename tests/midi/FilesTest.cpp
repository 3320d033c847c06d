#include "midi/InstrumentList.h"
#include "midi/StandardMidiFile.h"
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
        {5s + 200s, 0x007BBF},          // a long rest: a four-byte delta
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

} // namespace
} // namespace fretlore::test
