#pragma once

#include <QWidget>

namespace fretlore {

// The main window. For now the frame alone: it opens at its designed size and closes cleanly.
class FrmMain : public QWidget {
    Q_OBJECT
public:
    explicit FrmMain(QWidget* parent = nullptr);
};

} // namespace fretlore
