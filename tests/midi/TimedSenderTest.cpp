#include "midi/TimedSender.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <vector>

namespace fretlore::test {
namespace {

using namespace std::chrono_literals;

// A port's messages, as its sender thread passes them on.
class SentToPort {
public:
    void operator()(std::uint32_t message) {
        const std::lock_guard<std::mutex> lock(mutex_);
        sent_.push_back(message);
    }
    std::vector<std::uint32_t> Sent() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return sent_;
    }

private:
    std::mutex mutex_;
    std::vector<std::uint32_t> sent_;
};

// Whatever the times are handed over in, messages leave in the order of their times, and
// those of one time in the order handed over.
TEST(TimedSender, SendsByTimeThenInTheOrderHandedOver) {
    SentToPort port;
    {
        TimedSender sender([&](std::uint32_t message) { port(message); });
        // Due shortly, so that all four are in hand before the first is sent.
        const PlayerTime base = SteadyNow() + 500ms;
        sender.SendAt(3, base + 30ms);
        sender.SendAt(1, base + 10ms);
        sender.SendAt(20, base + 20ms);
        sender.SendAt(21, base + 20ms);
        sender.Flush();
        EXPECT_EQ(port.Sent(), (std::vector<std::uint32_t>{1, 20, 21, 3}));
    }
}

// Stop takes back what is not due; closing the port sends what is due and drops the rest.
TEST(TimedSender, CancelAndClosingDropWhatIsNotDue) {
    SentToPort port;
    {
        TimedSender sender([&](std::uint32_t message) { port(message); });
        sender.SendAt(1, SteadyNow() + 1h);
        sender.Cancel();
        sender.SendAt(2, SteadyNow());
        sender.Flush();
        EXPECT_EQ(port.Sent(), std::vector<std::uint32_t>{2});
        sender.SendAt(3, SteadyNow() + 1h);
        sender.SendAt(4, SteadyNow() - 1ms);
    }
    const std::vector<std::uint32_t> sent = port.Sent();
    EXPECT_EQ(sent.back(), 4u);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 3u), 0);
}

} // namespace
} // namespace fretlore::test
