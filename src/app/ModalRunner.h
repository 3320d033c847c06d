#pragma once

#include <functional>

class QDialog;

// Every modal window of the program (tips, about box) is run through here, so a test can take
// the place of the person in front of it and nothing modal ever waits in a test run.
namespace fretlore {

using ModalRunner = std::function<int(QDialog&)>;

// Runs the dialog modally and returns its result: QDialog::exec() unless a runner is installed.
int RunModal(QDialog& dialog);

// Installs a runner; an empty one restores QDialog::exec().
void InstallModalRunner(ModalRunner runner);

} // namespace fretlore
