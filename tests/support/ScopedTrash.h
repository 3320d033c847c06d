#pragma once

#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fretlore::test {

// Points the desktop's trash ($XDG_DATA_HOME/Trash) at a fresh temporary folder for the life of
// the object, so charts deleted in tests never reach the real trash.
class ScopedTrash {
public:
    ScopedTrash() {
        if (const char* previous = std::getenv("XDG_DATA_HOME")) {
            previous_ = previous;
            hadPrevious_ = true;
        }
        ::setenv("XDG_DATA_HOME", folder_.Path().c_str(), 1);
    }
    ~ScopedTrash() {
        if (hadPrevious_) {
            ::setenv("XDG_DATA_HOME", previous_.c_str(), 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
    }
    ScopedTrash(const ScopedTrash&) = delete;
    ScopedTrash& operator=(const ScopedTrash&) = delete;

    std::filesystem::path Files() const { return folder_.Path() / "Trash" / "files"; }
    std::filesystem::path Info() const { return folder_.Path() / "Trash" / "info"; }

private:
    TempFolder folder_;
    std::string previous_;
    bool hadPrevious_ = false;
};

} // namespace fretlore::test
