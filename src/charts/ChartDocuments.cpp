/*
 * Takes chart files from elsewhere into the chart folder, and exports and renames charts.
 * ReadChartToImport reads the bytes with a size cap and parses them. It then turns away a file
 * that is not a chart, or whose name cannot name one, with a sentence for the user.
 * SaveImportedChart later writes the accepted contents into the folder. CheckChartRename judges an
 * answer against the listed charts before RenameChartFile moves the file.
 */
#include "charts/ChartDocuments.h"

#include "charts/ChartFolder.h"
#include "charts/ChartItem.h"
#include "charts/ChartNames.h"
#include "charts/ChartText.h"
#include "common/CoreMessages.h"
#include "common/FileReader.h"
#include "common/FileReplace.h"
#include "common/Text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>

namespace fretlore::charts {

namespace fs = std::filesystem;

namespace {

// The line as the user can recognise it in a message: short, and without invisible bytes.
std::string Shown(std::string_view line) {
    constexpr std::size_t kLongest = 40;
    // A 50-byte line is cut to its first 40 bytes plus "...". If byte 40 continues a UTF-8
    // character (10xxxxxx), the end steps back to that character's first byte, so the whole
    // character is dropped.
    std::size_t end = std::min(line.size(), kLongest);
    // The cut falls between characters, not inside one.
    while (end < line.size() && end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) {
        --end;
    }
    std::string shown;
    for (const char c : line.substr(0, end)) {
        const auto byte = static_cast<unsigned char>(c);
        // Control bytes and DEL become '?', one byte each. Bytes from 0x80 up are kept as parts of
        // UTF-8 characters.
        shown += byte < 0x20 || byte == 0x7F ? '?' : c;
    }
    return end < line.size() ? shown + "..." : shown;
}

std::string FileNameOf(std::string_view path) {
    // Only '/' separates folders; a path without one is its own file name.
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    // Any error counts as two different files, so a missing target or a path that cannot be
    // compared never marks the chart as already in the folder.
    return fs::equivalent(a, b, error) && !error;
}

} // namespace

std::optional<std::string> NotAChartReason(const ChartContents& contents) {
    for (const ChartItem& item : contents.items) {
        if (KindOfCaption(item.caption) == ChartItemKind::None) {
            // Only the first bad item is reported. Without a code it is quoted by its caption;
            // otherwise by its whole "caption~code" line, as in the file.
            const std::string line = item.code.empty() ? item.caption : ItemLine(item);
            return FillIn(kChartLineMessage, {Shown(line)});
        }
    }
    return std::nullopt;
}

std::string ChartNameOfImportedFile(std::string_view path) {
    const std::string fileName = FileNameOf(path);
    const std::string lower = ToLower(fileName);
    // "Blues.CHT" gives "Blues". The size test keeps a file named just ".cht" from becoming an
    // empty name.
    if (lower.size() > kChartExtension.size() && lower.ends_with(kChartExtension)) {
        return fileName.substr(0, fileName.size() - kChartExtension.size());
    }
    const std::size_t dot = fileName.rfind('.');
    // "riff.txt" gives "riff", "notes" stays "notes", and ".hidden" keeps its whole name because
    // its only dot is first.
    return dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

ChartToImport ReadChartToImport(const std::string& path) {
    ChartToImport chart;
    chart.name = ChartNameOfImportedFile(path);
    // One read through the file layer, held to a chart's size: a device or a pipe is turned
    // down before a byte is read, a huge file by its size.
    std::string bytes;
    if (const std::error_code error = ReadRegularFile(path, kMaxChartFileBytes, bytes)) {
        // A folder is not a regular file either, but it gets the general message rather than being
        // called a device or a pipe.
        if (error == FileReadError::NotRegularFile && KindOfPath(path) != PathKind::Folder) {
            chart.problem =
                CORE_TRANSLATE_NOOP("CoreMessage", "It is not a file but a device or a pipe.");
        } else if (error == FileReadError::TooLarge) {
            chart.problem = CORE_TRANSLATE_NOOP(
                "CoreMessage", "It is larger than any chart can be (more than 4 MB).");
        } else {
            chart.problem = FillIn(kChartUnreadableMessage, {error.message()});
        }
        return chart;
    }
    ChartContents contents = ParseChart(DecodeChartBytes(bytes));
    // Contents are judged before the name, so a file that is no chart is reported as such even
    // when its name is also unusable.
    if (const auto reason = NotAChartReason(contents)) {
        chart.problem = *reason;
        return chart;
    }
    if (const auto problem = ChartNameProblem(chart.name)) {
        chart.problem = *problem;
        return chart;
    }
    chart.contents = std::move(contents);
    // Compared by file identity, not by spelling, so a path through a link to the chart's own file
    // still counts as already in the folder.
    chart.alreadyInFolder = SameFile(path, ChartFileOf(chart.name));
    return chart;
}

std::optional<std::string> ListedChartNamed(std::string_view name) {
    const std::string wanted = ToLower(name);
    for (const std::string& listed : ListChartNames()) {
        std::error_code error;
        // The list holds files of any extension, so only a name whose ".cht" file is a regular
        // file counts. The first match in sorted order wins.
        if (ToLower(listed) == wanted && fs::is_regular_file(ChartFileOf(listed), error)) {
            return listed;
        }
    }
    return std::nullopt;
}

std::error_code SaveImportedChart(const std::string& name, const ChartContents& contents) {
    if (!EnsureChartFolder()) {
        return std::make_error_code(std::errc::no_such_file_or_directory);
    }
    return RewriteChartFile(ChartFileOf(name), contents);
}

std::error_code ExportChartFile(const std::string& chartFile, const std::string& targetPath) {
    std::error_code error;
    const std::optional<ChartContents> contents = ReadChartFile(chartFile, &error);
    if (!contents) {
        return error;
    }
    // The chart is read and written out again, not copied byte for byte, so the target gets the
    // format of ChartBytes.
    return ReplaceFileAtomically(targetPath, ChartBytes(*contents));
}

RenameCheck CheckChartRename(std::string_view currentName,
                             const std::optional<std::string>& answer) {
    RenameCheck check;
    if (!answer) {
        return check;
    }
    check.name = Trimmed(*answer);
    // The comparison is exact, so a change of letter case alone goes on to the checks.
    if (check.name.empty() || check.name == currentName) {
        return check;
    }
    // Renaming "Blues" to "BLUES" finds "Blues" itself as the holder. It matches currentName
    // without case, so the verdict is Rename, not Exists.
    const std::optional<std::string> holder = ListedChartNamed(check.name);
    if (CharacterCount(check.name) > kMaxNewChartNameLength) {
        check.verdict = RenameVerdict::TooLong;
        check.message = CORE_TRANSLATE_NOOP("CoreMessage", "Too many characters!");
    } else if (const auto problem = ChartNameProblem(check.name)) {
        check.verdict = RenameVerdict::Unusable;
        check.message = *problem;
    } else if (holder && ToLower(*holder) != ToLower(currentName)) {
        check.verdict = RenameVerdict::Exists;
        check.message = FillIn(kChartExistsMessage, {check.name});
    } else {
        check.verdict = RenameVerdict::Rename;
    }
    return check;
}

std::error_code RenameChartFile(std::string_view oldName, std::string_view newName) {
    const std::string from = ChartFileOf(oldName);
    const std::string to = ChartFileOf(newName);
    // With RENAME_NOREPLACE the rename itself fails with EEXIST when the target exists, and that
    // error is returned below.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return {};
    }
    // File systems that cannot refuse to replace in the rename itself are asked first.
    if (errno != EINVAL && errno != ENOSYS) {
        return {errno, std::generic_category()};
    }
    std::error_code error;
    // Here checking and renaming are two steps; an existing target gives file_exists.
    if (fs::exists(to, error)) {
        return std::make_error_code(std::errc::file_exists);
    }
    fs::rename(from, to, error);
    return error;
}

} // namespace fretlore::charts
