#include "common/FileReplace.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fretlore {

namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// How many links are followed to find the file a link names, as the system itself allows.
constexpr int kLinkDepth = 40;
// How many fresh temporary names are tried before giving up on a folder full of them.
constexpr int kPendingTries = 64;

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

std::string FileNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a chain of links ends at: a chart kept elsewhere and linked into the chart folder
// is updated where it lives, so every place that shares it sees the change. A link that
// leads nowhere names the file it will create.
std::error_code FollowLinks(std::string& path) {
    for (int depth = 0; depth <= kLinkDepth; ++depth) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) {
            return errno == ENOENT ? std::error_code() : LastError();
        }
        if (!S_ISLNK(info.st_mode)) {
            return {};
        }
        std::string target(4096, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0) {
            return LastError();
        }
        target.resize(static_cast<std::size_t>(length));
        path = target.starts_with('/') ? target : FolderOf(path) + target;
    }
    return std::make_error_code(std::errc::too_many_symbolic_link_levels);
}

std::mt19937_64& PendingNameRandom() {
    thread_local std::mt19937_64 random = [] {
        std::random_device device;
        const auto now =
            static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        std::seed_seq seed{device(), device(), static_cast<unsigned>(::getpid()),
                           static_cast<unsigned>(now), static_cast<unsigned>(now >> 32)};
        return std::mt19937_64(seed);
    }();
    return random;
}

// Bytes written straight into a pipe, a device or the standard output, which are never
// replaced by a file.
std::error_code WriteDirectly(const std::string& path, std::string_view bytes, FileSink& sink) {
    if (const std::error_code error = sink.OpenExisting(path)) {
        return error;
    }
    std::error_code error = sink.Write(bytes);
    if (error) {
        sink.Abandon();
        return error;
    }
    return sink.Finish();
}

} // namespace

std::error_code FileSink::OpenExisting(const std::string&) {
    return std::make_error_code(std::errc::operation_not_supported);
}

std::error_code FileSink::KeepPermissions(unsigned) {
    return {};
}

std::error_code FileSink::Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : LastError();
}

std::error_code FileSink::SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return LastError();
    }
    std::error_code error;
    // Some file systems cannot flush a folder at all; their renames need no flush.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) {
        error = LastError();
    }
    ::close(fd);
    return error;
}

void FileSink::Remove(const std::string& path) {
    ::unlink(path.c_str());
}

DiskFileSink::~DiskFileSink() {
    DiskFileSink::Abandon();
}

std::error_code DiskFileSink::Open(const std::string& path) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    ownsFd_ = true;
    syncable_ = true;
    return fd_ < 0 ? LastError() : std::error_code();
}

std::error_code DiskFileSink::OpenExisting(const std::string& path) {
    syncable_ = false;
    if (path == kStandardOutput) {
        fd_ = STDOUT_FILENO;
        ownsFd_ = false;
        return {};
    }
    // Not waiting at the open: a pipe nobody reads gives an error instead of a hang.
    fd_ = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    ownsFd_ = true;
    if (fd_ < 0) {
        return LastError();
    }
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags >= 0) {
        ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
    }
    return {};
}

std::error_code WriteWholly(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return LastError();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

std::error_code DiskFileSink::Write(std::string_view bytes) {
    return WriteWholly(fd_, bytes);
}

std::error_code DiskFileSink::Flush() {
    return {};
}

std::error_code DiskFileSink::Sync() {
    return ::fsync(fd_) == 0 ? std::error_code() : LastError();
}

std::error_code DiskFileSink::Close() {
    const int fd = fd_;
    fd_ = -1;
    if (!ownsFd_) {
        return {};
    }
    return ::close(fd) == 0 ? std::error_code() : LastError();
}

std::error_code DiskFileSink::Finish() {
    std::error_code error = Flush();
    if (!error && syncable_) {
        error = Sync();
    }
    const std::error_code closed = Close();
    return error ? error : closed;
}

void DiskFileSink::Abandon() {
    if (fd_ >= 0 && ownsFd_) {
        ::close(fd_);
    }
    fd_ = -1;
}

std::error_code DiskFileSink::KeepPermissions(unsigned mode) {
    return ::fchmod(fd_, static_cast<mode_t>(mode)) == 0 ? std::error_code() : LastError();
}

std::unique_ptr<FileSink> MakeDiskFileSink() {
    return std::make_unique<DiskFileSink>();
}

std::string PendingNameOf(const std::string& path) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string random;
    for (int i = 0; i < 8; ++i) {
        random += kLetters[pick(PendingNameRandom())];
    }
    const std::string folder = path.find('/') == std::string::npos ? std::string() : FolderOf(path);
    return folder + "." + FileNameOf(path) + "." + random + std::string(kPendingSuffix);
}

std::error_code ReplaceFileAtomically(const std::string& path, std::string_view bytes,
                                      FileSink* sink) {
    std::unique_ptr<FileSink> disk;
    if (sink == nullptr) {
        disk = MakeDiskFileSink();
        sink = disk.get();
    }
    if (path.empty()) {
        return std::make_error_code(std::errc::no_such_file_or_directory);
    }
    if (path == kStandardOutput) {
        return WriteDirectly(path, bytes, *sink);
    }
    // Followed through its links, the target is a pipe or device (the standard output under
    // another name, say), a regular file, a folder, or nothing yet.
    struct stat old {};
    const bool existed = ::stat(path.c_str(), &old) == 0;
    if (!existed && errno != ENOENT) {
        return LastError();
    }
    if (existed && S_ISDIR(old.st_mode)) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    if (existed && !S_ISREG(old.st_mode)) {
        return WriteDirectly(path, bytes, *sink);
    }
    std::string target = path;
    if (const std::error_code error = FollowLinks(target)) {
        return error;
    }

    // A fresh name nobody holds: a file or link planted at one name only makes us pick another.
    std::string pending;
    std::error_code error = std::make_error_code(std::errc::file_exists);
    for (int tries = 0; error == std::errc::file_exists && tries < kPendingTries; ++tries) {
        pending = PendingNameOf(target);
        error = sink->Open(pending);
    }
    if (error) {
        return error;
    }
    if (existed) {
        error = sink->KeepPermissions(old.st_mode & 07777);
    }
    if (!error) {
        error = sink->Write(bytes);
    }
    if (error) {
        sink->Abandon();
    } else {
        error = sink->Finish();
    }
    if (!error) {
        error = sink->Rename(pending, target);
    }
    if (error) {
        sink->Remove(pending);
        return error;
    }
    // The new file has its name; a folder that cannot be flushed may lose that name in a
    // power cut, which the caller hears of.
    return sink->SyncFolder(FolderOf(target));
}

} // namespace fretlore
