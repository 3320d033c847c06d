#include "midi/TimedSender.h"

#include <chrono>

namespace fretlore {

namespace {

std::chrono::steady_clock::time_point SteadyPoint(PlayerTime time) {
    return std::chrono::steady_clock::time_point(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(time));
}

// A condition variable wakes a little late on a busy machine; it is asked to wake this much
// early, and the rest is slept precisely.
constexpr PlayerTime kWakeEarly = std::chrono::microseconds(500);

} // namespace

TimedSender::TimedSender(std::function<void(std::uint32_t)> send)
    : send_(std::move(send)), thread_([this] { Run(); }) {}

TimedSender::~TimedSender() {
    {
        // What is due still leaves (the silence before a device closes); later notes do not.
        const std::lock_guard<std::mutex> lock(mutex_);
        pending_.erase(pending_.upper_bound(SteadyNow()), pending_.end());
    }
    Flush();
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void TimedSender::SendAt(std::uint32_t message, PlayerTime at) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        pending_.emplace(at, message);
    }
    changed_.notify_all();
}

void TimedSender::Cancel() {
    const std::lock_guard<std::mutex> lock(mutex_);
    pending_.clear();
}

void TimedSender::Flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return (pending_.empty() && !sending_) || stopping_; });
}

void TimedSender::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        if (pending_.empty()) {
            changed_.wait(lock);
            continue;
        }
        const PlayerTime due = pending_.begin()->first;
        const PlayerTime now = SteadyNow();
        if (due - now > kWakeEarly) {
            changed_.wait_until(lock, SteadyPoint(due - kWakeEarly));
            continue; // something earlier may have come in meanwhile
        }
        if (due > now) {
            lock.unlock();
            std::this_thread::sleep_until(SteadyPoint(due));
            lock.lock();
            continue;
        }
        const std::uint32_t message = pending_.begin()->second;
        pending_.erase(pending_.begin());
        sending_ = true;
        lock.unlock();
        send_(message);
        lock.lock();
        sending_ = false;
        changed_.notify_all();
    }
}

} // namespace fretlore
