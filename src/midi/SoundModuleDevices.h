#pragma once

#include "midi/MidiBackend.h"
#include "midi/MidiInput.h"
#include "midi/MidiOut.h"
#include "midi/MidiOutput.h"
#include "midi/SynthOptions.h"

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
    // The guitarist's audio settings, for the synthesizer once it is made.
    explicit SoundModuleLoader(SynthOptions options) : options_(std::move(options)) {}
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

    // New audio settings: handed to the synthesizer when it is made, or at once when it is.
    void UseSynthOptions(const SynthOptions& options);
    // The chord input's listener: handed to the input port when the ports are made, or at once.
    void SetListener(MidiInputListener* listener);
    // The input port; null until Load has made the ports.
    const MidiInput* Input() const {
        return made_.load(std::memory_order_acquire) ? input_ : nullptr;
    }

private:
    SynthOptions options_;
    MidiInputListener* listener_ = nullptr;
    MidiInput* input_ = nullptr;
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
    // Kept for the synthesizer until it is made.
    void UseSynthOptions(const SynthOptions& options) override;

private:
    MidiBackend* Real() const;

    SoundModuleLoader& loader_;
    Family family_;
    OpenProblem moduleProblem_; // set when the last Open found no module
};

// The input port as the window sees it before and after the module is loaded: a listener set
// early reaches the port once it exists.
class LoadedOnOpenInput final : public MidiInput {
public:
    explicit LoadedOnOpenInput(SoundModuleLoader& loader) : loader_(loader) {}
    void SetListener(MidiInputListener* listener) override { loader_.SetListener(listener); }
    bool IsListening() const override;

private:
    SoundModuleLoader& loader_;
};

class SoundModuleDevices {
public:
    explicit SoundModuleDevices(SynthOptions options = {}) : loader_(std::move(options)) {
        // Whatever the player plays also leaves through the program's own port.
        output_.SetEcho(&ports_);
    }
    SoundModuleDevices(const SoundModuleDevices&) = delete;
    SoundModuleDevices& operator=(const SoundModuleDevices&) = delete;

    MidiOutput& Output() { return output_; }
    // Notes from a keyboard or a MIDI guitar connected to the program's input port.
    MidiInput& Input() { return input_; }

private:
    SoundModuleLoader loader_;
    LoadedOnOpenInput input_{loader_};
    LoadedOnOpenBackend synth_{loader_, LoadedOnOpenBackend::Family::kSynthesizer};
    LoadedOnOpenBackend ports_{loader_, LoadedOnOpenBackend::Family::kPorts};
    // Declared after the devices: it closes its open device before they go.
    MidiOutput output_{&synth_, &ports_};
    ScopedMidiOutput active_{output_};
};

} // namespace fretlore
