#pragma once

#include "engine/clsCalculator.h"

namespace fretlore {

// What the main window is for at the moment: one of the calculator's modes, named.
enum class WindowMode {
    ChordDictionary = kChordMode,
    ScaleDictionary = kScaleMode,
    ChartPlay = kChartPlayMode,
    ChordGenerator = kChordGeneratorMode,
    ChartManager = kChartManagerMode,
};

inline WindowMode WindowModeOf(int calculatorMode) {
    return static_cast<WindowMode>(calculatorMode);
}

inline int CalculatorModeOf(WindowMode mode) {
    return static_cast<int>(mode);
}

} // namespace fretlore
