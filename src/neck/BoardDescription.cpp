/*
 * Builds plain-text descriptions of a chord voicing and a scale position, string by string, for
 * reading aloud. Each sounding note's MIDI number is the open string's note plus the fret.
 * NoteNamer turns that number into the name the chord or scale spells, marking the first spelled
 * note as the root. Fingers and barres are added as words after each note.
 */
#include "neck/BoardDescription.h"

#include "common/Text.h"
#include "dictionary/FingeringCode.h"
#include "dictionary/PatternCode.h"
#include "theory/NoteSpelling.h"
#include "theory/Notes.h"

#include <array>
#include <vector>

namespace fretlore {

namespace {

// The position families as a guitarist says them after a chord's name.
constexpr std::array<const char*, 4> kFamilyWords = {"open", "moveable", "root 6 bar",
                                                     "root 5 bar"};

std::string FamilyWords(int family) {
    if (family < 0 || family >= static_cast<int>(kFamilyWords.size())) {
        // A family past the four known words is named by its one-based number: family 4 gives
        // "position 5".
        return "position " + std::to_string(family + 1);
    }
    return kFamilyWords[static_cast<std::size_t>(family)];
}

// Names a note as the chord or scale spells it, with "(root)" on its root; a note outside the
// spelled notes takes its plain name.
class NoteNamer {
public:
    explicit NoteNamer(const std::string& notes) {
        for (const std::string& note : SplitText(notes, "-")) {
            // Parts of the dash-separated text that are not note names are dropped, so only real
            // notes can match.
            if (PitchClassOfName(note) >= 0) {
                notes_.push_back(note);
            }
        }
    }

    std::string Name(int midiNote) const {
        const int pitchClass = PitchClassOf(midiNote);
        for (std::size_t i = 0; i < notes_.size(); ++i) {
            if (PitchClassOfName(notes_[i]) == pitchClass) {
                // The first spelled note is the root: with notes "C-E-G", any C on the neck reads
                // "C (root)" and any E reads "E".
                return i == 0 ? notes_[i] + " (root)" : notes_[i];
            }
        }
        const std::string names = NoteNamesOf(midiNote);
        // Only the first of the comma-separated names is kept; with no comma, find returns npos
        // and the whole text is kept.
        return names.substr(0, names.find(','));
    }

private:
    std::vector<std::string> notes_;
};

int OpenNote(int stringNumber) {
    // Strings count from 1, and the highest-numbered string reads index 0 of the table, string 1
    // the last index.
    return kOpenStringNotes[static_cast<std::size_t>(kStringCount - stringNumber)];
}

std::string FingerWords(int finger) {
    // The barre marker is tested first, and any other finger outside 1 to 4 adds no words.
    if (finger == kFingerBarre) {
        return " barre";
    }
    if (finger >= 1 && finger <= 4) {
        return " finger " + std::to_string(finger);
    }
    return {};
}

} // namespace

std::string DescribeChord(const ShownChord& chord) {
    std::string text = Trimmed(chord.name) + ", " + FamilyWords(chord.family);
    if (chord.variationCount < 1) {
        return text + ": no voicing in this position";
    }
    text += ", variation " + std::to_string(chord.variation) + " of " +
            std::to_string(chord.variationCount) + ":";
    const FingeringCode code = ReadFingeringCode(chord.code);
    const NoteNamer namer(chord.notes);
    // The walk runs from the highest-numbered string down to 1, and only the first string named
    // goes without a leading comma.
    for (int string = kStringCount; string >= 1; --string) {
        const StringFingering& fingering = code.String(string);
        text += (string == kStringCount ? " string " : ", string ") + std::to_string(string);
        if (!fingering.Sounds()) {
            text += " muted";
            continue;
        }
        const std::string name = namer.Name(OpenNote(string) + fingering.fret);
        if (fingering.fret == 0) {
            text += " open " + name;
        } else {
            text += " fret " + std::to_string(fingering.fret) + FingerWords(fingering.finger) +
                    " " + name;
        }
    }
    for (const Barre& barre : code.barres) {
        text += "; barre at fret " + std::to_string(barre.fret) + " from string " +
                std::to_string(barre.fromString) + " to string " + std::to_string(barre.toString);
    }
    return text;
}

std::string DescribeScale(const ShownScale& scale) {
    std::string text = Trimmed(scale.name) + " scale";
    if (scale.positionCount < 1) {
        return text + ": no position to show";
    }
    text += ", position " + std::to_string(scale.position) + " of " +
            std::to_string(scale.positionCount) + ":";
    const PatternCode code = ReadPatternCode(scale.code);
    const NoteNamer namer(scale.notes);
    int lastString = 0;
    for (const ScaleNote& note : code.notes) {
        // Notes on a string number outside the neck are skipped entirely.
        if (note.string < 1 || note.string > kStringCount) {
            continue;
        }
        // Consecutive notes on one string are joined by commas, and a new string opens with a
        // semicolon. A string that comes back after another is named a second time.
        if (note.string != lastString) {
            text += (lastString == 0 ? " string " : "; string ") + std::to_string(note.string);
            lastString = note.string;
        } else {
            text += ",";
        }
        const std::string name = namer.Name(OpenNote(note.string) + note.fret);
        if (note.fret == 0) {
            text += " open " + name;
        } else {
            text += " fret " + std::to_string(note.fret) + FingerWords(note.finger) + " " + name;
        }
    }
    return text;
}

} // namespace fretlore
