#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace fretlore {

// Keeps the hourglass up while a long chart is drawn or printed, and puts the arrow back on
// every way out.
class BusyPointer {
public:
    BusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

} // namespace fretlore
