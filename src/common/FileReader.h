#pragma once

#include <cstddef>
#include <string>
#include <system_error>
#include <vector>

// Reading what the program keeps on disk (charts, the instrument list, the tips, help pages,
// the settings file) without trusting it: only a regular file is read, so a chart that is a
// pipe, a device, a folder or a loop of links gives a clear reason instead of a hang, a crash
// or a read that never ends; and a file larger than its kind could sensibly be is refused.
namespace fretlore {

// The reasons a file is refused beyond what the system itself reports.
enum class FileReadError {
    NotRegularFile = 1, // a pipe, a device, a socket or a folder
    TooLarge,           // over the cap its kind of file is read with
};

const std::error_category& FileReadCategory();
std::error_code make_error_code(FileReadError error);

// Caps for each kind of file, far above anything the program writes itself.
inline constexpr std::size_t kChartFileCap = 16u * 1024u * 1024u;
inline constexpr std::size_t kSmallListCap = 1024u * 1024u;
inline constexpr std::size_t kPageCap = 8u * 1024u * 1024u;

// Reads the whole of a regular file into `bytes`. Links are followed as the system does (a
// loop ends with "too many levels of symbolic links"); anything that is not a regular file is
// refused before a byte is read, and so is a file larger than `cap`. Never throws; on failure
// `bytes` is empty and the error says why.
std::error_code ReadRegularFile(const std::string& path, std::size_t cap, std::string& bytes);

// Reads no more than the first `count` bytes of a regular file into `bytes`: enough to tell
// what kind of file a large one (a SoundFont of hundreds of megabytes) is without loading it.
// Refuses what ReadRegularFile refuses, except that no file is too large. A file shorter than
// `count` gives all it has.
std::error_code ReadFileHead(const std::string& path, std::size_t count, std::string& bytes);

// What is at `path` when it is followed through its links, without opening it.
enum class PathKind { Missing, RegularFile, Folder, Other, Unreadable };
PathKind KindOfPath(const std::string& path);

// One entry of a folder listing: its name and whether it is a folder (followed through links;
// an entry whose kind cannot be told counts as no folder).
struct FolderEntry {
    std::string name;
    bool isFolder = false;
};

// The entries of a folder, "." and ".." left out, in the order the system gives them. A
// folder that cannot be opened or searched gives what could be read and the error; entries
// that cannot be read are skipped. Never throws.
std::vector<FolderEntry> ListFolder(const std::string& folder, std::error_code* error = nullptr);

// A one-line reason for a reading error, in the words a guitarist would understand.
std::string ReadErrorText(const std::error_code& error);

} // namespace fretlore

template <> struct std::is_error_code_enum<fretlore::FileReadError> : std::true_type {};
