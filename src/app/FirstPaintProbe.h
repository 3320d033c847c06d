#pragma once

class QWidget;

namespace fretlore {

// For measuring start-up: when FRETLORE_FIRST_PAINT_PROBE is set, the first time `window` has
// been painted the program writes "first-paint <wall clock ns> <resident KiB> <cpu us>" to standard
// error and the processor time used in microseconds, and ends. Without the variable it does
// nothing.
void InstallFirstPaintProbe(QWidget* window);

} // namespace fretlore
