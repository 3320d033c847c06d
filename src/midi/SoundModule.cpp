#include "midi/SoundModule.h"

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

namespace fretlore {

namespace {

namespace fs = std::filesystem;

std::string OwnProgramPath() {
    std::error_code error;
    const fs::path own = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : own.string();
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) {
        joined += (joined.empty() ? "" : ", ") + part;
    }
    return joined;
}

// One file at a time: what it made, or why it made nothing.
SoundModuleLoad LoadFrom(const std::string& path) {
    // Kept for the life of the program: the devices it made live that long.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* why = ::dlerror();
        return {nullptr, {OpenFailure::kNoSoundModule, why != nullptr ? why : path}};
    }
    auto entry = reinterpret_cast<SoundModuleEntry>(::dlsym(module, kSoundModuleEntry));
    SoundDevicesFactory* factory = entry != nullptr ? entry() : nullptr;
    if (factory == nullptr) {
        ::dlclose(module);
        return {nullptr, {OpenFailure::kNoSoundModule, path + ": not a sound module"}};
    }
    return {factory, {}};
}

} // namespace

std::vector<std::string> SoundModuleCandidates(const std::string& ownPath) {
    if (const char* chosen = std::getenv(kSoundModuleVariable); chosen != nullptr && *chosen) {
        std::error_code error;
        const fs::path absolute = fs::absolute(chosen, error);
        return {error ? std::string(chosen) : absolute.string()};
    }
    // A program that cannot tell where it runs from never loads a module from the current folder.
    if (ownPath.empty()) {
        return {};
    }
    const fs::path folder = fs::path(ownPath).parent_path();
    return {
        (folder / kSoundModuleFileName).string(),
        (folder / FRETLORE_SOUND_MODULE_FOLDER / kSoundModuleFileName).lexically_normal().string()};
}

std::string FoundSoundModule() {
    for (const std::string& candidate : SoundModuleCandidates(OwnProgramPath())) {
        std::error_code error;
        if (fs::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return {};
}

SoundModuleLoad LoadSoundModule() {
    static std::mutex loading;
    // Each file is loaded once; another file may be named meanwhile (the tests do).
    static std::map<std::string, SoundDevicesFactory*> loaded;
    const std::lock_guard<std::mutex> lock(loading);
    const std::vector<std::string> candidates = SoundModuleCandidates(OwnProgramPath());
    for (const std::string& candidate : candidates) {
        if (const auto known = loaded.find(candidate); known != loaded.end()) {
            return {known->second, {}};
        }
        std::error_code error;
        if (!fs::exists(candidate, error)) {
            continue;
        }
        // A file that is there but will not load is the one to report.
        const SoundModuleLoad load = LoadFrom(candidate);
        if (load.factory != nullptr) {
            loaded.emplace(candidate, load.factory);
        }
        return load;
    }
    if (candidates.empty()) {
        return {nullptr, {OpenFailure::kNoSoundModule, "the program's own folder is unknown"}};
    }
    return {nullptr, {OpenFailure::kNoSoundModule, "not found: tried " + Joined(candidates)}};
}

WaveRenderResult RenderWaveThroughSoundModule(const std::vector<TimedMessage>& messages,
                                              const std::string& path, const std::string& soundFont,
                                              double tailSeconds,
                                              const WaveRenderProgress& progress) {
    const SoundModuleLoad module = LoadSoundModule();
    if (module.factory == nullptr) {
        return {false,
                "the program's sound module could not be loaded (" + module.problem.detail + ")"};
    }
    return module.factory->RenderWave(messages, path, soundFont, tailSeconds, progress);
}

} // namespace fretlore
