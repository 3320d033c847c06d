/*
 * Holds one function-local runner; RunPrintPreview calls it when one is installed, and otherwise
 * uses the dialog's own exec().
 */
#include "charts/qt/PrintPreview.h"

#include <QPrintPreviewDialog>

namespace fretlore {

namespace {
PrintPreviewRunner& Runner() {
    static PrintPreviewRunner runner;
    return runner;
}
} // namespace

int RunPrintPreview(QPrintPreviewDialog& dialog) {
    return Runner() ? Runner()(dialog) : dialog.exec();
}

void InstallPrintPreviewRunner(PrintPreviewRunner runner) {
    Runner() = std::move(runner);
}

} // namespace fretlore
