#pragma once

#include <QWidget>

namespace fretlore {

// Four small buttons beside the fretboard: add to chart, map notes, fret and string labels.
class ctlButtons : public QWidget {
    Q_OBJECT
public:
    enum Index { kAdd = 0, kNoteMap = 1, kFretNumbers = 2, kStringNumbers = 3 };

    explicit ctlButtons(QWidget* parent = nullptr);

signals:
    void Click(int Index);
    void MouseUp();
};

} // namespace fretlore
