/*
 * Makes and removes the scratch folders that tests write into, points FRETLORE_DATA_DIR at one of
 * them for a scope and then restores it, and reads and writes whole files as raw bytes.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace fretlore::test {

TempFolder::TempFolder() {
    std::random_device seed;
    std::mt19937_64 random(seed());
    const auto base = std::filesystem::temp_directory_path();
    // Up to 100 random 64-bit names are tried, since create_directory returns false when a name is
    // taken; the constructor throws only after every try fails.
    for (int attempt = 0; attempt < 100; ++attempt) {
        path_ = base / ("fretlore-test-" + std::to_string(random()));
        if (std::filesystem::create_directory(path_)) {
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Owner permissions are added back to the folder itself first, so a folder a test made
    // read-only can still be emptied; errors are ignored.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

// folder_ is built before this body runs, so its path exists when it is exported, and the
// destructor body puts the old value back before folder_ is removed.
ScopedDataDir::ScopedDataDir() {
    if (const char* previous = std::getenv("FRETLORE_DATA_DIR")) {
        previous_ = previous;
        hadPrevious_ = true;
    }
    ::setenv("FRETLORE_DATA_DIR", folder_.Path().c_str(), 1);
}

ScopedDataDir::~ScopedDataDir() {
    if (hadPrevious_) {
        ::setenv("FRETLORE_DATA_DIR", previous_.c_str(), 1);
    } else {
        ::unsetenv("FRETLORE_DATA_DIR");
    }
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteWholeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::filesystem::path SourceDir() {
    const char* dir = std::getenv("FRETLORE_SOURCE_DIR");
    // Without FRETLORE_SOURCE_DIR, the working directory is taken as the source tree.
    return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::current_path();
}

} // namespace fretlore::test
