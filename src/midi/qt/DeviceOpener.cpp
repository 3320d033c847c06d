/*
 * Runs a backend's Open on a worker thread and comes back to this object's thread through queued
 * calls. Begin asks the active output for an opening and starts the worker. Done joins the worker,
 * lets the output finish the opening, starts any waiting device and emits Opened. A joinable
 * worker_ marks an opening in flight, and next_ holds the single request waiting behind it.
 */
#include "midi/qt/DeviceOpener.h"

#include "midi/MidiOut.h"

#include <QEventLoop>
#include <QMetaObject>

namespace fretlore {

DeviceOpener::DeviceOpener(QObject* parent) : QObject(parent) {
    // Registered so that Opened can carry a result across queued connections.
    qRegisterMetaType<fretlore::MidiDeviceResult>("fretlore::MidiDeviceResult");
}

DeviceOpener::~DeviceOpener() {
    Finish();
}

void DeviceOpener::Open(int deviceId) {
    if (worker_.joinable()) {
        // A later request overwrites an earlier one still waiting, so only the newest opens next.
        next_ = deviceId;
        return;
    }
    Begin(deviceId);
}

void DeviceOpener::Begin(int deviceId) {
    output_ = &ActiveMidiOutput();
    MidiDeviceResult noSuchDevice;
    const std::optional<DeviceOpening> opening = output_->BeginOpen(deviceId, noSuchDevice);
    if (!opening) {
        // Reported after the caller has returned, as an opened device is.
        QMetaObject::invokeMethod(
            this, [this, noSuchDevice] { emit Opened(noSuchDevice); }, Qt::QueuedConnection);
        return;
    }
    opening_ = *opening;
    worker_ = std::thread([this, opening = *opening] {
        const bool opened = opening.backend->Open(opening.index);
        QMetaObject::invokeMethod(
            this, [this, opened] { Done(opened); }, Qt::QueuedConnection);
    });
}

void DeviceOpener::Done(bool opened) {
    if (!worker_.joinable()) {
        return; // finished already
    }
    worker_.join();
    const MidiDeviceResult result = output_->FinishOpen(opening_, opened);
    if (next_) {
        const int deviceId = *next_;
        next_.reset();
        // The device asked for later replaces this one.
        Begin(deviceId);
    }
    emit Opened(result);
}

void DeviceOpener::WaitUntilDone() {
    // Loops because Done may start the next device before Opened fires.
    while (Busy()) {
        QEventLoop loop;
        const QMetaObject::Connection done =
            connect(this, &DeviceOpener::Opened, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        loop.exec();
        disconnect(done);
    }
}

void DeviceOpener::Finish() {
    next_.reset();
    // Joins without emitting, and tells FinishOpen whether the backend ended up open.
    if (worker_.joinable()) {
        worker_.join();
        // Taken into the output, so that closing it closes this device too.
        static_cast<void>(output_->FinishOpen(opening_, opening_.backend->IsOpen()));
    }
}

} // namespace fretlore
