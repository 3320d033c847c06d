#pragma once

#include "midi/MidiBackend.h"
#include "midi/MidiOut.h"
#include "midi/MidiOutput.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The devices of this computer as the window sees them: the built-in synthesizer as device -1
// and the sequencer's ports as 0..n-1, made by the sound module the first time a device opens.
// Until then the synthesizer is listed by name alone and no port is listed, so the window
// starts without any sound library loaded and without touching the sound system.
namespace fretlore {

// Loads the sound module and makes its devices, once, on whichever thread opens a device first.
class SoundModuleLoader {
public:
    // `chosenSoundFont`: the guitarist's own SoundFont, used when it is a file.
    explicit SoundModuleLoader(std::string chosenSoundFont)
        : chosenSoundFont_(std::move(chosenSoundFont)) {}
    SoundModuleLoader(const SoundModuleLoader&) = delete;
    SoundModuleLoader& operator=(const SoundModuleLoader&) = delete;

    // True when the devices are made; otherwise `problem` says why the module would not load.
    bool Load(OpenProblem& problem);
    // Null until Load has made them.
    MidiBackend* Synthesizer() const {
        return made_.load(std::memory_order_acquire) ? synth_.get() : nullptr;
    }
    MidiBackend* Ports() const {
        return made_.load(std::memory_order_acquire) ? ports_.get() : nullptr;
    }

private:
    std::string chosenSoundFont_;
    std::mutex loading_;
    std::atomic<bool> made_{false};
    std::unique_ptr<MidiBackend> synth_;
    std::unique_ptr<MidiBackend> ports_;
};

// Stands in for one family of the module's devices, loading the module when a device of it
// opens, and passes every call on to the real device once it is made. Every virtual of
// MidiBackend is passed on: a device feature the window uses must reach the device.
class LoadedOnOpenBackend final : public MidiBackend {
public:
    enum class Family { kSynthesizer, kPorts };

    LoadedOnOpenBackend(SoundModuleLoader& loader, Family family)
        : loader_(loader), family_(family) {}

    std::vector<std::string> DeviceNames() override;
    // Loads the module first, on the calling thread (the window's opening thread).
    bool Open(std::size_t index) override;
    OpenProblem LastOpenProblem() const override;
    bool Close() override;
    bool IsOpen() const override;
    void Send(std::uint32_t message) override;
    void SendAt(std::uint32_t message, PlayerTime at) override;
    void CancelScheduled() override;

private:
    MidiBackend* Real() const;

    SoundModuleLoader& loader_;
    Family family_;
    OpenProblem moduleProblem_; // set when the last Open found no module
};

class SoundModuleDevices {
public:
    explicit SoundModuleDevices(const std::string& chosenSoundFont = {})
        : loader_(chosenSoundFont) {}
    SoundModuleDevices(const SoundModuleDevices&) = delete;
    SoundModuleDevices& operator=(const SoundModuleDevices&) = delete;

    MidiOutput& Output() { return output_; }

private:
    SoundModuleLoader loader_;
    LoadedOnOpenBackend synth_{loader_, LoadedOnOpenBackend::Family::kSynthesizer};
    LoadedOnOpenBackend ports_{loader_, LoadedOnOpenBackend::Family::kPorts};
    // Declared after the devices: it closes its open device before they go.
    MidiOutput output_{&synth_, &ports_};
    ScopedMidiOutput active_{output_};
};

} // namespace fretlore
