/*
 * Defers loading the sound module until a device first opens, then forwards calls to the devices
 * it made. SoundModuleLoader keeps the settings and the listener under its mutex, and publishes
 * the made devices through made_, which the lock-free accessors read. Each LoadedOnOpenBackend
 * fetches its family's device on every call; before loading, it drops sends and answers with
 * defaults.
 */
#include "midi/SoundModuleDevices.h"

#include "midi/SoundModule.h"

namespace fretlore {

bool SoundModuleLoader::Load(OpenProblem& problem) {
    const std::lock_guard<std::mutex> lock(loading_);
    // Relaxed is enough here, because the mutex orders this read after any earlier Load's store.
    if (made_.load(std::memory_order_relaxed)) {
        return true;
    }
    const SoundModuleLoad module = LoadSoundModule();
    // made_ stays false, so the next Open tries the whole load again.
    if (module.factory == nullptr) {
        problem = module.problem;
        return false;
    }
    synth_ = module.factory->MakeSynthesizer(options_);
    ports_ = module.factory->MakePorts();
    input_ = &module.factory->InputOf(*ports_);
    // A listener set before loading reaches the port here.
    input_->SetListener(listener_);
    // Stored last and with release, because Synthesizer, Ports and Input read made_ without the
    // lock and must only ever see finished pointers.
    made_.store(true, std::memory_order_release);
    return true;
}

void SoundModuleLoader::UseSynthOptions(const SynthOptions& options) {
    const std::lock_guard<std::mutex> lock(loading_);
    options_ = options;
    if (synth_) {
        synth_->UseSynthOptions(options);
    }
}

void SoundModuleLoader::SetListener(MidiInputListener* listener) {
    const std::lock_guard<std::mutex> lock(loading_);
    listener_ = listener;
    if (input_ != nullptr) {
        input_->SetListener(listener);
    }
}

bool LoadedOnOpenInput::IsListening() const {
    const MidiInput* input = loader_.Input();
    return input != nullptr && input->IsListening();
}

MidiBackend* LoadedOnOpenBackend::Real() const {
    return family_ == Family::kSynthesizer ? loader_.Synthesizer() : loader_.Ports();
}

std::vector<std::string> LoadedOnOpenBackend::DeviceNames() {
    if (MidiBackend* real = Real()) {
        return real->DeviceNames();
    }
    // The ports are only known once the sequencer has been asked, which waits for the module.
    if (family_ == Family::kSynthesizer) {
        return {kSynthesizerName};
    }
    return {};
}

bool LoadedOnOpenBackend::Open(std::size_t index) {
    // Cleared so that a module failure from an earlier Open is not reported after a later success.
    moduleProblem_ = {};
    if (!loader_.Load(moduleProblem_)) {
        return false;
    }
    // Load succeeded, so Real is non-null.
    return Real()->Open(index);
}

OpenProblem LoadedOnOpenBackend::LastOpenProblem() const {
    if (moduleProblem_.kind != OpenFailure::kNone) {
        return moduleProblem_;
    }
    MidiBackend* real = Real();
    return real != nullptr ? real->LastOpenProblem() : MidiBackend::LastOpenProblem();
}

bool LoadedOnOpenBackend::Close() {
    MidiBackend* real = Real();
    // When nothing is made, nothing is open, so closing succeeds.
    return real == nullptr || real->Close();
}

bool LoadedOnOpenBackend::IsOpen() const {
    MidiBackend* real = Real();
    return real != nullptr && real->IsOpen();
}

void LoadedOnOpenBackend::Send(std::uint32_t message) {
    if (MidiBackend* real = Real()) {
        real->Send(message);
    }
}

void LoadedOnOpenBackend::SendAt(std::uint32_t message, PlayerTime at) {
    if (MidiBackend* real = Real()) {
        real->SendAt(message, at);
    }
}

void LoadedOnOpenBackend::UseSynthOptions(const SynthOptions& options) {
    if (family_ == Family::kSynthesizer) {
        loader_.UseSynthOptions(options);
    }
}

void LoadedOnOpenBackend::CancelScheduled() {
    if (MidiBackend* real = Real()) {
        real->CancelScheduled();
    }
}

} // namespace fretlore
