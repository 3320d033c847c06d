#include "neck/Fretboard.h"

#include "common/CoreMessages.h"
#include "common/Prompter.h"
#include "common/Text.h"
#include "dictionary/FingeringCode.h"
#include "dictionary/PatternCode.h"
#include "neck/NeckGeometry.h"
#include "neck/Tablature.h"
#include "theory/NoteSpelling.h"
#include "theory/Notes.h"

#include <array>
#include <string_view>
#include <vector>

namespace fretlore {

namespace {
constexpr Rgb kDotGrey{200, 200, 200};

constexpr int kNutY = 200;
constexpr int kLastFretY = 5000;
constexpr int kFirstStringX = 300; // string 6
constexpr int kLastStringX = 1550; // string 1

struct Label {
    const char* text;
    int x;
    int y;
};
constexpr std::array<Label, 11> kFretLabels = {{{"1", 60, 300},
                                                {"3", 60, 700},
                                                {"5", 60, 1100},
                                                {"7", 60, 1500},
                                                {"9", 60, 1900},
                                                {"12", 20, 2500},
                                                {"15", 20, 3100},
                                                {"17", 20, 3500},
                                                {"19", 20, 3900},
                                                {"21", 20, 4300},
                                                {"23", 20, 4700}}};
// A fret label's digits, for standing the labels to the right of a left-handed neck as far from
// its edge as they stand to the left of a right-handed one.
constexpr int kFretLabelDigitWidth = 95;
// String 6 first, left to right on a right-handed neck.
constexpr std::array<Label, 6> kStringLabels = {{{"6", 270, 5170},
                                                 {"5", 520, 5170},
                                                 {"4", 760, 5170},
                                                 {"3", 1010, 5170},
                                                 {"2", 1260, 5170},
                                                 {"1", 1500, 5170}}};

constexpr std::array<int, 10> kDotYs = {330, 700, 1100, 1500, 1900, 3120, 3500, 3900, 4300, 4700};
constexpr int kDotX = 930;
constexpr int kOctaveDotY = 2500;
constexpr std::array<int, 2> kOctaveDotXs = {680, 1180};

// Note-name row under the neck, string 6 first (left to right on a right-handed neck).
constexpr int kNameRowY = 5010;
constexpr std::array<int, 6> kSingleNameX = {270, 510, 750, 990, 1260, 1500};
constexpr std::array<int, 6> kPairNameX = {200, 450, 690, 940, 1200, 1420};

// Where a barre starts when it begins on a string, and ends when it stops on one (strings 1..6).
constexpr std::array<int, 6> kBarreStartX = {0, 1390, 1140, 870, 630, 390};
constexpr std::array<int, 6> kBarreEndX = {1460, 1230, 990, 730, 460, 0};

int BarreX(const std::array<int, 6>& table, int stringNumber) {
    if (stringNumber < 1 || stringNumber > 6) {
        return 0;
    }
    return table[static_cast<std::size_t>(stringNumber - 1)];
}

// The place in a left-to-right row (string 6's place first on a right-handed neck) where the
// label or name of the k-th string from string 6 stands.
std::size_t RowPlace(std::size_t k, bool leftHanded) {
    return leftHanded ? 5 - k : k;
}

const std::string kNoteMapCaption = "Note Map";
const std::string kOctaveMessage =
    CORE_TRANSLATE_NOOP("CoreMessage", "You can not use the 2nd ocatve.");

bool NameMatches(const std::string& noteNames, const std::string& root) {
    if (noteNames.empty()) {
        return false;
    }
    for (const std::string& name : SplitText(noteNames, ",")) {
        if (name == root) {
            return true;
        }
    }
    return false;
}
// The root suffix of a chord or scale code: the root to colour and, after a second "$", the
// notes of the chord or scale as they are spelled on show ("C$C-Eb-G-Bb").
struct RootSuffix {
    std::string root;
    std::vector<std::string> notes;
};

RootSuffix ReadRootSuffix(std::string_view suffix) {
    RootSuffix read;
    const std::size_t dollar = suffix.find('$');
    read.root = Trimmed(suffix.substr(0, dollar));
    if (dollar != std::string_view::npos) {
        read.notes = SplitText(suffix.substr(dollar + 1), "-");
    }
    return read;
}

// The spelled name of the chord's note that a MIDI note sounds; empty when none does.
std::string SpelledNameOf(int midiNote, const std::vector<std::string>& notes) {
    for (const std::string& note : notes) {
        if (PitchClassOfName(note) == PitchClassOf(midiNote)) {
            return note;
        }
    }
    return {};
}
} // namespace

Fretboard::Fretboard(Surface& surface, NeckLabels labels)
    : surface_(surface), fretNumbers_(labels.fretNumbers), stringNumbers_(labels.stringNumbers),
      leftHanded_(labels.leftHanded) {
    clickedFrets_.fill(kNoClickedFret);
}

void Fretboard::SetLeftHanded(bool leftHanded) {
    if (leftHanded == leftHanded_) {
        return;
    }
    leftHanded_ = leftHanded;
    if (!redraw_) {
        return; // nothing drawn yet: the next drawing is turned
    }
    // The same chord, scale or map is drawn again, so nobody listening has anything new to show.
    FretboardListener* const listener = listener_;
    listener_ = nullptr;
    const std::function<void()> drawing = redraw_;
    font_ = redrawFont_;
    colour_ = redrawColour_;
    drawing();
    listener_ = listener;
}

void Fretboard::Remember(std::function<void()> drawing) {
    redraw_ = std::move(drawing);
    redrawFont_ = font_;
    redrawColour_ = colour_;
}

void Fretboard::SetFretNumbers(bool shown) {
    fretNumbers_ = shown;
    if (shown) {
        PrintFretNumbers();
    } else {
        HideFretNumbers();
    }
}

void Fretboard::SetStringNumbers(bool shown) {
    stringNumbers_ = shown;
    if (shown) {
        PrintStringNumbers();
    } else {
        HideStringNumbers();
    }
}

std::string Fretboard::ScaleTab() const {
    return fretlore::ScaleTab(scaleCode_);
}

std::string Fretboard::ChordTab() const {
    return fretlore::ChordTab(chordCode_);
}

int Fretboard::ClickedFret(int stringNumber) const {
    if (stringNumber < 1 || stringNumber > 6) {
        return kNoClickedFret;
    }
    return clickedFrets_[static_cast<std::size_t>(stringNumber - 1)];
}

void Fretboard::Print(int left, int top, const std::string& text) {
    surface_.Text(left, top, text, font_, colour_);
}

int Fretboard::AcrossX(int x) const {
    return leftHanded_ ? MirroredX(x) : x;
}

int Fretboard::StringLineX(int stringNumber) const {
    return StringX(StringInPlaceOf(stringNumber, leftHanded_));
}

void Fretboard::AcrossLine(int from, int to, int y, Rgb colour) {
    if (leftHanded_) {
        // Still drawn left to right, from the mirror of its right end.
        surface_.Line(MirroredX(to), y, MirroredX(from), y, colour);
    } else {
        surface_.Line(from, y, to, y, colour);
    }
}

void Fretboard::DownLine(int x, int top, int bottom, Rgb colour) {
    surface_.Line(AcrossX(x), top, AcrossX(x), bottom, colour);
}

std::string Fretboard::KeyText() const {
    return keySource_ != nullptr ? keySource_->sCurrentKey() : std::string();
}

void Fretboard::DrawGrid() {
    surface_.Erase(colours_.window);
    colour_ = kBlack;
    for (int string = 1; string <= 6; ++string) {
        DownLine(StringX(string), kNutY, kLastFretY, colour_);
    }
    AcrossLine(kFirstStringX, kLastStringX, 180, colour_);
    AcrossLine(kFirstStringX + 20, kLastStringX, 190, colour_);
    AcrossLine(kFirstStringX + 20, kLastStringX, 200, colour_);
    for (int y = 400; y <= kLastFretY; y += 200) {
        AcrossLine(kFirstStringX, kLastStringX, y, colour_);
    }
    for (const int radius : {32, 16}) {
        for (const int y : kDotYs) {
            surface_.Circle(AcrossX(kDotX), y, radius, kDotGrey);
        }
        for (const int x : kOctaveDotXs) {
            surface_.Circle(AcrossX(x), kOctaveDotY, radius, kDotGrey);
        }
    }
    if (fretNumbers_) {
        PrintFretNumbers();
    }
    if (stringNumbers_) {
        PrintStringNumbers();
    }
}

namespace {

// The fret labels where they stand: beside a left-handed neck they stand on its right, each as
// far from the edge as on the left of a right-handed one.
std::array<Label, kFretLabels.size()> FretLabelsAsPrinted(bool leftHanded) {
    std::array<Label, kFretLabels.size()> printed = kFretLabels;
    if (leftHanded) {
        for (Label& label : printed) {
            const int width =
                kFretLabelDigitWidth * static_cast<int>(std::string_view(label.text).size());
            label.x = MirroredX(label.x) - width;
        }
    }
    return printed;
}

// The string labels where they stand: a left-handed neck reads 1 to 6 from the left.
std::array<Label, kStringLabels.size()> StringLabelsAsPrinted(bool leftHanded) {
    std::array<Label, kStringLabels.size()> printed = kStringLabels;
    for (std::size_t k = 0; k < kStringLabels.size(); ++k) {
        printed[k].x = kStringLabels[RowPlace(k, leftHanded)].x;
    }
    return printed;
}

// Hiding takes the labels back out of the picture rather than painting over them, so no edge
// of a wide label or of a label's cell is left behind and the marks beside them stay whole.
template <std::size_t N> bool IsLabel(const DrawOp& op, const std::array<Label, N>& labels) {
    if (op.kind != DrawOp::Kind::Text) {
        return false;
    }
    for (const Label& label : labels) {
        if (op.x1 == label.x && op.y1 == label.y && op.text == label.text) {
            return true;
        }
    }
    return false;
}

} // namespace

void Fretboard::PrintFretNumbers() {
    font_.bold = false;
    colour_ = kBlack;
    for (const Label& label : FretLabelsAsPrinted(leftHanded_)) {
        Print(label.x, label.y, label.text);
    }
}

void Fretboard::PrintStringNumbers() {
    // Leaves the pen bold and blue; every later step sets the pen it needs.
    font_.bold = true;
    colour_ = kBlue;
    for (const Label& label : StringLabelsAsPrinted(leftHanded_)) {
        Print(label.x, label.y, label.text);
    }
}

void Fretboard::HideFretNumbers() {
    surface_.Withdraw([labels = FretLabelsAsPrinted(leftHanded_)](const DrawOp& op) {
        return IsLabel(op, labels);
    });
}

void Fretboard::HideStringNumbers() {
    surface_.Withdraw([labels = StringLabelsAsPrinted(leftHanded_)](const DrawOp& op) {
        return IsLabel(op, labels);
    });
}

void Fretboard::Clear() {
    midiCode_.clear();
    chordCode_.clear();
    scaleCode_.clear();
    Remember([this] { DrawGrid(); });
    DrawGrid();
    if (listener_ != nullptr) {
        listener_->Cleared();
    }
}

void Fretboard::InitDraw() {
    clickedFrets_.fill(kNoClickedFret);
    WriteChord("0,6,0,6,0,6,0,6,0,6,0,6", false);
}

std::string Fretboard::WriteNote(int stringNumber, int fret, int finger, const std::string& root) {
    const int x = StringLineX(stringNumber);
    const int top = CellTop(fret).value_or(0);
    const std::optional<int> openNote = OpenStringNote(stringNumber);
    const bool onNeck = openNote.has_value() && CellTop(fret).has_value();
    const int midi = openNote.value_or(0) + fret;
    const std::string names = onNeck ? NoteNamesOf(midi) : std::string();
    // A place off the neck is still marked where the tables put it, but it is no note to play.
    std::string result = onNeck ? std::to_string(midi) : std::string();

    // Cut the string inside the fret so the mark stands in a gap.
    colour_ = kWhite;
    surface_.Line(x, top + 20, x, top + 190, colour_);

    if (finger != 10) {
        font_.bold = true;
        currentRoot_ = root.empty() ? KeyText() : root;
        colour_ = NameMatches(names, currentRoot_) ? kRed : kBlack;
        if (finger == kFingerMuted) {
            result = "-1";
            colour_ = kBlack;
            Print(x - 80, top, " x");
        } else if (finger != kFingerBarre) {
            std::string mark = " ";
            mark += std::to_string(finger);
            Print(x - 80, top, mark);
        }
        colour_ = kBlack;
        return result;
    }

    font_.bold = starMarks_;
    const std::string& boardRoot = currentRoot_.empty() ? KeyText() : currentRoot_;
    colour_ = boardRoot == root ? kRed : kBlack;
    if (starMarks_) {
        font_.points = 12;
        Print(x - 60, top, "*");
    } else {
        Print(x - 40, top + 10, root);
    }
    font_.points = 8;
    return result;
}

void Fretboard::WriteChord(const std::string& chordCode, bool generating) {
    Remember([this, chordCode] { WriteChord(chordCode); });
    const FingeringCode code = ReadFingeringCode(chordCode);
    const auto [body, suffix] = SplitRootSuffix(chordCode);
    chordCode_ = std::string(body);
    const RootSuffix spelled = ReadRootSuffix(suffix);
    const std::string rootText = code.hasRoot ? spelled.root : KeyText();
    const std::string colouredRoot = code.hasRoot ? spelled.root : std::string();

    DrawGrid();
    midiCode_.clear();
    mapCode_.clear();
    isMap_ = false;

    std::vector<std::string> sounding;
    std::vector<std::string> names(6);
    for (int string = 6; string >= 1; --string) {
        const StringFingering& pair = code.String(string);
        if (!pair.read) {
            continue; // a pair that cannot be read draws nothing and does not sound
        }
        const std::string result = WriteNote(string, pair.fret, pair.finger, colouredRoot);
        if (result != "-1" && !result.empty()) {
            const int midi = ValOf(result);
            const std::string spelledName = SpelledNameOf(midi, spelled.notes);
            names[static_cast<std::size_t>(6 - string)] =
                spelledName.empty() ? NoteNamesOf(midi) : spelledName;
            sounding.push_back(result);
        }
    }
    midiCode_ = JoinText(sounding, "~");

    for (const Barre& barre : code.barres) {
        DrawBarre(barre.fret, barre.fromString, barre.toString);
    }

    PrintNotes(JoinText(names, "|") + (rootText.find('b') != std::string::npos ? "|1" : "|0"));

    if (listener_ != nullptr) {
        listener_->OnChord();
        if (generating) {
            listener_->GenerateChord(midiCode_);
        }
    }
}

void Fretboard::DrawBarre(int fret, int firstString, int lastString) {
    // A barre beyond the neck's frets (only a damaged chart holds one) has nowhere to lie.
    if (!CellTop(fret)) {
        return;
    }
    const int y = fret * 200 + 80;
    const int from = BarreX(kBarreStartX, firstString);
    const int to = BarreX(kBarreEndX, lastString);
    // Barres in the frets whose cells sit tighter (3, 6, 9, 12, 15) are a line thinner.
    const bool thin = y == 680 || y == 1280 || y == 1880 || y == 2480 || y == 3080;
    if (!thin) {
        AcrossLine(from, to, y, colour_);
    }
    AcrossLine(from, to, y + 10, colour_);
    AcrossLine(from, to, y + 20, colour_);
}

void Fretboard::PrintNotes(const std::string& noteNames) {
    font_.bold = false;
    colour_ = kBlack;
    const std::vector<std::string> fields = SplitText(noteNames, "|");
    const std::size_t pick = fields.size() > 6 && ValOf(fields[6]) == 1 ? 1 : 0;
    for (std::size_t k = 0; k < 6 && k < fields.size(); ++k) {
        const std::string& field = fields[k];
        if (field.empty()) {
            continue;
        }
        std::string name = field;
        // A name stands under its string, wherever the neck is turned.
        const std::size_t place = RowPlace(k, leftHanded_);
        int x = kSingleNameX[place];
        if (field.find(',') != std::string::npos) {
            const std::vector<std::string> pair = SplitText(field, ",");
            name = pair[std::min(pick, pair.size() - 1)];
            x = kPairNameX[place];
        }
        colour_ = name == currentRoot_ ? kRed : kBlack;
        Print(x, kNameRowY, name);
    }
}

void Fretboard::WriteScale(const std::string& scaleCode) {
    Remember([this, scaleCode] { WriteScale(scaleCode); });
    DrawGrid();
    midiCode_.clear();
    mapCode_.clear();
    isMap_ = false;

    const auto [body, root] = SplitRootSuffix(scaleCode);
    scaleCode_ = std::string(body);
    const std::string rootName = ReadRootSuffix(root).root;

    std::vector<std::string> sounding;
    for (const std::string& entry : SplitText(scaleCode_, "|")) {
        ScaleNote note;
        if (!ReadScaleNote(entry, note)) {
            // The notes before an unreadable entry stay drawn and playable; the scale is not
            // announced, as it is incomplete.
            midiCode_ = JoinText(sounding, "~");
            return;
        }
        const std::string result = WriteNote(note.string, note.fret, note.finger, rootName);
        if (!result.empty()) {
            sounding.push_back(result);
        }
    }
    midiCode_ = JoinText(sounding, "~");
    if (listener_ != nullptr) {
        listener_->OnScale();
    }
}

void Fretboard::PrintNoChord(const std::string& firstLine, const std::string& secondLine) {
    Remember([this, firstLine, secondLine] { PrintNoChord(firstLine, secondLine); });
    DrawGrid();
    midiCode_.clear();
    currentRoot_.clear();

    // Clear a band of the grid in the middle of the neck for the two lines of text.
    font_.bold = true;
    colour_ = kWhite;
    for (const int y : {2000, 2200, 2400}) {
        AcrossLine(kFirstStringX, kLastStringX, y, colour_);
    }
    for (int string = 1; string <= 6; ++string) {
        DownLine(StringX(string), 2000, 2400, colour_);
    }

    colour_ = kRed;
    Print(400, 2000, firstLine);
    // The second line is placed by its length so the known texts stand centred.
    switch (secondLine.size()) {
    case 11:
        Print(430, 2200, secondLine);
        break;
    case 20:
        Print(40, 2200, secondLine);
        break;
    case 22:
        Print(270, 2200, secondLine.substr(0, secondLine.size() - 7));
        break;
    case 15:
        Print(250, 2200, secondLine);
        break;
    default:
        Print(300, 2200, secondLine);
        break;
    }

    colour_ = kBlack;
    midiCode_.clear();
    isMap_ = false;
    chordCode_ = std::string(kNotAvailable);
    if (listener_ != nullptr) {
        listener_->NoChord();
        listener_->Cleared();
    }
}

void Fretboard::MapNotes(const std::string& mapNotes, bool withNames, bool asChart) {
    if (mapNotes.empty()) {
        return;
    }
    // The map's root may be the last chord's, which the map itself forgets.
    Remember([this, mapNotes, withNames, asChart, rootBefore = currentRoot_] {
        currentRoot_ = rootBefore;
        MapNotes(mapNotes, withNames, asChart);
    });
    const bool savedStars = starMarks_;
    mapCode_ = mapNotes + (withNames ? "~True" : "~False");
    isMap_ = true;

    DrawGrid();
    const std::vector<std::string> notes = SplitText(mapNotes, "-");

    std::string savedRoot;
    if (asChart) {
        savedRoot = currentRoot_;
        currentRoot_ = notes.front();
        starMarks_ = !withNames;
    } else if (!withNames) {
        starMarks_ = !starMarks_;
    }

    // Spelled names such as "Bbb" or "E#" are placed by the pitch they sound. A pitch named
    // again later would only be drawn over, so each is drawn once, under the last name it was
    // given: a map of thousands of notes draws no more than the twelve pitches of the neck.
    std::vector<int> pitchClasses(notes.size(), -1);
    std::array<std::size_t, 12> lastNamed{};
    lastNamed.fill(notes.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        pitchClasses[i] = PitchClassOfName(notes[i]);
        if (pitchClasses[i] >= 0) {
            lastNamed[static_cast<std::size_t>(pitchClasses[i])] = i;
        }
    }
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const int pitchClass = pitchClasses[i];
        if (pitchClass < 0 || lastNamed[static_cast<std::size_t>(pitchClass)] != i) {
            continue;
        }
        const std::string& note = notes[i];
        for (int string = 1; string <= 6; ++string) {
            const int open = OpenStringNote(string).value_or(0);
            for (int fret = 0; fret <= kHighestFret; ++fret) {
                if ((open + fret) % 12 == pitchClass) {
                    WriteNote(string, fret, 10, note);
                }
            }
        }
    }

    currentRoot_ = asChart ? savedRoot : std::string();
    starMarks_ = savedStars;

    const bool wasBold = font_.bold;
    font_.bold = true;
    colour_ = colours_.workspace;
    Print(520, 5000, kNoteMapCaption);
    font_.bold = wasBold;

    if (listener_ != nullptr) {
        listener_->OnMap();
    }
}

void Fretboard::DrawChord(int stringNumber, int fret) {
    if (stringNumber < 1 || stringNumber > 6) {
        return;
    }
    int& clicked = clickedFrets_[static_cast<std::size_t>(stringNumber - 1)];
    clicked = clicked == 0 ? kNoClickedFret : fret;

    std::vector<std::string> fields;
    for (int string = 6; string >= 1; --string) {
        const int clickedFret = ClickedFret(string);
        fields.push_back(std::to_string(clickedFret));
        fields.push_back(clickedFret == kNoClickedFret ? "6" : "0");
    }
    WriteChord(JoinText(fields, ","), false);
    if (listener_ != nullptr) {
        listener_->GenerateChord(midiCode_);
    }
}

void Fretboard::ReleaseOver(float x, float y) {
    const ReleasePlace place = PlaceOfRelease(x, y, leftHanded_);
    if (place.kind == ReleasePlace::Kind::SecondOctave) {
        ActivePrompter().Message(kOctaveMessage, kMessageTitle, MessageIcon::Warning,
                                 MessageButtons::Ok);
        return;
    }
    if (place.kind == ReleasePlace::Kind::Fret) {
        DrawChord(place.string, place.fret);
    }
}

} // namespace fretlore
