/*
 * Builds text tablature from fingering codes and pattern codes. ChordTab reads only the first
 * ;-group of fret,finger pairs and writes one fixed-width line per string, each ended by CR LF.
 * ScaleTab gathers each string's frets from |-separated entries and cuts every line to one width.
 * Both drop the root suffix first, and both pad with LeadOf so one- and two-digit frets line up.
 */
#include "neck/Tablature.h"

#include "common/Text.h"
#include "dictionary/FingeringCode.h"
#include "dictionary/PatternCode.h"

#include <array>
#include <vector>

namespace fretlore {

namespace {
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kIndent = "   ";
constexpr std::array<std::string_view, 6> kStringLabels = {"1(e) ", "2(B) ", "3(G) ",
                                                           "4(D) ", "5(A) ", "6(E) "};

// Frets of one or two digits take the same width on every line.
std::string_view LeadOf(std::string_view fret) {
    // A fret and its lead always fill three characters: "--5" or "-12". A muted string's "x" takes
    // "--" as well.
    return fret.size() == 2 ? "-" : "--";
}
} // namespace

std::string ChordTab(std::string_view chordCode) {
    const std::string_view code = SplitRootSuffix(chordCode).first;
    if (code.empty()) {
        return {};
    }
    if (code == kNotAvailable) {
        // Three empty lines and twelve blanks set the text lower and further in, not as six string
        // lines.
        return std::string(kLineEnd) + std::string(kLineEnd) + std::string(kLineEnd) +
               std::string(12, ' ') + std::string(kNotAvailable);
    }
    // Pairs after the first ';' belong to barre groups and are ignored.
    const std::vector<std::string> fields = SplitText(SplitText(code, ";").front(), ",");
    std::string tab;
    for (int string = 1; string <= kStringCount; ++string) {
        // The code lists string 6 first. String 1 therefore reads the pair at 10 and 11, and
        // string 6 reads the pair at 0 and 1.
        const std::size_t fretField = static_cast<std::size_t>(kStringCount - string) * 2;
        // A pair that cannot be read is not drawn either, so it reads as a muted string.
        std::string text = "x";
        int fret = 0;
        int finger = 0;
        // The fret is parsed only to check that it is a number. The field's own text is what gets
        // drawn.
        if (fretField + 1 < fields.size() && ParseInt(TrimmedView(fields[fretField]), fret) &&
            ParseInt(TrimmedView(fields[fretField + 1]), finger) && finger != kFingerMuted) {
            text = fields[fretField];
        }
        tab += kIndent;
        tab += kStringLabels[static_cast<std::size_t>(string - 1)];
        // Every line is the 3-blank indent, the 5-character label, 10 dashes, a 3-character fret
        // and 12 dashes.
        tab += std::string(10, '-');
        tab += LeadOf(text);
        tab += text;
        tab += std::string(12, '-');
        tab += kLineEnd;
    }
    return tab;
}

std::string ScaleTab(std::string_view scaleCode) {
    const std::string_view code = SplitRootSuffix(scaleCode).first;
    if (TrimmedView(code).empty()) {
        return {};
    }
    std::array<std::string, 6> frets;
    for (const std::string& entry : SplitText(code, "|")) {
        ScaleNote note;
        std::string fretText;
        // The board stops drawing at the first entry it cannot read; so does the tablature.
        if (!ReadScaleNote(entry, note, &fretText)) {
            break;
        }
        if (note.string < 1 || note.string > kStringCount) {
            // An entry that reads but names no string 1 to 6 is skipped, and the entries after it
            // are still drawn.
            continue;
        }
        std::string& text = frets[static_cast<std::size_t>(note.string - 1)];
        // Each note adds five characters, for example "--7--".
        text += LeadOf(fretText);
        text += fretText;
        text += "--";
    }
    std::string tab;
    for (std::size_t i = 0; i < frets.size(); ++i) {
        std::string line =
            std::string(kStringLabels[i]) + std::string(5, '-') + frets[i] + std::string(18, '-');
        // 31 is the label, 5 dashes, four notes of five characters and one dash. Frets 5 and 7 on
        // string 6 give 38 characters before the cut, and a fifth note would be cut off.
        if (line.size() > 31) {
            line.resize(31);
        }
        // CR LF only goes between lines, so unlike ChordTab the text has no line end after string
        // 6.
        if (i > 0) {
            tab += kLineEnd;
        }
        tab += kIndent;
        tab += line;
    }
    return tab;
}

} // namespace fretlore
