#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace fretlore {

// Every file dialog of the charts (opening chart files, exporting a chart or its sheet) goes
// through the active chooser, so tests choose the files and no dialog waits for a person.
class FileChooser {
public:
    virtual ~FileChooser() = default;

    // The files picked to open; empty when the dialog was cancelled.
    virtual QStringList FilesToOpen(QWidget* parent, const QString& title,
                                    const QString& filter) = 0;
    // The file to write; empty when the dialog was cancelled.
    virtual QString FileToSave(QWidget* parent, const QString& title, const QString& proposed,
                               const QString& filter) = 0;
};

// The chooser in use: the desktop's file dialogs unless another is installed.
FileChooser& ActiveFileChooser();

// Installs a chooser (not owned); nullptr restores the desktop's dialogs.
void InstallFileChooser(FileChooser* chooser);

} // namespace fretlore
