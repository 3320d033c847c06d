#pragma once

#include "charts/ChartFile.h"

#include <optional>

// Rearranging a chart's items in the chart manager. Each edit is followed by a rewrite of the
// chart file, so the file always lists the items as the user sees them.
namespace fretlore::charts {

// Swaps the item at `position` with the one above (up) or below it. Returns where the moved
// item now is, or nothing when there is nowhere to move (up on the first, down on the last).
std::optional<int> MoveItem(ChartContents& chart, int position, bool up);

// Removes the item at `position` and returns the position to select next: the item that took
// its place, the new last item when it was last, or -1 when the chart is now empty. An
// unknown position removes nothing and returns it unchanged.
int RemoveItem(ChartContents& chart, int position);

} // namespace fretlore::charts
