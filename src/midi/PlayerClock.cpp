/*
 * Real-time clock pieces: the steady clock read as PlayerTime, and a sleeping clock that blocks
 * the thread until each deadline unless a stop is already pending.
 */
#include "midi/PlayerClock.h"

#include <thread>

namespace fretlore {

PlayerTime SteadyNow() {
    return std::chrono::duration_cast<PlayerTime>(
        std::chrono::steady_clock::now().time_since_epoch());
}

PlayerTime SleepingClock::Now() {
    return SteadyNow();
}

void SleepingClock::WaitUntil(PlayerTime deadline, const bool& stopRequested) {
    if (stopRequested) {
        return;
    }
    std::this_thread::sleep_until(std::chrono::steady_clock::time_point(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(deadline)));
}

} // namespace fretlore
