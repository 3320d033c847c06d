#include "midi/BlockSchedule.h"

#include <algorithm>
#include <chrono>

namespace fretlore {

namespace {

std::int64_t SamplesIn(PlayerTime span, int sampleRate) {
    // Rounded to the nearest sample; steady-clock nanoseconds fit many hours of samples.
    const std::int64_t nanos = span.count();
    const std::int64_t scaled = nanos * sampleRate;
    const std::int64_t half = nanos < 0 ? -500'000'000 : 500'000'000;
    return (scaled + half) / 1'000'000'000;
}

} // namespace

void BlockSchedule::MarkRendering(std::int64_t sample, int frames, PlayerTime now) {
    const std::lock_guard<std::mutex> lock(mutex_);
    renderingSample_ = sample;
    renderingEnd_ = sample + frames;
    renderingTime_ = now;
    rendering_ = true;
}

std::optional<std::int64_t> BlockSchedule::SampleOf(PlayerTime at, PlayerTime now) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!rendering_) {
        return std::nullopt;
    }
    if (!anchored_ || scheduledUntil_ + std::chrono::seconds(1) < now) {
        // The sound thread renders a period at a time, ahead of what is heard. A note for
        // now goes to the first sample not rendered yet, so the first note of a play is not
        // late against its own stamp, and the rest keep their steps from it.
        anchorSample_ = std::max(renderingEnd_,
                                 renderingSample_ + SamplesIn(now - renderingTime_, sampleRate_));
        anchorTime_ = now;
        anchored_ = true;
    }
    scheduledUntil_ = std::max(scheduledUntil_, at);
    return anchorSample_ + SamplesIn(at - anchorTime_, sampleRate_);
}

void BlockSchedule::Add(std::int64_t sample, std::uint32_t message) {
    const std::lock_guard<std::mutex> lock(mutex_);
    pending_.emplace(sample, message); // after those of the same sample
}

void BlockSchedule::TakeDue(std::int64_t blockStart, int length,
                            std::vector<ScheduledMessage>& due) {
    due.clear();
    const std::lock_guard<std::mutex> lock(mutex_);
    // The synthesizer starts a note only where a block begins: a note goes to the block whose
    // start is nearest its sample, so no note is off by more than half a block.
    const auto end = pending_.lower_bound(blockStart + (length + 1) / 2);
    for (auto it = pending_.begin(); it != end; ++it) {
        due.push_back({it->first, it->second});
    }
    pending_.erase(pending_.begin(), end);
}

void BlockSchedule::Clear() {
    const std::lock_guard<std::mutex> lock(mutex_);
    pending_.clear();
    scheduledUntil_ = PlayerTime{0};
}

} // namespace fretlore
