#pragma once

#include "midi/PlayerClock.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

// Notes handed ahead to the built-in synthesizer wait here, stamped with the sample of the
// rendered sound they belong at. The sound thread takes them out block by block as it renders,
// so a strum's strings land in the sound their steps apart whatever the window is doing.
namespace fretlore {

struct ScheduledMessage {
    std::int64_t sample; // of the rendered sound, counted from the device's opening
    std::uint32_t message;
};

class BlockSchedule {
public:
    explicit BlockSchedule(int sampleRate) : sampleRate_(sampleRate) {}

    // Called by the sound thread before it renders `frames` from `sample`: pairs that sample
    // with the steady clock, so a note's time can be turned into a sample.
    void MarkRendering(std::int64_t sample, int frames, PlayerTime now);

    // The sample of the sound that `at` (a time of the steady clock) falls on. Within one
    // play every note keeps the same pairing of the two clocks, so notes stay exactly their
    // steps apart; a pause of a second between plays lets the pairing be taken afresh.
    // Empty before the sound thread has rendered anything.
    std::optional<std::int64_t> SampleOf(PlayerTime at, PlayerTime now);

    void Add(std::int64_t sample, std::uint32_t message);

    // The messages that start in the block of `length` samples from `blockStart`: those
    // nearer its start than the next block's (or already overdue), in the order of their
    // samples, those of one sample in the order handed over. `due` is refilled, so the sound
    // thread keeps one buffer and does not allocate for it.
    void TakeDue(std::int64_t blockStart, int length, std::vector<ScheduledMessage>& due);

    // Stop: nothing handed over sounds any more.
    void Clear();

    int SampleRate() const { return sampleRate_; }

private:
    const int sampleRate_;
    std::mutex mutex_;
    std::multimap<std::int64_t, std::uint32_t> pending_;
    std::int64_t renderingSample_ = 0;
    std::int64_t renderingEnd_ = 0;
    PlayerTime renderingTime_{0};
    bool rendering_ = false;
    std::int64_t anchorSample_ = 0;
    PlayerTime anchorTime_{0};
    PlayerTime scheduledUntil_{0};
    bool anchored_ = false;
};

} // namespace fretlore
