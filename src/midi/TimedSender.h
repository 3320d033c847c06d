#pragma once

#include "midi/PlayerClock.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

// Sends messages at their time from a thread of its own, for a device that cannot keep a
// schedule itself: the notes of a strum leave on time whatever the window is doing.
namespace fretlore {

class TimedSender {
public:
    // `send` passes one message to the device; it is only ever called from the sender's thread.
    explicit TimedSender(std::function<void(std::uint32_t)> send);
    // Sends what is due, drops the rest and ends the thread.
    ~TimedSender();
    TimedSender(const TimedSender&) = delete;
    TimedSender& operator=(const TimedSender&) = delete;

    // `at` is a time of SteadyNow(); a time gone by sends at once. Messages of the same time
    // leave in the order handed over.
    void SendAt(std::uint32_t message, PlayerTime at);
    // Drops every message not yet sent.
    void Cancel();
    // Waits until everything handed over so far has been sent.
    void Flush();

private:
    void Run();

    std::function<void(std::uint32_t)> send_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::multimap<PlayerTime, std::uint32_t> pending_; // equal times keep their order
    bool sending_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace fretlore
