#pragma once

#include <chrono>
#include <functional>

// The player's sense of time. Every step of a strum or scale is scheduled from the moment it
// started, so a late wake-up never makes the following notes later.
namespace fretlore {

using PlayerTime = std::chrono::nanoseconds; // since the clock's own start

class PlayerClock {
public:
    virtual ~PlayerClock() = default;

    virtual PlayerTime Now() = 0;

    // Waits until `deadline`, letting the window handle its events meanwhile; returns at once
    // when `stopRequested` is or becomes set (Interrupt is called when Stop is pressed).
    virtual void WaitUntil(PlayerTime deadline, const bool& stopRequested) = 0;

    // Ends a wait in progress at once.
    virtual void Interrupt() {}

    // Lets pending window events run (the Stop button's click above all).
    virtual void ProcessEvents() {}

    // How long before its time each step is handed to the device. The player waits only until
    // then, so a wait that wakes late on a busy computer never makes a note late.
    virtual PlayerTime LookAhead() const { return PlayerTime::zero(); }
};

// What real clocks hand over ahead: far more than a busy computer wakes late, little enough that
// a chart's next chord is drawn as it sounds.
inline constexpr PlayerTime kRealTimeLookAhead = std::chrono::milliseconds(50);

// A clock that only moves when the player waits: files get exact step times and tests run
// without sleeping. `onWait` runs at the start of every wait, where a test can press Stop.
class VirtualClock final : public PlayerClock {
public:
    PlayerTime Now() override { return now_; }

    void WaitUntil(PlayerTime deadline, const bool& stopRequested) override {
        if (onWait) {
            onWait();
        }
        if (!stopRequested && deadline > now_) {
            now_ = deadline + wakeLateness;
        }
    }

    void ProcessEvents() override {
        if (onProcessEvents) {
            onProcessEvents();
        }
    }

    PlayerTime LookAhead() const override { return lookAhead; }

    std::function<void()> onWait;
    // How far ahead of its time each step is handed to the device.
    PlayerTime lookAhead{0};
    // How late every wait wakes up, as a busy computer would.
    PlayerTime wakeLateness{0};
    std::function<void()> onProcessEvents;

private:
    PlayerTime now_{0};
};

// The steady clock's time: what every real clock reads.
PlayerTime SteadyNow();

// Real time without a window: sleeps until each step (the command line's live playing).
class SleepingClock final : public PlayerClock {
public:
    PlayerTime Now() override;
    void WaitUntil(PlayerTime deadline, const bool& stopRequested) override;
    PlayerTime LookAhead() const override { return kRealTimeLookAhead; }
};

} // namespace fretlore
