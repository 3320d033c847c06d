#include "common/AppFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fretlore {

namespace {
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
        folder = std::string(xdg) + "/Fretlore Pro";
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home) {
        folder = std::string(home) + "/.local/share/Fretlore Pro";
    } else {
        folder = std::filesystem::temp_directory_path().string() + "/Fretlore Pro";
    }
    folder = WithOneSlash(folder);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

} // namespace fretlore
