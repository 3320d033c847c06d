#pragma once

#include <string>
#include <vector>

namespace fretlore {

// The six tips shown when the program folder has no "tips.txt".
const std::vector<std::string>& BuiltInTips();

// The tips of a file, one a line, trimmed, blank lines skipped. Only a missing file falls back
// to the built-in tips; one that cannot be read, is no regular file or is over a megabyte
// gives none.
std::vector<std::string> GatherTips(const std::string& tipFile);

// Tip number (from 1) for a random r in [0, 1): every tip equally likely.
int PickTip(int tipCount, double r);

// The tip after `current`, wrapping to the first.
int NextTip(int current, int tipCount);

} // namespace fretlore
