#pragma once

#include "charts/ChartItem.h"
#include "midi/PlayRecording.h"

#include <string_view>
#include <vector>

// A chart as Play Charts plays it: its chords strummed and its scales run, in order, with the
// notes the fretboard sounds for each item. Note maps are shown but never played.
namespace fretlore::charts {

enum class PlayedAs { Nothing, Chord, Scale };

// A line holding "Scale:" anywhere runs as a scale; otherwise a caption holding "Chord:" strums
// as a chord; anything else (a note map) is not played.
PlayedAs PlayedAsOfLine(std::string_view line);

// One passage for every chord or scale item that sounds, in the chart's order.
std::vector<PlayPassage> PassagesOfChart(const std::vector<ChartItem>& items);

// Whether any item sounds: the search ends at the first that does, so asking costs little
// however long the chart.
bool AnyItemSounds(const std::vector<ChartItem>& items);

} // namespace fretlore::charts
