/*
 * Moves and removes a chart's items by position. Holds checks each position against the item
 * count, so a position outside the chart changes nothing.
 */
#include "charts/ChartEdits.h"

#include <utility>

namespace fretlore::charts {

namespace {
bool Holds(const ChartContents& chart, int position) {
    return position >= 0 && static_cast<std::size_t>(position) < chart.items.size();
}
} // namespace

std::optional<int> MoveItem(ChartContents& chart, int position, bool up) {
    // Up from position 0 gives target -1, which Holds turns away.
    const int target = up ? position - 1 : position + 1;
    if (!Holds(chart, position) || !Holds(chart, target)) {
        return std::nullopt;
    }
    std::swap(chart.items[static_cast<std::size_t>(position)],
              chart.items[static_cast<std::size_t>(target)]);
    return target;
}

int RemoveItem(ChartContents& chart, int position) {
    if (!Holds(chart, position)) {
        return position;
    }
    chart.items.erase(chart.items.begin() + position);
    const int count = static_cast<int>(chart.items.size());
    // Removing position 2 of three items leaves two and returns 1. Removing the only item returns
    // -1.
    return position < count ? position : count - 1;
}

} // namespace fretlore::charts
