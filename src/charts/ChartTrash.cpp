/*
 * Moves a chart file into the user's home trash folder, which holds a "files" folder for trashed
 * files and an "info" folder with one .trashinfo record each. MoveChartToTrash resolves the path
 * and checks that the file and the trash share a device. It then claims a free name by creating
 * its record exclusively, writes the record and renames the file into "files". A failure after the
 * claim removes the record again.
 */
#include "charts/ChartTrash.h"

#include "common/FileReplace.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace fretlore::charts {

namespace fs = std::filesystem;

namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// These characters stay as they are in the record's Path; "/" is kept, so the folders of the path
// stay readable.
bool Unreserved(unsigned char c) {
    constexpr std::string_view kMarks = "-_.!~*'()/";
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           kMarks.find(static_cast<char>(c)) != std::string_view::npos;
}

// The trash's own folders are the user's alone.
std::error_code MakePrivateFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        return error;
    }
    // create_directories leaves an existing folder as it is, so the mode is set every time.
    if (::chmod(folder.c_str(), 0700) != 0) {
        return LastError();
    }
    return {};
}

std::string DeletionDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32];
    // Local time without a zone, to the second.
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

// "Blues.cht", then "Blues.2.cht", "Blues.3.cht" ... for charts trashed before under that name.
std::string TrashName(const fs::path& file, int attempt) {
    if (attempt == 1) {
        return file.filename().string();
    }
    // stem and extension split at the last dot, so a name without an extension just gets the
    // number added.
    return file.stem().string() + "." + std::to_string(attempt) + file.extension().string();
}

// Claims a name by making its record: the record is made only when no other has that name, so
// two programs trashing at once never take the same one.
int CreateRecord(const fs::path& info) {
    return ::open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
}

} // namespace

std::string HomeTrashFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // Only an absolute XDG_DATA_HOME is used; any other value falls back to HOME.
    if (dataHome != nullptr && dataHome[0] == '/') {
        return std::string(dataHome) + "/Trash";
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : "") + "/.local/share/Trash";
}

std::string TrashInfoPath(const std::string& absolutePath) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : absolutePath) {
        const auto byte = static_cast<unsigned char>(c);
        if (Unreserved(byte)) {
            escaped += c;
        } else {
            // Every other byte becomes "%" and two upper-case hex digits: a blank becomes %20, and
            // each byte of a multibyte character is escaped on its own.
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0x0F];
        }
    }
    return escaped;
}

std::error_code MoveChartToTrash(const std::string& path, std::string* trashedAs) {
    std::error_code error;
    const fs::path file = fs::absolute(path, error).lexically_normal();
    if (error) {
        return error;
    }
    struct stat fileStatus {};
    // lstat, so a symbolic link is trashed itself, and its device is that of the link.
    if (::lstat(file.c_str(), &fileStatus) != 0) {
        return LastError();
    }
    const fs::path trash = HomeTrashFolder();
    const fs::path files = trash / "files";
    const fs::path info = trash / "info";
    for (const fs::path& folder : {trash, files, info}) {
        if ((error = MakePrivateFolder(folder))) {
            return error;
        }
    }
    struct stat trashStatus {};
    if (::stat(files.c_str(), &trashStatus) != 0) {
        return LastError();
    }
    // rename cannot move between file systems, so a file on another device is refused rather than
    // copied.
    if (trashStatus.st_dev != fileStatus.st_dev) {
        return std::make_error_code(std::errc::cross_device_link);
    }

    const std::string record = "[Trash Info]\nPath=" + TrashInfoPath(file.string()) +
                               "\nDeletionDate=" + DeletionDate() + "\n";
    // Up to 9999 names are tried before giving up with file_exists.
    for (int attempt = 1; attempt < 10000; ++attempt) {
        const std::string name = TrashName(file, attempt);
        const fs::path infoFile = info / (name + ".trashinfo");
        const fs::path trashed = files / name;
        const int fd = CreateRecord(infoFile);
        if (fd < 0) {
            // Another record already holds this name, so the next one is tried.
            if (errno == EEXIST) {
                continue;
            }
            return LastError();
        }
        // A file left in "files" without its record (by a crash) keeps its name too.
        if (fs::exists(fs::symlink_status(trashed, error))) {
            ::close(fd);
            ::unlink(infoFile.c_str());
            continue;
        }
        // The record is written and closed before the move, so the file never sits in "files"
        // without its record.
        error = WriteWholly(fd, record);
        if (::close(fd) != 0 && !error) {
            error = LastError();
        }
        if (!error && std::rename(file.c_str(), trashed.c_str()) != 0) {
            error = LastError();
        }
        // The claimed record is removed, so a failed move leaves no record for a file that never
        // arrived.
        if (error) {
            ::unlink(infoFile.c_str());
            return error;
        }
        if (trashedAs != nullptr) {
            *trashedAs = trashed.string();
        }
        return {};
    }
    return std::make_error_code(std::errc::file_exists);
}

} // namespace fretlore::charts
