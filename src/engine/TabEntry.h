#pragma once

#include <array>
#include <string>

// The tablature entry dialog's six boxes, turned into a chord fingering code.
namespace fretlore {

// Box 0 is the top row, string 1 (high e); box 5 is string 6 (low E).
using TabEntryBoxes = std::array<std::string, 6>;

// A box that holds a fret number, dashes aside ("3", "-12-"), gives that fret with no finger
// ("3,0"); an empty box, "x", dashes alone ("--") or anything that is no fret number ("3;",
// "1,2") mutes its string ("0,6"). The pairs run from string 6 to string
// 1, so the open C chord typed as x 3 2 0 1 0 gives "0,6,3,0,2,0,0,0,1,0,0,0".
std::string ChordCodeOfTabEntry(const TabEntryBoxes& boxes);

} // namespace fretlore
