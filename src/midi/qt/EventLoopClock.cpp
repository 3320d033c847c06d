#include "midi/qt/EventLoopClock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <thread>

namespace fretlore {

PlayerTime EventLoopClock::Now() {
    return SteadyNow();
}

void EventLoopClock::WaitUntil(PlayerTime deadline, const bool& stopRequested) {
    if (stopRequested) {
        return;
    }
    const PlayerTime sleepUntil = deadline - pollingMargin_;
    const PlayerTime now = Now();
    if (sleepUntil > now) {
        QEventLoop loop;
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        // The timer counts whole milliseconds; rounding up never wakes before the polling
        // margin, and with no margin the timer alone ends the wait.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(sleepUntil - now);
        timer.start(wait);
        QEventLoop* outer = loop_;
        loop_ = &loop;
        if (!stopRequested) {
            loop.exec();
        }
        loop_ = outer;
    }
    // The last stretch before a note: window events still run (Stop, clicks), and short naps
    // between them keep the note on time without holding a whole core.
    constexpr PlayerTime kNap = std::chrono::microseconds(200);
    while (!stopRequested) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const PlayerTime left = deadline - Now();
        if (left <= PlayerTime::zero()) {
            break;
        }
        std::this_thread::sleep_for(std::min(left, kNap));
    }
}

void EventLoopClock::Interrupt() {
    if (loop_ != nullptr) {
        loop_->quit();
    }
}

void EventLoopClock::ProcessEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace fretlore
