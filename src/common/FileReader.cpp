/*
 * Reads a file only after checking, through the open descriptor, that it is a regular file within
 * a size cap. OpenRegularFile opens without waiting and inspects the open file. ReadUpTo reads in
 * chunks up to a limit, and ReadRegularFile and ReadFileHead both build on these two. OpenFile
 * closes the descriptor on every return, and FileReadError codes get their own category so they
 * compare and print like system errors.
 */
#include "common/FileReader.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace fretlore {

namespace {

class FileReadCategoryImpl final : public std::error_category {
public:
    const char* name() const noexcept override { return "file reading"; }
    std::string message(int value) const override {
        switch (static_cast<FileReadError>(value)) {
        case FileReadError::NotRegularFile:
            return "not a regular file (a folder, pipe or device)";
        case FileReadError::TooLarge:
            return "the file is too large";
        }
        return "unreadable file";
    }
};

std::error_code LastError() {
    // Must be called straight after the failing call, before anything else can change errno.
    return {errno, std::generic_category()};
}

// Closes the file on every way out.
class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int Fd() const { return fd_; }

private:
    int fd_;
};

// Opens `path` for reading if it is a regular file, telling its size. Opening without waiting:
// a pipe with no writer would otherwise hold the open for good.
std::error_code OpenRegularFile(const std::string& path, std::optional<OpenFile>& file,
                                off_t& size) {
    if (path.empty()) {
        return std::make_error_code(std::errc::no_such_file_or_directory);
    }
    // O_NOCTTY keeps a terminal device from becoming the controlling terminal, and O_CLOEXEC keeps
    // the descriptor from passing into a program started with exec.
    file.emplace(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file->Fd() < 0) {
        return LastError();
    }
    struct stat info {};
    // The type is taken from the open descriptor rather than the path, so what is checked is
    // exactly what will be read.
    if (::fstat(file->Fd(), &info) != 0) {
        return LastError();
    }
    if (!S_ISREG(info.st_mode)) {
        return S_ISDIR(info.st_mode) ? std::make_error_code(std::errc::is_a_directory)
                                     : make_error_code(FileReadError::NotRegularFile);
    }
    size = info.st_size;
    return {};
}

// Appends what `fd` holds until its end or until `bytes` holds `limit` bytes; on a failure
// `bytes` is left empty.
std::error_code ReadUpTo(int fd, std::size_t limit, std::string& bytes) {
    // A 64 KiB buffer on the stack; each read asks for no more than it holds and no more than what
    // remains of the limit.
    char buffer[64 * 1024];
    while (bytes.size() < limit) {
        const std::size_t want = std::min(sizeof buffer, limit - bytes.size());
        const ssize_t got = ::read(fd, buffer, want);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            const std::error_code error = LastError();
            bytes.clear();
            return error;
        }
        if (got == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return {};
}

} // namespace

const std::error_category& FileReadCategory() {
    static const FileReadCategoryImpl category;
    return category;
}

std::error_code make_error_code(FileReadError error) {
    return {static_cast<int>(error), FileReadCategory()};
}

std::error_code ReadRegularFile(const std::string& path, std::size_t cap, std::string& bytes) {
    bytes.clear();
    std::optional<OpenFile> file;
    off_t size = 0;
    if (const std::error_code error = OpenRegularFile(path, file, size)) {
        return error;
    }
    // The size from fstat refuses a large file before any byte is read.
    if (size < 0 || static_cast<unsigned long long>(size) > cap) {
        return FileReadError::TooLarge;
    }
    bytes.reserve(static_cast<std::size_t>(size));
    // One byte past the cap tells a file that grew while it was read: it is held to the cap too.
    const std::size_t limit = cap < std::numeric_limits<std::size_t>::max() ? cap + 1 : cap;
    if (const std::error_code error = ReadUpTo(file->Fd(), limit, bytes)) {
        return error;
    }
    // For example, with a 1 MiB cap, a file stated at 900 KiB that grows meanwhile is read up to 1
    // MiB plus one byte and then refused.
    if (bytes.size() > cap) {
        bytes.clear();
        return FileReadError::TooLarge;
    }
    return {};
}

std::error_code ReadFileHead(const std::string& path, std::size_t count, std::string& bytes) {
    bytes.clear();
    std::optional<OpenFile> file;
    off_t size = 0;
    if (const std::error_code error = OpenRegularFile(path, file, size)) {
        return error;
    }
    // There is no size check here, since only count bytes are ever read however large the file is.
    return ReadUpTo(file->Fd(), count, bytes);
}

PathKind KindOfPath(const std::string& path) {
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0) {
        // An empty path never reaches stat and counts as missing; ENOTDIR, where a part of the
        // path is a file, counts as missing too.
        return errno == ENOENT || errno == ENOTDIR || path.empty() ? PathKind::Missing
                                                                   : PathKind::Unreadable;
    }
    if (S_ISREG(info.st_mode)) {
        return PathKind::RegularFile;
    }
    return S_ISDIR(info.st_mode) ? PathKind::Folder : PathKind::Other;
}

std::vector<FolderEntry> ListFolder(const std::string& folder, std::error_code* error) {
    std::vector<FolderEntry> entries;
    if (error != nullptr) {
        error->clear();
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    // On success fdopendir takes over fd, so the closedir below closes it; on failure fd is still
    // held here and is closed by hand.
    DIR* listing = fd < 0 ? nullptr : ::fdopendir(fd);
    if (listing == nullptr) {
        if (error != nullptr) {
            *error = LastError();
        }
        if (fd >= 0) {
            ::close(fd);
        }
        return entries;
    }
    while (true) {
        // Cleared first so that a null from readdir can be told apart: errno still 0 means the
        // end, and anything else is a read error.
        errno = 0;
        const dirent* entry = ::readdir(listing);
        if (entry == nullptr) {
            if (errno != 0 && error != nullptr) {
                *error = LastError();
            }
            break;
        }
        const std::string name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        bool isFolder = entry->d_type == DT_DIR;
        // Links, and file systems that do not report a type, are checked with fstatat, which
        // follows links relative to the folder; if that call fails, the entry counts as no folder.
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat info {};
            isFolder = ::fstatat(fd, entry->d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
        }
        entries.push_back({name, isFolder});
    }
    ::closedir(listing);
    return entries;
}

std::string ReadErrorText(const std::error_code& error) {
    if (error == std::errc::too_many_symbolic_link_levels) {
        return "it is a loop of links";
    }
    return error.message();
}

} // namespace fretlore
