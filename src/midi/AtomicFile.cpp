/*
 * Replaces a file by writing the bytes to the path plus ".writing" and renaming that over the
 * path, removing the temporary file whenever a step fails.
 */
#include "midi/AtomicFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fretlore {

bool WriteFileAtomically(const std::string& path, const std::string& bytes) {
    const std::string temporary = path + ".writing";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            return false;
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing makes a failed write show in the stream state checked next.
        out.flush();
        if (!out) {
            out.close();
            std::remove(temporary.c_str());
            return false;
        }
    }
    // The stream's scope has ended, so the file is closed before it is renamed.
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace fretlore
