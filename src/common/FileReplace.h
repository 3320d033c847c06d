#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <system_error>

// Replacing a file so that it is never seen half-written: the new bytes go to a fresh file of
// a name nobody else holds beside it, are flushed to the disk, and only then take the old
// file's name, and the folder is flushed too so the new name survives a power cut. A crash, a
// full disk or a second writer on the way leaves the old file whole: a chart, the instrument
// list, an exported song, picture or sheet.
namespace fretlore {

// Each step of writing a file, so that tests can fail any one of them as a full or failing
// disk would.
class FileSink {
public:
    virtual ~FileSink() = default;
    // Creates a new file that must not exist yet (no file, no link of that name).
    virtual std::error_code Open(const std::string& path) = 0;
    // Opens an existing pipe or device (or the standard output) to write into it directly.
    virtual std::error_code OpenExisting(const std::string& path);
    virtual std::error_code Write(std::string_view bytes) = 0;
    // Flushes the bytes to the disk and closes the file.
    virtual std::error_code Finish() = 0;
    // Closes without finishing, after a failure.
    virtual void Abandon() = 0;
    // Gives the new file the old one's permission bits; a sink that is no disk file keeps none.
    virtual std::error_code KeepPermissions(unsigned mode);
    virtual std::error_code Rename(const std::string& from, const std::string& to);
    virtual std::error_code SyncFolder(const std::string& folder);
    virtual void Remove(const std::string& path);
};

// The steps done on the disk. Finish() runs its own steps that a test may fail one by one.
class DiskFileSink : public FileSink {
public:
    ~DiskFileSink() override;
    std::error_code Open(const std::string& path) override;
    std::error_code OpenExisting(const std::string& path) override;
    std::error_code Write(std::string_view bytes) override;
    std::error_code Finish() override;
    void Abandon() override;
    std::error_code KeepPermissions(unsigned mode) override;

protected:
    // The steps of Finish(): nothing is buffered before the system, but a sink that buffers
    // flushes here; then the bytes go to the disk and the file is closed.
    virtual std::error_code Flush();
    virtual std::error_code Sync();
    virtual std::error_code Close();

private:
    int fd_ = -1;
    bool ownsFd_ = true;
    bool syncable_ = true;
};

std::unique_ptr<FileSink> MakeDiskFileSink();

// Writes all of `bytes` to an open file, however many writes the system takes for them.
std::error_code WriteWholly(int fd, std::string_view bytes);

// Every temporary file ends so; the chart folder never lists such a file as a chart.
inline constexpr std::string_view kPendingSuffix = ".saving";

// A fresh name for the temporary file that will replace `path`: hidden, in the same folder,
// with a random part, ending in kPendingSuffix.
std::string PendingNameOf(const std::string& path);

// The name of the standard output among output paths.
inline constexpr std::string_view kStandardOutput = "-";

// Writes `bytes` as the whole new content of `path`, atomically. With no sink the disk is
// used. A link is written through to the file it names; a pipe or device (and "-", the
// standard output) is written directly and never replaced; the old file's permissions are
// kept. On failure the file at `path` is untouched and nothing is left beside it.
std::error_code ReplaceFileAtomically(const std::string& path, std::string_view bytes,
                                      FileSink* sink = nullptr);

} // namespace fretlore
