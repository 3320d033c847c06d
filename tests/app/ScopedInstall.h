#pragma once

#include <functional>
#include <utility>

namespace fretlore::test {

// Installs a piece of the program's global state (a settings store, MIDI devices, a web page
// opener) for one scope. The undo runs however the scope ends, also when a failed assertion
// leaves it early, so no later test finds the state pointing at objects that are gone.
class ScopedInstall {
public:
    ScopedInstall(const std::function<void()>& install, std::function<void()> undo)
        : undo_(std::move(undo)) {
        install();
    }
    ~ScopedInstall() { undo_(); }
    ScopedInstall(const ScopedInstall&) = delete;
    ScopedInstall& operator=(const ScopedInstall&) = delete;

private:
    std::function<void()> undo_;
};

} // namespace fretlore::test
