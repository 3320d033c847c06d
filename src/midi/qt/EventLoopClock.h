#pragma once

#include "midi/PlayerClock.h"

class QEventLoop;

// The player's waits inside the window: a nested event loop ended by a timer, so the window stays
// responsive and Stop is heard at once, without keeping a processor core busy. The notes are
// with the device ahead of their time, so a wait that wakes a little late costs nothing.
namespace fretlore {

class EventLoopClock final : public PlayerClock {
public:
    PlayerTime Now() override;
    void WaitUntil(PlayerTime deadline, const bool& stopRequested) override;
    void Interrupt() override;
    void ProcessEvents() override;
    PlayerTime LookAhead() const override { return kRealTimeLookAhead; }

private:
    QEventLoop* loop_ = nullptr;
};

} // namespace fretlore
