#include "common/FileReplace.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fretlore {

namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

class DiskFileSink final : public FileSink {
public:
    ~DiskFileSink() override { Abandon(); }

    std::error_code Open(const std::string& path) override {
        fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        return fd_ < 0 ? LastError() : std::error_code();
    }

    std::error_code Write(std::string_view bytes) override {
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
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

    std::error_code Finish() override {
        std::error_code error;
        if (::fsync(fd_) != 0) {
            error = LastError();
        }
        if (::close(fd_) != 0 && !error) {
            error = LastError();
        }
        fd_ = -1;
        return error;
    }

    void Abandon() override {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }

private:
    int fd_ = -1;
};

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

// Makes the rename itself survive a power cut on file systems that need it.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::unique_ptr<FileSink> MakeDiskFileSink() {
    return std::make_unique<DiskFileSink>();
}

std::string PendingNameOf(const std::string& path) {
    return path + std::string(kPendingSuffix);
}

std::error_code ReplaceFileAtomically(const std::string& path, std::string_view bytes,
                                      FileSink* sink) {
    std::unique_ptr<FileSink> disk;
    if (sink == nullptr) {
        disk = MakeDiskFileSink();
        sink = disk.get();
    }
    const std::string pending = PendingNameOf(path);
    std::error_code error = sink->Open(pending);
    if (error) {
        return error;
    }
    error = sink->Write(bytes);
    if (error) {
        sink->Abandon();
    } else {
        error = sink->Finish();
    }
    if (!error && std::rename(pending.c_str(), path.c_str()) != 0) {
        error = LastError();
    }
    if (error) {
        ::unlink(pending.c_str());
        return error;
    }
    SyncFolder(FolderOf(path));
    return {};
}

} // namespace fretlore
