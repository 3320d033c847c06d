#pragma once

#include "neck/NeckLabels.h"
#include "neck/Surface.h"

#include <array>
#include <functional>
#include <string>

// The fretboard: the upright neck with its grid, and everything drawn on it (chords, scale
// positions, note maps, the no-chord message), the MIDI notes of what is drawn, the frets the
// player clicked and the tablature texts. It draws through a Surface and knows no toolkit, so
// the window's board, the chart sheet's hidden board and the command line share it.
namespace fretlore {

// The main window's current key, the default root of a code that names none.
class CurrentKeySource {
public:
    virtual ~CurrentKeySource() = default;
    virtual std::string sCurrentKey() const = 0;
};

// Events of the board, raised in place after its state is consistent. A handler may call back
// into the board.
class FretboardListener {
public:
    virtual ~FretboardListener() = default;
    virtual void OnChord() {}
    virtual void OnScale() {}
    virtual void OnMap() {}
    virtual void Cleared() {}
    virtual void NoChord() {}
    virtual void GenerateChord(const std::string& midiCode) { static_cast<void>(midiCode); }
};

// The colours the board takes from the desktop.
struct BoardColours {
    Rgb window = kWhite;             // the board's background
    Rgb workspace = {128, 128, 128}; // the "Note Map" caption
};

inline constexpr int kNoClickedFret = 25;

class Fretboard {
public:
    // Shows the labels `labels` switches on once something is drawn; draws nothing until asked.
    explicit Fretboard(Surface& surface, NeckLabels labels = {});
    // A board keeps a way to draw its picture again that points at itself: it is never copied.
    Fretboard(const Fretboard&) = delete;
    Fretboard& operator=(const Fretboard&) = delete;

    void SetListener(FretboardListener* listener) { listener_ = listener; }
    void SetKeySource(const CurrentKeySource* keySource) { keySource_ = keySource; }
    void SetColours(const BoardColours& colours) { colours_ = colours; }

    bool IsMap() const { return isMap_; }
    const std::string& MapCode() const { return mapCode_; }
    bool FretNumbers() const { return fretNumbers_; }
    // Draws or paints over the fret labels at once; what is drawn stays.
    void SetFretNumbers(bool shown);
    bool StringNumbers() const { return stringNumbers_; }
    void SetStringNumbers(bool shown);
    bool LeftHanded() const { return leftHanded_; }
    // Turns the neck for the other hand and draws what it shows again, raising no events: the
    // chord, scale or map itself is unchanged.
    void SetLeftHanded(bool leftHanded);
    const std::string& MIDICode() const { return midiCode_; }
    const std::string& ScaleCode() const { return scaleCode_; }
    // Only stores the code; nothing is drawn.
    void SetScaleCode(const std::string& code) { scaleCode_ = code; }
    const std::string& ChordCode() const { return chordCode_; }
    const Picture& Image() const { return surface_.Image(); }
    std::string ScaleTab() const;
    std::string ChordTab() const;
    const std::string& CurrentRoot() const { return currentRoot_; }
    bool StarMarks() const { return starMarks_; }
    // The clicked fret of a string 1 to 6 (0 open, 25 none); 25 for any other string number.
    int ClickedFret(int stringNumber) const;

    // The empty grid; forgets the chord, scale and MIDI notes but not the last note map.
    void Clear();
    // Starts the chord generator: every string muted, nothing clicked.
    void InitDraw();
    void PrintNoChord(const std::string& firstLine = "Not Available",
                      const std::string& secondLine = "In This Position");
    // Marks every place of the listed notes ("C-E-G", root first) on frets 0 to 24: by name when
    // `withNames`, by stars otherwise. `asChart` colours the first note as root, as a chart does.
    void MapNotes(const std::string& mapNotes, bool withNames, bool asChart = false);
    // Toggles one clicked string and redraws the clicked chord.
    void DrawChord(int stringNumber, int fret);
    // A mouse release at (x, y) twips while the chord generator is on: a fret click, the
    // second-octave message, or nothing.
    void ReleaseOver(float x, float y);
    // Draws a fingering code, optionally followed by "$" and the root to colour, and optionally
    // after that by "$" and the chord's notes as spelled on show ("C$C-Eb-G-Bb"), which name the
    // notes under the strings. While the chord generator is `generating`, the chord's notes are
    // reported to it too.
    void WriteChord(const std::string& chordCode, bool generating = false);
    // Draws a pattern code, optionally followed by "$" and the root to colour (and "$" and the
    // scale's spelled notes, as for a chord).
    void WriteScale(const std::string& scaleCode);
    // Draws one mark and returns its MIDI note as text: "-1" for a muted string, empty for a
    // place off the neck. A fingered mark is red when it sounds `root`; a note-map mark (finger
    // 10) shows the note name `root` and is red when that is the board's root.
    std::string WriteNote(int stringNumber, int fret, int finger, const std::string& root);
    // The note-name row under the neck: six names from string 6, then "1" for flat names.
    void PrintNotes(const std::string& noteNames);

private:
    void DrawGrid();
    void PrintFretNumbers();
    void PrintStringNumbers();
    void HideFretNumbers();
    void HideStringNumbers();
    void DrawBarre(int fret, int firstString, int lastString);
    void Print(int left, int top, const std::string& text);
    // Lines given as on a right-handed neck, drawn for the hand the neck is turned to.
    void AcrossLine(int from, int to, int y, Rgb colour);
    void DownLine(int x, int top, int bottom, Rgb colour);
    int AcrossX(int x) const;
    // Where string 1 to 6 stands on the neck as it is turned now.
    int StringLineX(int stringNumber) const;
    // Keeps how to draw the picture now shown, with the pen it starts from, for a turn of the
    // neck to draw it again.
    void Remember(std::function<void()> drawing);
    std::string KeyText() const;

    Surface& surface_;
    FretboardListener* listener_ = nullptr;
    const CurrentKeySource* keySource_ = nullptr;
    BoardColours colours_;

    // The pen as the drawing steps leave it for one another.
    FontSpec font_;
    Rgb colour_ = kBlack;

    bool fretNumbers_ = true;
    bool stringNumbers_ = true;
    bool leftHanded_ = false;
    std::function<void()> redraw_;
    FontSpec redrawFont_;
    Rgb redrawColour_ = kBlack;
    std::string chordCode_;
    std::string scaleCode_;
    std::string midiCode_;
    bool isMap_ = false;
    std::string mapCode_;
    std::string currentRoot_;
    std::array<int, 6> clickedFrets_{}; // string 1 first
    bool starMarks_ = false;
};

} // namespace fretlore
