#pragma once

// Which labels the fretboard draws beside the neck: the fret numbers down its side and the
// string numbers under it. A new board shows both.
namespace fretlore {

struct NeckLabels {
    bool fretNumbers = true;
    bool stringNumbers = true;
};

// The switches as the guitarist last left them in the window.
NeckLabels StoredNeckLabels();

} // namespace fretlore
