/*
 * Builds the row of four pad buttons under the fretboard from kSideButtons. Each button gets its
 * icon, translated tooltip, object name, a grey face and a fixed place in twips. A click emits
 * Click with the button's index, and a mouse release emits MouseUp.
 */
#include "app/controls/ctlButtons.h"

#include "app/controls/PadButton.h"
#include "app/controls/PathIcon.h"
#include "app/controls/WidgetColours.h"
#include "common/qt/SkinColours.h"
#include "common/qt/TwipsLayout.h"

#include <array>

namespace fretlore {

namespace {

struct SideButton {
    const char* name;
    QIcon (*icon)();
    const char* tooltip;
};

// The order here is the index Click reports, and must match ctlButtons::Index: add, note map, fret
// numbers, string numbers.
const std::array<SideButton, 4> kSideButtons = {{
    {"cmdAdd", &AddToChartIcon,
     QT_TRANSLATE_NOOP("fretlore::ctlButtons", "Add this grid to your current chart.")},
    {"cmdNoteMap", &MapNotesIcon, QT_TRANSLATE_NOOP("fretlore::ctlButtons", "Map Notes")},
    {"cmdFretNums", &FretNumbersIcon,
     QT_TRANSLATE_NOOP("fretlore::ctlButtons", "Show/Hide Fret Numbers")},
    {"cmdStringNums", &StringNumbersIcon,
     QT_TRANSLATE_NOOP("fretlore::ctlButtons", "Show/Hide String Numbers")},
}};

constexpr int kButtonTwips = 330;
// Buttons 330 twips square and 375 apart leave 45-twip gaps; the last starts at 1125 and ends at
// 1455, the control's width.
constexpr int kPitchTwips = 375;
constexpr int kIconTwips = 240;

} // namespace

ctlButtons::ctlButtons(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ctlButtons"));
    FixSizeTwips(this, kWidthTwips, kHeightTwips);
    for (std::size_t i = 0; i < kSideButtons.size(); ++i) {
        const SideButton& side = kSideButtons[i];
        auto* button = new PadButton(QString(), this);
        button->setObjectName(QString::fromLatin1(side.name));
        // The strings are only marked for translation in the table and are translated here, under
        // the ctlButtons context.
        button->setToolTip(tr(side.tooltip));
        button->setAccessibleName(tr(side.tooltip));
        button->setIcon(side.icon());
        IconSizeTwips(button, kIconTwips, kIconTwips);
        SetButtonFace(button, QColor(224, 224, 224));
        // Reached with Tab; a click leaves the keyboard with the fretboard.
        button->setFocusPolicy(Qt::TabFocus);
        PlaceTwips(button, kPitchTwips * static_cast<int>(i), 0, kButtonTwips, kButtonTwips);
        const int index = static_cast<int>(i);
        // index is copied into the lambda so each button reports its own place.
        connect(button, &QPushButton::clicked, this, [this, index] { emit Click(index); });
        connect(button, &PadButton::MouseReleased, this, &ctlButtons::MouseUp);
    }
}

} // namespace fretlore
