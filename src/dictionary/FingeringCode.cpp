/*
 * Parses the text form of a chord fingering and turns it into MIDI note numbers. The text holds
 * fret,finger pairs per string, then up to three ";"-separated barres written as
 * fret,fromString,toString, then an optional "$" and root name. ReadFingeringCode marks the code
 * not well formed at any field it cannot read, and MidiCodeOf joins the sounding strings' notes
 * with "~".
 */
#include "dictionary/FingeringCode.h"

#include "common/Text.h"

namespace fretlore {

std::pair<std::string_view, std::string_view> SplitRootSuffix(std::string_view text) {
    const std::size_t dollar = text.find('$');
    if (dollar == std::string_view::npos) {
        return {text, {}};
    }
    return {text.substr(0, dollar), text.substr(dollar + 1)};
}

FingeringCode ReadFingeringCode(std::string_view text) {
    FingeringCode code;
    const std::size_t dollar = text.find('$');
    if (dollar != std::string_view::npos) {
        code.hasRoot = true;
        // Only the first "$" splits, so the root name keeps any later "$" signs.
        code.rootName = Trimmed(text.substr(dollar + 1));
    }
    const auto [body, root] = SplitRootSuffix(text);

    const std::vector<std::string> groups = SplitText(body, ";");
    const std::vector<std::string> numbers = SplitText(groups[0], ",");
    // String i reads fields 2i and 2i + 1, so string 2 takes fields 4 and 5. A missing or
    // non-numeric field marks the code not well formed and leaves that string at its default.
    for (std::size_t pair = 0; pair < code.strings.size(); ++pair) {
        const std::size_t fretField = pair * 2;
        int fret = 0;
        int finger = 0;
        if (fretField + 1 < numbers.size() && ParseInt(TrimmedView(numbers[fretField]), fret) &&
            ParseInt(TrimmedView(numbers[fretField + 1]), finger)) {
            code.strings[pair] = {true, fret, finger};
        } else {
            code.wellFormed = false;
        }
    }

    // Groups after the third are ignored, and empty groups, such as one after a trailing ";", are
    // skipped without marking the code.
    for (std::size_t group = 1; group < groups.size() && group <= 3; ++group) {
        if (TrimmedView(groups[group]).empty()) {
            continue;
        }
        const std::vector<std::string> fields = SplitText(groups[group], ",");
        Barre barre;
        if (fields.size() == 3 && ParseInt(TrimmedView(fields[0]), barre.fret) &&
            ParseInt(TrimmedView(fields[1]), barre.fromString) &&
            ParseInt(TrimmedView(fields[2]), barre.toString)) {
            code.barres.push_back(barre);
        } else {
            code.wellFormed = false;
        }
    }
    return code;
}

std::vector<int> SoundingNotes(const FingeringCode& code) {
    std::vector<int> notes;
    for (std::size_t i = 0; i < code.strings.size(); ++i) {
        if (code.strings[i].Sounds()) {
            notes.push_back(kOpenStringNotes[i] + code.strings[i].fret);
        }
    }
    return notes;
}

std::string MidiCodeOf(const FingeringCode& code) {
    std::string midi;
    for (const int note : SoundingNotes(code)) {
        if (!midi.empty()) {
            midi += '~';
        }
        midi += std::to_string(note);
    }
    return midi;
}

} // namespace fretlore
