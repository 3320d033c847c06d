// A sound module for the window's tests: its synthesizer is a device the test lends it, so a
// test hears what the window plays through a module loaded as the program loads its own. It
// offers no ports and renders no WAV files.
#include "midi/SoundModule.h"

namespace fretlore {
namespace {

MidiBackend* lent = nullptr;

// Passes every call to the lent device; nothing is open while none is lent.
class LentSynthesizer final : public MidiBackend {
public:
    std::vector<std::string> DeviceNames() override {
        return lent != nullptr ? lent->DeviceNames() : std::vector<std::string>{};
    }
    bool Open(std::size_t index) override { return lent != nullptr && lent->Open(index); }
    OpenProblem LastOpenProblem() const override {
        return lent != nullptr ? lent->LastOpenProblem() : MidiBackend::LastOpenProblem();
    }
    bool Close() override { return lent == nullptr || lent->Close(); }
    bool IsOpen() const override { return lent != nullptr && lent->IsOpen(); }
    void Send(std::uint32_t message) override {
        if (lent != nullptr) {
            lent->Send(message);
        }
    }
    void SendAt(std::uint32_t message, PlayerTime at) override {
        if (lent != nullptr) {
            lent->SendAt(message, at);
        }
    }
    void CancelScheduled() override {
        if (lent != nullptr) {
            lent->CancelScheduled();
        }
    }
};

class NoPorts final : public MidiBackend {
public:
    std::vector<std::string> DeviceNames() override { return {}; }
    bool Open(std::size_t) override { return false; }
    bool Close() override { return true; }
    bool IsOpen() const override { return false; }
    void Send(std::uint32_t) override {}
};

class LendingDevices final : public SoundDevicesFactory {
public:
    std::unique_ptr<MidiBackend> MakeSynthesizer(const SynthOptions&) override {
        return std::make_unique<LentSynthesizer>();
    }
    std::unique_ptr<MidiBackend> MakePorts() override { return std::make_unique<NoPorts>(); }
    MidiInput& InputOf(MidiBackend&) override { return input_; }
    WaveRenderResult RenderWave(const std::vector<TimedMessage>&, const std::string&,
                                const std::string&, double, const WaveRenderProgress&) override {
        return {false, "the test module renders nothing"};
    }

private:
    // No keyboard is ever connected to the test's module.
    class NoInput final : public MidiInput {
    public:
        void SetListener(MidiInputListener*) override {}
        bool IsListening() const override { return false; }
    };
    NoInput input_;
};

} // namespace
} // namespace fretlore

extern "C" __attribute__((visibility("default"))) fretlore::SoundDevicesFactory*
fretlore_sound_devices_factory();
extern "C" __attribute__((visibility("default"))) void
fretlore_lend_synthesizer(fretlore::MidiBackend* device);

fretlore::SoundDevicesFactory* fretlore_sound_devices_factory() {
    static fretlore::LendingDevices devices;
    return &devices;
}

void fretlore_lend_synthesizer(fretlore::MidiBackend* device) {
    fretlore::lent = device;
}
