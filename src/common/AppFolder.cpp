/*
 * Picks the program's data folder from the environment, where the first match wins, and creates a
 * folder when asked.
 */
#include "common/AppFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fretlore {

namespace {
// Trailing slashes are trimmed to one: "/a/b//" gives "/a/b/", and "/" or "///" gives "/".
std::string WithOneSlash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder == "/" ? folder : folder + "/";
}
} // namespace

std::string AppFolder() {
    std::string folder;
    if (const char* dataDir = std::getenv("FRETLORE_DATA_DIR"); dataDir != nullptr && *dataDir) {
        folder = dataDir;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        // Reached only when XDG_DATA_HOME starts with "/"; a relative or empty one falls through
        // to HOME.
        folder = std::string(xdg) + "/Fretlore Pro";
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home) {
        folder = std::string(home) + "/.local/share/Fretlore Pro";
    } else {
        std::error_code ignored;
        folder = std::filesystem::temp_directory_path(ignored).string() + "/Fretlore Pro";
    }
    return WithOneSlash(folder);
}

} // namespace fretlore

namespace fretlore {

bool EnsureFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Success is judged by what exists afterwards, not by create_directories, so a folder that was
    // already there counts.
    return std::filesystem::is_directory(folder, error);
}

} // namespace fretlore
