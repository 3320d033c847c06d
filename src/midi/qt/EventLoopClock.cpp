/*
 * Implements the player's clock on the steady clock, waiting in nested Qt event loops that a
 * single-shot precise timer or Interrupt ends.
 */
#include "midi/qt/EventLoopClock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace fretlore {

PlayerTime EventLoopClock::Now() {
    return SteadyNow();
}

void EventLoopClock::WaitUntil(PlayerTime deadline, const bool& stopRequested) {
    const PlayerTime now = Now();
    // A passed deadline or a pending stop still processes events once, so the window stays live
    // between notes.
    if (stopRequested || deadline <= now) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Rounded up to whole milliseconds, so the wait never ends early.
    timer.start(std::chrono::ceil<std::chrono::milliseconds>(deadline - now));
    // Saved and restored so that, in nested waits, Interrupt quits the innermost loop.
    QEventLoop* outer = loop_;
    loop_ = &loop;
    loop.exec();
    loop_ = outer;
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
