#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <system_error>

// Replacing a file so that it is never seen half-written: the new bytes go to a file beside it,
// are flushed to the disk, and only then take the old file's name. A crash or a full disk on
// the way leaves the old file whole: a chart, the instrument list, an exported song.
namespace fretlore {

// Where the bytes of a new file go. Tests put one in that fails after some bytes, as a full
// disk would.
class FileSink {
public:
    virtual ~FileSink() = default;
    virtual std::error_code Open(const std::string& path) = 0;
    virtual std::error_code Write(std::string_view bytes) = 0;
    // Flushes the bytes to the disk and closes the file.
    virtual std::error_code Finish() = 0;
    // Closes without finishing, after a failure.
    virtual void Abandon() = 0;
};

std::unique_ptr<FileSink> MakeDiskFileSink();

// The name a new file is written under before it replaces `path`.
std::string PendingNameOf(const std::string& path);
inline constexpr std::string_view kPendingSuffix = ".saving";

// Writes `bytes` as the whole new content of `path`, atomically. With no sink the disk is
// used. On failure the file at `path` is untouched and nothing is left beside it.
std::error_code ReplaceFileAtomically(const std::string& path, std::string_view bytes,
                                      FileSink* sink = nullptr);

} // namespace fretlore
