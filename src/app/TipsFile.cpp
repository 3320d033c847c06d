/*
 * Reads the tips shown at start from a text file, one per line, and falls back to the built-in
 * list only when the file is missing. PickTip and NextTip count tips from 1: PickTip chooses the
 * first tip from a random number, and NextTip steps through the rest, wrapping around.
 */
#include "app/TipsFile.h"

#include "common/FileReader.h"

#include <algorithm>

namespace fretlore {

namespace {

// Strips spaces, tabs and line ends from both sides, so a CRLF line loses its \r. For example, "
// hi\r" gives "hi", and an all-blank line gives "", which GatherTips skips.
std::string TrimLine(const std::string& line) {
    constexpr const char* kBlanks = " \t\r\n";
    const auto first = line.find_first_not_of(kBlanks);
    if (first == std::string::npos) {
        return {};
    }
    const auto last = line.find_last_not_of(kBlanks);
    return line.substr(first, last - first + 1);
}

} // namespace

const std::vector<std::string>& BuiltInTips() {
    static const std::vector<std::string> tips = {
        "To view charts, simply select the desired chart from your list of charts, then click "
        "the \"View Chart\" button.",
        "To change from \"Chord\" mode to \"Scale\" mode,  click the \"Menu\" button in the "
        "upper right corner of the main Fretlore screen and click on \"Scale Dictionary\".",
        "Fretlore Pro allows you to manage and play as many different charts as you want!  "
        "Charts can contain chords, scales and note maps.",
        "The chart manager lists all your charts and the items in that chart can be viewed in "
        "the tab window (chart manager and chart play modes only).",
        "When Fretlore Pro is in scale mode, there is a small button on the lower right hand "
        "corner of the tablature window that toggles the tablature view with scale tips for "
        "any particular scale type.",
        "The tablature window can be docked by choosing \"Menu->Tab Window\" from the "
        "Fretlore Pro main menu.  It can be docked to the main Fretlore Pro interface in "
        "several positions or turned off completely.",
    };
    return tips;
}

std::vector<std::string> GatherTips(const std::string& tipFile) {
    // Only a missing file gives the tips the program comes with; one that cannot be read, is
    // no regular file (a pipe would hold the window for good) or is too large gives none.
    std::string bytes;
    if (const std::error_code error = ReadRegularFile(tipFile, kSmallListCap, bytes)) {
        const bool missing =
            error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
        return missing ? BuiltInTips() : std::vector<std::string>();
    }
    std::vector<std::string> tips;
    std::size_t start = 0;
    while (start < bytes.size()) {
        // find gives npos for a last line without a newline, and the min keeps that line. start
        // then passes the end, which stops the loop.
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        std::string tip = TrimLine(bytes.substr(start, end - start));
        if (!tip.empty()) {
            tips.push_back(std::move(tip));
        }
        start = end + 1;
    }
    return tips;
}

int PickTip(int tipCount, double r) {
    // The +1 makes numbering start at 1: with 6 tips, r = 0 gives 1 and r = 0.99 gives 6. With 0
    // tips the result is 1, because the clamp applies only when tipCount is positive.
    const int tip = static_cast<int>(tipCount * r + 1);
    return tipCount > 0 && tip > tipCount ? tipCount : tip;
}

int NextTip(int current, int tipCount) {
    // With 6 tips, 6 goes to 1. With 0 tips every value goes to 1.
    return current >= tipCount ? 1 : current + 1;
}

} // namespace fretlore
