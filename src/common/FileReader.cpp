#include "common/FileReader.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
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
    if (path.empty()) {
        return std::make_error_code(std::errc::no_such_file_or_directory);
    }
    // Opening without waiting: a pipe with no writer would otherwise hold the open for good.
    const OpenFile file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Fd() < 0) {
        return LastError();
    }
    struct stat info {};
    if (::fstat(file.Fd(), &info) != 0) {
        return LastError();
    }
    if (!S_ISREG(info.st_mode)) {
        return S_ISDIR(info.st_mode) ? std::make_error_code(std::errc::is_a_directory)
                                     : make_error_code(FileReadError::NotRegularFile);
    }
    if (info.st_size < 0 || static_cast<unsigned long long>(info.st_size) > cap) {
        return FileReadError::TooLarge;
    }
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    while (true) {
        const ssize_t got = ::read(file.Fd(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            const std::error_code error = LastError();
            bytes.clear();
            return error;
        }
        if (got == 0) {
            return {};
        }
        // A file that grows while it is read is held to the same cap.
        if (bytes.size() + static_cast<std::size_t>(got) > cap) {
            bytes.clear();
            return FileReadError::TooLarge;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

std::error_code ReadFileHead(const std::string& path, std::size_t count, std::string& bytes) {
    bytes.clear();
    if (path.empty()) {
        return std::make_error_code(std::errc::no_such_file_or_directory);
    }
    const OpenFile file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Fd() < 0) {
        return LastError();
    }
    struct stat info {};
    if (::fstat(file.Fd(), &info) != 0) {
        return LastError();
    }
    if (!S_ISREG(info.st_mode)) {
        return S_ISDIR(info.st_mode) ? std::make_error_code(std::errc::is_a_directory)
                                     : make_error_code(FileReadError::NotRegularFile);
    }
    bytes.resize(count);
    std::size_t have = 0;
    while (have < count) {
        const ssize_t got = ::read(file.Fd(), bytes.data() + have, count - have);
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
        have += static_cast<std::size_t>(got);
    }
    bytes.resize(have);
    return {};
}

PathKind KindOfPath(const std::string& path) {
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0) {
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
