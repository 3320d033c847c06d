#include "cli/ChordSelection.h"
#include "cli/DrawAndPlay.h"
#include "cli/ScaleSelection.h"
#include "common/FileReplace.h"
#include "common/Text.h"
#include "common/qt/OffscreenApplication.h"
#include "neck/Fretboard.h"
#include "neck/NeckGeometry.h"
#include "neck/Tablature.h"
#include "neck/qt/ImageSurface.h"
#include "theory/ChordTypes.h"
#include "theory/NoteSpelling.h"
#include "theory/Notes.h"

#include <QBuffer>
#include <QImage>
#include <cstdio>
#include <memory>
#include <optional>

namespace fretlore::cli {

namespace {

class KeyOfRender final : public CurrentKeySource {
public:
    std::string sCurrentKey() const override { return key; }
    std::string key;
};

std::vector<std::string> KeyNames() {
    return SplitText("C,C#,Db,D,D#,Eb,E,F,F#,Gb,G,G#,Ab,A,A#,Bb,B", ",");
}

struct Drawing {
    std::string error;     // a usage error when not empty
    bool reported = false; // the usage error was written already
    std::function<void(Fretboard&, KeyOfRender&)> draw;
};

Drawing Problem(std::string message) {
    return {std::move(message), false, {}};
}

Drawing Reported() {
    return {{}, true, {}};
}

// What the line selects, drawn by `draw`; nothing to draw when the selection's error is written.
template <typename Selection, typename Draw>
Drawing DrawingOf(const std::optional<Selection>& selection, Draw draw) {
    if (!selection) {
        return Reported();
    }
    return {{}, false, [chosen = *selection, draw](Fretboard& board, KeyOfRender& current) {
                draw(chosen, board, current);
            }};
}

// The voicing with its key and its notes as the window spells them, which name the notes
// under the strings.
std::string SpelledChordCode(const ChordSelection& chord) {
    const ChordType* type = ChordTypeByCode(chord.typeCode);
    const std::string_view sounding = SoundingKeyName(chord.keyName);
    if (type == nullptr || !IsKeyName(sounding)) {
        return chord.code;
    }
    return chord.code + "$" + std::string(sounding) + "$" +
           SpellFormulaInKey(chord.keyName, type->formula, false);
}

// A chord as the window shows it: the chosen voicing with its key's notes in red, or the board's
// no-chord message when the family has no voicing for it.
Drawing ChordOf(const CommandLine& line, const Streams& io) {
    return DrawingOf(ResolveChordSelection(line, io, 1),
                     [](const ChordSelection& chord, Fretboard& board, KeyOfRender& current) {
                         current.key = chord.keyName;
                         if (chord.Available()) {
                             board.WriteChord(SpelledChordCode(chord));
                         } else {
                             board.PrintNoChord(std::string(kNotAvailable), "In Open Chords");
                         }
                     });
}

// A scale as the window shows it: the chosen position, its key's notes in red.
Drawing ScaleOf(const CommandLine& line, const Streams& io) {
    return DrawingOf(ResolveScaleSelection(line, io, 1),
                     [](const ScaleSelection& scale, Fretboard& board, KeyOfRender& current) {
                         current.key = scale.key;
                         board.WriteScale(scale.code);
                     });
}

// Every place of the scale's notes on the neck, by name or by stars.
Drawing MapOfScale(const CommandLine& line, const Streams& io, bool stars) {
    return DrawingOf(ResolveScaleSelection(line, io, 2),
                     [stars](const ScaleSelection& scale, Fretboard& board, KeyOfRender& current) {
                         current.key = scale.key;
                         board.MapNotes(scale.notes, !stars);
                     });
}

Drawing MapOfChord(const std::vector<std::string>& words, bool stars) {
    if (words.size() != 4) {
        return Problem("render map chord needs KEY TYPE");
    }
    // Cb, Fb, E# and B# are read as the notes they sound, as the keypad reads them.
    if (!IsKeyName(SoundingKeyName(words[2]))) {
        return Problem("unknown key '" + words[2] + "'; choose one of: " + ListChoices(KeyNames()));
    }
    const ChordType* type = ChordTypeByCode(ChordTypeCodeByName(words[3]));
    if (type == nullptr) {
        return Problem("unknown chord type '" + words[3] +
                       "'; choose one of: " + ListChoices(ChordTypeNames()));
    }
    const std::string key = words[2];
    const std::string notes = SpellFormulaInKey(key, type->formula, false);
    return {{}, false, [=](Fretboard& board, KeyOfRender& current) {
                current.key = key;
                board.MapNotes(notes, !stars);
            }};
}

// A map as a chart keeps it: "C-E-G~True" draws names, "~False" stars; the first note is red.
Drawing MapOfCode(const std::string& code, bool stars) {
    const std::vector<std::string> fields = SplitText(code, "~");
    bool names = !stars;
    if (fields.size() == 2 && (fields[1] == "True" || fields[1] == "False")) {
        names = fields[1] == "True";
    } else if (fields.size() != 1) {
        return Problem("a map is notes joined by '-', optionally followed by ~True or ~False");
    }
    for (const std::string& note : SplitText(fields[0], "-")) {
        if (!IsKeyName(note)) {
            return Problem("unknown note '" + note +
                           "' in the map; choose from: " + ListChoices(KeyNames()));
        }
    }
    const std::string notes = fields[0];
    return {{}, false, [=](Fretboard& board, KeyOfRender&) { board.MapNotes(notes, names, true); }};
}

Drawing ChooseDrawing(const CommandLine& line, const Streams& io) {
    const std::vector<std::string>& words = line.words;
    const std::vector<std::string> kinds = {"chord", "scale", "map", "fingering", "pattern"};
    if (words.empty()) {
        return Problem("render needs what to draw: " + ListChoices(kinds));
    }
    const std::string& kind = words[0];
    const bool stars = line.Has("stars");
    if (kind == "map") {
        if (words.size() >= 2 && words[1] == "chord") {
            return MapOfChord(words, stars);
        }
        if (words.size() >= 2 && words[1] == "scale") {
            return MapOfScale(line, io, stars);
        }
        if (words.size() != 2) {
            return Problem("render map needs NOTES (C-E-G~True), chord KEY TYPE or scale KEY NAME");
        }
        return MapOfCode(words[1], stars);
    }
    if (kind == "fingering" || kind == "pattern") {
        if (words.size() != 2) {
            return Problem("render " + kind + " needs one code");
        }
        const std::string code = words[1];
        if (kind == "fingering") {
            return {{}, false, [=](Fretboard& board, KeyOfRender&) { board.WriteChord(code); }};
        }
        return {{}, false, [=](Fretboard& board, KeyOfRender&) { board.WriteScale(code); }};
    }
    if (kind == "scale") {
        return ScaleOf(line, io);
    }
    if (kind == "chord") {
        return ChordOf(line, io);
    }
    return Problem("unknown drawing '" + kind + "'; choose one of: " + ListChoices(kinds));
}

} // namespace

int RunRender(const CommandLine& line, const Streams& io) {
    const Drawing drawing = ChooseDrawing(line, io);
    if (drawing.reported) {
        return kExitUsage;
    }
    if (!drawing.error.empty()) {
        return UsageError(io, drawing.error);
    }
    const std::optional<std::string> png = line.Value("png");
    if (!png || png->empty()) {
        return UsageError(io, "render needs --png FILE");
    }
    int zoom = 1;
    if (!ReadNumberOption(line, io, "zoom", 1, 8, zoom)) {
        return kExitUsage;
    }

    const std::unique_ptr<QGuiApplication> application = MakeOffscreenApplication();
    ImageSurface surface(kNeckWidth, kNeckHeight, zoom);
    NeckLabels view = StoredNeckLabels();
    // The window's left-handed setting mirrors the picture too; the option asks for it anyway.
    view.leftHanded = view.leftHanded || line.Has("left-handed");
    Fretboard board(surface, view);
    KeyOfRender key;
    board.SetKeySource(&key);
    drawing.draw(board, key);

    QImage image = surface.Bitmap();
    // The file holds plain pixels; a viewer shows them one to one.
    image.setDevicePixelRatio(1.0);
    // The picture is made whole in memory and then replaces the file at once, so a full disk
    // leaves the old picture as it was.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        io.err << "fretlore-cli: could not draw the picture for " << *png << '\n';
        return kExitFailure;
    }
    io.out.flush();
    if (const std::error_code error =
            ReplaceFileAtomically(*png, std::string_view(bytes.constData(), bytes.size()))) {
        io.err << "fretlore-cli: could not write " << *png << ": " << error.message() << '\n';
        return kExitFailure;
    }
    return kExitOk;
}

} // namespace fretlore::cli
