#pragma once

#include <functional>

class QPrintPreviewDialog;

// The print preview runs through here, so a test can look at the previewed pages in place of
// the person in front of it and no preview ever waits in a test run.
namespace fretlore {

using PrintPreviewRunner = std::function<int(QPrintPreviewDialog&)>;

// Shows the preview modally and returns its result: QDialog::exec() unless a runner is
// installed.
int RunPrintPreview(QPrintPreviewDialog& dialog);

// Installs a runner; an empty one restores QDialog::exec().
void InstallPrintPreviewRunner(PrintPreviewRunner runner);

} // namespace fretlore
