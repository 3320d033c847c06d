/*
 * Starts the drawing-and-playing helper in place of this process. HelperProgramCandidates builds
 * two paths from this program's own location. RunInHelperProgram reads that location from
 * /proc/self/exe, flushes both streams, and tries each candidate with execv, which returns only
 * when the start fails. When neither candidate starts, it reports the most telling error.
 */
#include "cli/HelperProgram.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace fretlore::cli {

std::vector<std::string> HelperProgramCandidates(const std::string& ownPath) {
    const std::filesystem::path folder = std::filesystem::path(ownPath).parent_path();
    // The path beside this program comes first; for /opt/f/bin/fretlore-cli it is
    // /opt/f/bin/fretlore-cli-media.
    return {(folder / kHelperProgramName).string(),
            (folder / FRETLORE_HELPER_FOLDER / kHelperProgramName).lexically_normal().string()};
}

int RunInHelperProgram(const std::vector<std::string>& args, const Streams& io) {
    std::error_code error;
    const std::filesystem::path own = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        io.err << "fretlore-cli: cannot draw or play: this program's own folder is unknown ("
               << error.message() << ")\n";
        return kExitFailure;
    }
    // Flushed before execv because the new program image drops anything still buffered in this
    // one.
    io.out.flush();
    io.err.flush();
    const std::vector<std::string> candidates = HelperProgramCandidates(own.string());
    int lastError = ENOENT;
    for (const std::string& helper : candidates) {
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(helper.c_str()));
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        ::execv(helper.c_str(), argv.data());
        // A later "not found" never hides an earlier, more telling error: ENOENT then EACCES
        // reports EACCES, and EACCES then ENOENT keeps EACCES.
        if (errno != ENOENT || lastError == ENOENT) {
            lastError = errno;
        }
    }
    io.err << "fretlore-cli: cannot draw or play: the helper program " << kHelperProgramName
           << " could not be started from " << candidates[0] << " or " << candidates[1] << " ("
           << std::strerror(lastError) << ")\n";
    return kExitFailure;
}

} // namespace fretlore::cli
