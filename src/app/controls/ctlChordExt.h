#pragma once

#include "app/controls/PadButton.h"

#include <QWidget>
#include <array>

namespace fretlore {

// The 35 chord type buttons, grouped by colour, and Clear. A button's index is its chord type
// code.
class ctlChordExt : public QWidget {
    Q_OBJECT
public:
    explicit ctlChordExt(QWidget* parent = nullptr);

    int ExtCode() const { return extCode_; }
    void Enable();
    // Chooses the chord type `steps` codes after the last one chosen (before it when negative),
    // going round; with none chosen yet, the first or the last.
    void Step(int steps);

signals:
    void Change(int iExt);
    void Clear();
    void MouseUp();

private:
    std::array<PadButton*, 35> buttons_{};
    int extCode_ = 0;
    bool chosen_ = false;
};

} // namespace fretlore
