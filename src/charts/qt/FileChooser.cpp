/*
 * Keeps a global pointer to the file chooser in use, pointing by default at a chooser built on
 * QFileDialog's static dialogs; InstallFileChooser replaces it, and nullptr restores the default.
 */
#include "charts/qt/FileChooser.h"

#include <QFileDialog>

namespace fretlore {

namespace {

class DialogFileChooser final : public FileChooser {
public:
    QStringList FilesToOpen(QWidget* parent, const QString& title, const QString& filter) override {
        // An empty directory leaves the starting folder to QFileDialog.
        return QFileDialog::getOpenFileNames(parent, title, QString(), filter);
    }
    QString FileToSave(QWidget* parent, const QString& title, const QString& proposed,
                       const QString& filter) override {
        return QFileDialog::getSaveFileName(parent, title, proposed, filter);
    }
};

DialogFileChooser dialogChooser;
// An installed chooser is not owned, so it must outlive its installation.
FileChooser* activeChooser = &dialogChooser;

} // namespace

FileChooser& ActiveFileChooser() {
    return *activeChooser;
}

void InstallFileChooser(FileChooser* chooser) {
    activeChooser = chooser != nullptr ? chooser : &dialogChooser;
}

} // namespace fretlore
