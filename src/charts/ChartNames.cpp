/*
 * Judges chart names. ChartNameProblem refuses names that no chart file can carry.
 * CheckNewChartName trims the "New Chart" box's answer and runs it through the character limit,
 * that check and the chart folder in turn, and the first test that fails gives the verdict. The
 * box's limit counts UTF-8 characters, while the file-name limit counts bytes.
 */
#include "charts/ChartNames.h"

#include "charts/ChartFolder.h"
#include "common/CoreMessages.h"
#include "common/Text.h"

#include <algorithm>

namespace fretlore::charts {

namespace {
// The longest file name the common Linux file systems hold, in bytes.
constexpr std::size_t kMaxFileNameBytes = 255;
} // namespace

std::size_t CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    // Counts every byte that is not a continuation byte (10xxxxxx), so "é" stored as C3 A9 counts
    // once.
    for (const char c : utf8) {
        // Continuation bytes belong to the character before them.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

std::optional<std::string> ChartNameProblem(std::string_view name) {
    std::string quoted = "\"";
    quoted.append(name);
    quoted += '"';
    if (name.empty()) {
        return std::string("A chart needs a name.");
    }
    // Bytes below 0x20 and DEL are refused; every byte of a multibyte UTF-8 character is 0x80 or
    // above, so accented names pass.
    const bool hasControl = std::any_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
    if (hasControl) {
        return std::string(CORE_TRANSLATE_NOOP("CoreMessage",
                                               "A chart name cannot hold control characters such "
                                               "as tabs or line breaks."));
    }
    if (name.find('/') != std::string_view::npos) {
        return FillIn(kChartNameSlashMessage, {quoted});
    }
    // A name made only of dots, such as "." or "..", would name the folder itself or its parent.
    if (name.find_first_not_of('.') == std::string_view::npos) {
        return FillIn(kChartNameDotsMessage, {quoted});
    }
    // Bytes, not characters, with the extension added, since the whole file name must fit.
    if (name.size() + kChartExtension.size() > kMaxFileNameBytes) {
        return FillIn(kChartNameLongMessage, {quoted});
    }
    return std::nullopt;
}

NewChartCheck CheckNewChartName(const std::optional<std::string>& answer) {
    NewChartCheck check;
    if (!answer) {
        return check;
    }
    check.name = Trimmed(*answer);
    if (check.name.empty()) {
        return check;
    }
    // The character limit and the file-name rules come first, so the folder is searched only for a
    // name that could name a file.
    if (CharacterCount(check.name) > kMaxNewChartNameLength) {
        check.verdict = NewChartVerdict::TooLong;
        check.message = CORE_TRANSLATE_NOOP("CoreMessage", "Too many characters!");
    } else if (const auto problem = ChartNameProblem(check.name)) {
        check.verdict = NewChartVerdict::Unusable;
        check.message = *problem;
    } else if (ChartFileExistsIgnoringCase(check.name)) {
        check.verdict = NewChartVerdict::Exists;
        check.message = FillIn(kChartExistsMessage, {check.name});
    } else {
        check.verdict = NewChartVerdict::Create;
    }
    return check;
}

} // namespace fretlore::charts
