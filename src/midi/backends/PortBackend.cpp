#include "midi/backends/PortBackend.h"

#include "midi/MidiConstants.h"
#include "midi/TimedSender.h"

#include <RtMidi.h>
#include <alsa/asoundlib.h>
#include <filesystem>
#include <iostream>
#include <sstream>

namespace fretlore {

namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The port library prints its errors before reporting them; keep them off the terminal.
class QuietStandardError {
public:
    QuietStandardError() : previous_(std::cerr.rdbuf(sink_.rdbuf())) {}
    ~QuietStandardError() { std::cerr.rdbuf(previous_); }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    std::ostringstream sink_;
    std::streambuf* previous_;
};

void NoteFailure(RtMidiError::Type type, const std::string&, void* backend) {
    if (type != RtMidiError::WARNING && type != RtMidiError::DEBUG_WARNING) {
        static_cast<PortBackend*>(backend)->MarkFailed();
    }
}

} // namespace

PortBackend::PortBackend(std::string sequencerDevice) {
    std::error_code error;
    if (!std::filesystem::exists(sequencerDevice, error)) {
        return;
    }
    snd_lib_error_set_handler(IgnoreAlsaError);
    QuietStandardError quiet;
    try {
        out_ = std::make_unique<RtMidiOut>(RtMidi::LINUX_ALSA, "Fretlore Pro");
        out_->setErrorCallback(NoteFailure, this);
    } catch (const RtMidiError&) {
        out_.reset();
    }
}

PortBackend::~PortBackend() {
    Close();
}

std::vector<std::string> PortBackend::DeviceNames() {
    std::vector<std::string> names;
    if (!out_) {
        return names;
    }
    const unsigned count = out_->getPortCount();
    for (unsigned i = 0; i < count; ++i) {
        names.push_back(out_->getPortName(i));
    }
    return names;
}

bool PortBackend::Open(std::size_t index) {
    Close();
    if (!out_ || index >= out_->getPortCount()) {
        return false;
    }
    QuietStandardError quiet;
    failed_ = false;
    try {
        out_->openPort(static_cast<unsigned>(index), "Fretlore Pro");
    } catch (const RtMidiError&) {
        failed_ = true;
    }
    if (failed_ || !out_->isPortOpen()) {
        Close();
        return false;
    }
    sender_ = std::make_unique<TimedSender>([this](std::uint32_t message) { SendNow(message); });
    return true;
}

bool PortBackend::Close() {
    sender_.reset(); // what was due has gone; what was not is dropped
    if (!out_ || !out_->isPortOpen()) {
        return true;
    }
    QuietStandardError quiet;
    failed_ = false;
    out_->closePort();
    return !failed_;
}

bool PortBackend::IsOpen() const {
    return out_ && out_->isPortOpen();
}

void PortBackend::Send(std::uint32_t message) {
    SendAt(message, SteadyNow());
}

void PortBackend::SendAt(std::uint32_t message, PlayerTime at) {
    if (sender_) {
        sender_->SendAt(message, at);
    }
}

void PortBackend::CancelScheduled() {
    if (sender_) {
        sender_->Cancel();
    }
}

void PortBackend::SendNow(std::uint32_t message) {
    const int length = ShortMessageLength(message);
    if (!IsOpen() || length == 0) {
        return;
    }
    // The status byte as it is; data bytes never carry the top bit.
    unsigned char bytes[3] = {static_cast<unsigned char>(message & 0xFFu),
                              static_cast<unsigned char>((message >> 8) & midi::kDataMask),
                              static_cast<unsigned char>((message >> 16) & midi::kDataMask)};
    try {
        out_->sendMessage(bytes, static_cast<std::size_t>(length));
    } catch (const RtMidiError&) {
        // A port that went away loses the message, as any unplugged device would.
    }
}

} // namespace fretlore
