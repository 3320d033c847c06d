/*
 * Checks a picked file's first twelve bytes for a RIFF head of the "sfbk" form. Reason finds the
 * cause of a problem, and SoundFontProblem fills it into the message that names the file.
 */
#include "midi/SoundFontCheck.h"

#include "common/CoreMessages.h"
#include "common/FileReader.h"

#include <cerrno>
#include <system_error>

namespace fretlore {

namespace {

// "RIFF", the length of what follows, then the form: "sfbk" for every SoundFont.
constexpr std::size_t kHeadLength = 12;

std::string Reason(const std::string& path) {
    std::string head;
    const std::error_code error = ReadFileHead(path, kHeadLength, head);
    // A missing file gets its own wording; other read errors use the reader's text.
    if (error == std::errc::no_such_file_or_directory) {
        return CORE_TRANSLATE_NOOP("CoreMessage", "there is no such file");
    }
    if (error) {
        return ReadErrorText(error);
    }
    // The length test comes first, so a head shorter than twelve bytes never reaches compare at
    // offset 8, where compare would throw.
    if (head.size() < kHeadLength || head.compare(0, 4, "RIFF") != 0 ||
        head.compare(8, 4, "sfbk") != 0) {
        return CORE_TRANSLATE_NOOP("CoreMessage",
                                   "it is not a SoundFont (an .sf2 or .sf3 file of instrument "
                                   "sounds)");
    }
    return {};
}

} // namespace

std::string SoundFontProblem(const std::string& path) {
    const std::string reason = Reason(path);
    return reason.empty() ? std::string() : FillIn(kSoundFontUnusableMessage, {path, reason});
}

} // namespace fretlore
