#include "midi/BlockSchedule.h"

#include <gtest/gtest.h>
#include <vector>

namespace fretlore::test {
namespace {

using namespace std::chrono_literals;

std::vector<std::uint32_t> Messages(const std::vector<ScheduledMessage>& due) {
    std::vector<std::uint32_t> messages;
    for (const ScheduledMessage& item : due) {
        messages.push_back(item.message);
    }
    return messages;
}

// The synthesizer starts notes only where its 64-sample blocks begin: each note goes to the
// block whose start is nearest, so none is more than 32 samples early or late.
TEST(BlockSchedule, EachNoteStartsInTheBlockNearestItsSample) {
    BlockSchedule schedule(44100);
    schedule.Add(95, 1);  // nearer 64 than 128
    schedule.Add(96, 2);  // half way: the later block
    schedule.Add(64, 3);  // on a block's start
    schedule.Add(10, 4);  // overdue: the next block there is
    schedule.Add(159, 5); // nearer 128
    schedule.Add(160, 6);
    std::vector<ScheduledMessage> due;
    schedule.TakeDue(64, 64, due);
    EXPECT_EQ(Messages(due), (std::vector<std::uint32_t>{4, 3, 1}));
    schedule.TakeDue(128, 64, due);
    EXPECT_EQ(Messages(due), (std::vector<std::uint32_t>{2, 5}));
    schedule.TakeDue(192, 64, due);
    EXPECT_EQ(Messages(due), std::vector<std::uint32_t>{6});
    EXPECT_EQ(due.front().sample, 160);
}

// A strum's strings handed over for one sample start in the order they were handed over.
TEST(BlockSchedule, NotesOfOneSampleKeepTheirOrderAndStopTakesAllBack) {
    BlockSchedule schedule(48000);
    for (std::uint32_t string = 6; string >= 1; --string) {
        schedule.Add(1000, string);
    }
    schedule.Add(5000, 99);
    std::vector<ScheduledMessage> due;
    schedule.TakeDue(1024, 64, due);
    EXPECT_EQ(Messages(due), (std::vector<std::uint32_t>{6, 5, 4, 3, 2, 1}));
    schedule.Clear();
    schedule.TakeDue(1'000'000, 64, due);
    EXPECT_TRUE(due.empty());
}

// Times become samples at the sound's rate, all of one play on one pairing of the clocks, so
// the steps between notes are kept to the sample. A note for now goes to the first sample the
// sound thread has not rendered; after a pause the pairing is taken afresh.
TEST(BlockSchedule, TimesBecomeSamplesStepsApartAndPairAfreshAfterAPause) {
    BlockSchedule schedule(48000);
    EXPECT_FALSE(schedule.SampleOf(1s, 1s)) << "nothing rendered yet";
    schedule.MarkRendering(4800, 256, 10s);
    // 5 ms into a period of 256 samples: the first sample not rendered is 5056.
    const std::int64_t first = *schedule.SampleOf(10s + 100ms, 10s + 5ms);
    EXPECT_EQ(first, 4800 + 256 + 4560);
    // The sound thread moves on and wakes a little unevenly: the play keeps its pairing.
    schedule.MarkRendering(9600, 256, 10s + 101ms);
    EXPECT_EQ(*schedule.SampleOf(10s + 350ms, 10s + 120ms), first + 12000);
    EXPECT_EQ(*schedule.SampleOf(10s + 350ms + 1ns, 10s + 120ms), first + 12000);
    EXPECT_EQ(*schedule.SampleOf(10s + 350ms + 11us, 10s + 120ms), first + 12001);
    // A second and more after the last note: a new play, paired where the sound now is. A
    // sound thread that woke late stands further on than its last period.
    schedule.MarkRendering(200'000, 256, 14s);
    EXPECT_EQ(*schedule.SampleOf(14s + 10ms, 14s + 10ms), 200'000 + 480);
}

} // namespace
} // namespace fretlore::test
