/*
 * Turns a MidiDeviceResult into text and into a non-modal warning box. DeviceNameOf and CauseOf
 * supply the device name and the reason. DeviceNoticeText phrases these for the box, and
 * SilentReason phrases them for a tool tip. ShowDeviceNotice finds an existing notice by object
 * name under the window and reuses it. The notice's check box writes the hide setting as soon as
 * it is toggled.
 */
#include "midi/qt/DeviceErrorBox.h"

#include "common/SettingsRegistry.h"
#include "common/qt/TranslatedCoreMessage.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMessageBox>

namespace fretlore {

namespace {

// Falls back to the numeric id when the result has no name, for example "MIDI device 3".
QString DeviceNameOf(const MidiDeviceResult& result) {
    if (!result.deviceName.empty()) {
        return QString::fromStdString(result.deviceName);
    }
    return QCoreApplication::translate("DeviceErrorBox", "MIDI device %1").arg(result.deviceId);
}

QString CauseOf(const MidiDeviceResult& result) {
    // An open failure of a known kind is translated from its kind alone, with the raw detail
    // appended as "cause (detail)". Any other failure translates result.cause.
    if (result.fault == MidiDeviceFault::kOpenFailed && result.problem.kind != OpenFailure::kNone) {
        // The reason in the guitarist's language; what was tried (paths, ports) as it is.
        const OpenProblem reason{result.problem.kind, {}};
        const QString cause = TranslatedCoreText(OpenProblemText(reason));
        const std::string& tried = result.problem.detail;
        return tried.empty() ? cause
                             : QStringLiteral("%1 (%2)").arg(cause, QString::fromStdString(tried));
    }
    return QString::fromStdString(TranslatedCoreMessage(result.cause));
}

} // namespace

QString DeviceNoticeText(const MidiDeviceResult& result) {
    if (result.fault == MidiDeviceFault::kCloseFailed) {
        return QCoreApplication::translate("DeviceErrorBox", "%1 reported a failure on closing.")
            .arg(DeviceNameOf(result));
    }
    return QCoreApplication::translate("DeviceErrorBox",
                                       "%1 cannot sound: %2.\n\nChords, scales and charts still "
                                       "play without sound. Choose another device with the MIDI "
                                       "Devices button.")
        .arg(DeviceNameOf(result), CauseOf(result));
}

QString SilentReason(const MidiDeviceResult& result) {
    // A close failure yields empty text, the same as success.
    if (result.Ok() || result.fault == MidiDeviceFault::kCloseFailed) {
        return {};
    }
    return QStringLiteral("%1: %2").arg(DeviceNameOf(result), CauseOf(result));
}

QMessageBox* ShowDeviceNotice(QWidget* window, const MidiDeviceResult& result, bool asked) {
    if (result.Ok() || (!asked && settings::Bool(settings::kHideDeviceError))) {
        return nullptr;
    }
    // With a null window nothing is searched, and the new box has no parent.
    auto* notice = window != nullptr
                       ? window->findChild<QMessageBox*>(QLatin1String(kDeviceNoticeName))
                       : nullptr;
    if (notice == nullptr) {
        notice = new QMessageBox(QMessageBox::Warning,
                                 QCoreApplication::translate("DeviceErrorBox", kDeviceErrorTitle),
                                 {}, QMessageBox::Ok, window);
        notice->setObjectName(QLatin1String(kDeviceNoticeName));
        notice->setWindowModality(Qt::NonModal);
        // Deleted when closed, so findChild never returns a closed box, and the next failure
        // builds a fresh one.
        notice->setAttribute(Qt::WA_DeleteOnClose);
        auto* dontShow = new QCheckBox(
            QCoreApplication::translate("DeviceErrorBox", "Don't show this again"), notice);
        // Shows the current setting, and each toggle saves at once rather than on OK.
        dontShow->setChecked(settings::Bool(settings::kHideDeviceError));
        QObject::connect(dontShow, &QCheckBox::toggled,
                         [](bool hide) { settings::WriteBool(settings::kHideDeviceError, hide); });
        notice->setCheckBox(dontShow);
    }
    notice->setText(DeviceNoticeText(result));
    notice->show();
    return notice;
}

} // namespace fretlore
