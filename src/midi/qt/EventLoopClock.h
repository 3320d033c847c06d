#pragma once

#include "midi/PlayerClock.h"

#include <chrono>

class QEventLoop;

// The player's waits inside the window: a nested event loop ended by a precise timer, so the
// window stays responsive and Stop is heard at once, without keeping a processor core busy.
// The last two milliseconds before a step are spent running window events between short naps,
// which wakes almost exactly on time: the timer alone counts only whole milliseconds.
namespace fretlore {

class EventLoopClock final : public PlayerClock {
public:
    explicit EventLoopClock(std::chrono::microseconds pollingMargin = kDefaultPollingMargin)
        : pollingMargin_(pollingMargin) {}

    static constexpr std::chrono::microseconds kDefaultPollingMargin{2000};

    PlayerTime Now() override;
    void WaitUntil(PlayerTime deadline, const bool& stopRequested) override;
    void Interrupt() override;
    void ProcessEvents() override;

private:
    std::chrono::microseconds pollingMargin_;
    QEventLoop* loop_ = nullptr;
};

} // namespace fretlore
