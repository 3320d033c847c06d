/*
 * Lays out one pad button per chord type from ChordTypes() on a 3 × 12 grid, placing each by its
 * code through kGridPlace, with a Clear button in the last cell. Clicking a type stores its code
 * in extCode_, marks that a choice was made and emits Change. Clear emits Clear and then MouseUp.
 * Step moves round the codes from the last choice by clicking the target button, so keyboard
 * stepping takes the same path as a mouse click.
 */
#include "app/controls/ctlChordExt.h"

#include "app/controls/PadButton.h"
#include "app/controls/WidgetColours.h"
#include "common/qt/TwipsLayout.h"
#include "theory/ChordTypes.h"

namespace fretlore {

namespace {

// Twip left edges of the three columns and top edges of the twelve rows; rows are mostly 240
// apart, with a few at 245 or 230.
constexpr std::array<int, 3> kColumnLeft = {-20, 630, 1275};
constexpr std::array<int, 12> kRowTop = {-20,  220,  460,  700,  940,  1180,
                                         1425, 1665, 1905, 2150, 2380, 2620};

// Column and row (both from 1) of each chord type's button, by code; the Clear button sits
// in column 3 of row 12.
// clang-format off
constexpr std::array<std::array<int, 2>, kChordTypeCount> kGridPlace = {{
    {1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}, {1, 4},
    {2, 4}, {3, 5}, {1, 5}, {2, 5}, {3, 4}, {1, 6}, {2, 7}, {3, 7}, {1, 7}, {2, 8},
    {3, 6}, {2, 6}, {2, 9}, {3, 8}, {1, 8}, {2, 10}, {3, 9}, {3, 11}, {3, 10}, {2, 11},
    {1, 9}, {1, 10}, {1, 11}, {1, 12}, {2, 12},
}};
// clang-format on

QColor FaceOf(ChordColour colour) {
    // Default, and any unlisted value, gives an invalid QColor, which the constructor takes as
    // keeping the style's own face.
    switch (colour) {
    case ChordColour::LightCyan:
        return {0xC0, 0xFF, 0xFF};
    case ChordColour::LightBlue:
        return {0xC0, 0xC0, 0xFF};
    case ChordColour::LightRed:
        return {0xFF, 0xC0, 0xC0};
    case ChordColour::Default:
        break;
    }
    return {};
}

// column and row count from 1; e.g. column 2, row 3 is placed at 630, 460 twips, 660 by 255.
void PlaceInGrid(QWidget* button, int column, int row) {
    PlaceTwips(button, kColumnLeft[static_cast<std::size_t>(column - 1)],
               kRowTop[static_cast<std::size_t>(row - 1)], 660, 255);
}

} // namespace

ctlChordExt::ctlChordExt(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ChordExt"));
    FixSizeTwips(this, 1950, 2900);
    auto* holder = new QWidget(this);
    holder->setObjectName(QStringLiteral("picHolder"));
    PlaceTwips(holder, 20, 20, 1920, 2860);
    for (const ChordType& type : ChordTypes()) {
        auto* button = new PadButton(
            QString::fromUtf8(type.name.data(), static_cast<qsizetype>(type.name.size())), holder);
        const int code = type.code;
        button->setObjectName(QStringLiteral("cmdExt%1").arg(code));
        button->setToolTip(QString::fromUtf8(type.description.data(),
                                             static_cast<qsizetype>(type.description.size())));
        // The last code's button gets the same bold 9-point caption as Clear.
        button->setFont(code == kChordTypeCount - 1 ? CaptionFont(9.0, true) : CaptionFont());
        const QColor face = FaceOf(type.colour);
        if (face.isValid()) {
            SetButtonFace(button, face);
        }
        // A code must lie between 0 and kChordTypeCount - 1, since it indexes both kGridPlace and
        // buttons_.
        const auto& place = kGridPlace[static_cast<std::size_t>(code)];
        PlaceInGrid(button, place[0], place[1]);
        button->setAccessibleName(button->toolTip());
        connect(button, &QPushButton::clicked, this, [this, code] {
            extCode_ = code;
            chosen_ = true;
            emit Change(code);
        });
        connect(button, &PadButton::MouseReleased, this, &ctlChordExt::MouseUp);
        buttons_[static_cast<std::size_t>(code)] = button;
    }
    auto* clear = new PadButton(tr("Clear"), holder);
    clear->setObjectName(QStringLiteral("cmdClear"));
    clear->setFont(CaptionFont(9.0, true));
    clear->setToolTip(tr("Clear the key and the chord type"));
    clear->setAccessibleName(tr("Clear"));
    PlaceInGrid(clear, 3, 12);
    connect(clear, &QPushButton::clicked, this, [this] {
        emit Clear();
        emit MouseUp();
    });
}

void ctlChordExt::Step(int steps) {
    const int count = static_cast<int>(buttons_.size());
    // With nothing chosen yet, any forward step lands on code 0 and any backward step on the last
    // code, whatever the size of steps.
    int code = steps > 0 ? 0 : count - 1;
    if (chosen_) {
        // Adding count before the second modulo keeps the result non-negative: from code 1 with
        // steps -3 and 35 buttons, (-2 % 35 + 35) % 35 = 33.
        code = ((extCode_ + steps) % count + count) % count;
    }
    PadButton* button = buttons_[static_cast<std::size_t>(code)];
    // A disabled target is not clicked, so extCode_ stays put and the next step starts from the
    // same code.
    if (button->isEnabled()) {
        button->click();
    }
}

void ctlChordExt::Enable() {
    for (PadButton* button : buttons_) {
        button->setEnabled(true);
    }
}

} // namespace fretlore
