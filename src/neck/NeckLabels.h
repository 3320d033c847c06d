#pragma once

// How the fretboard is shown around its chords: the fret numbers down its side, the string
// numbers under it, and which hand it is drawn for. A new board shows both labels and is drawn
// for a right-handed player, string 6 on the left.
namespace fretlore {

struct NeckLabels {
    bool fretNumbers = true;
    bool stringNumbers = true;
    // The neck as a left-handed player sees it: string 6 on the right, every mark with its
    // string, the text still reading left to right.
    bool leftHanded = false;
};

// The switches as the guitarist last left them in the window.
NeckLabels StoredNeckLabels();

} // namespace fretlore
