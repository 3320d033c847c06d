#include <iostream>

// The floor that bench/cli/measure-cli-startup.sh compares `fretlore-cli chord C Major` with: a
// C++ program that links the standard library and prints a few lines.
int main() {
    std::cout << "Chord: C Major\nFormula: 1-3-5\nNotes: C-E-G\n";
    return 0;
}
