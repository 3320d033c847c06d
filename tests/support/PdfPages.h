#pragma once

#include "support/TempFolder.h"

#include <filesystem>
#include <regex>
#include <string>

namespace fretlore::test {

// The page count a PDF file declares; -1 when it declares none.
inline int PdfPageCount(const std::filesystem::path& pdf) {
    const std::string bytes = ReadWholeFile(pdf);
    std::smatch match;
    const std::regex count("/Type /Pages[^>]*/Count ([0-9]+)");
    return std::regex_search(bytes, match, count) ? std::stoi(match[1]) : -1;
}

} // namespace fretlore::test
