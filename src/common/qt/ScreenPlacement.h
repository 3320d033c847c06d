#pragma once

class QWidget;

namespace fretlore {

// Puts a window in the middle of the primary screen's free area, where every window of the
// program first opens; nothing happens without a screen.
void CentreOnPrimaryScreen(QWidget& window);

} // namespace fretlore
