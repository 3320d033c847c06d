#pragma once

#include <QWidget>

namespace fretlore {

// Four buttons in a row under the fretboard, each with its picture: add to chart, map notes,
// fret and string labels.
class ctlButtons : public QWidget {
    Q_OBJECT
public:
    enum Index { kAdd = 0, kNoteMap = 1, kFretNumbers = 2, kStringNumbers = 3 };
    static constexpr int kWidthTwips = 1455;
    static constexpr int kHeightTwips = 330;

    explicit ctlButtons(QWidget* parent = nullptr);

signals:
    void Click(int Index);
    void MouseUp();
};

} // namespace fretlore
