/*
 * Runs modal dialogs through one installable function kept in a function-local static, falling
 * back to QDialog::exec() when it is empty.
 */
#include "app/ModalRunner.h"

#include <QDialog>

namespace fretlore {

namespace {
ModalRunner& Installed() {
    static ModalRunner runner;
    return runner;
}
} // namespace

int RunModal(QDialog& dialog) {
    if (Installed()) {
        return Installed()(dialog);
    }
    return dialog.exec();
}

void InstallModalRunner(ModalRunner runner) {
    Installed() = std::move(runner);
}

} // namespace fretlore
