#include "app/controls/ctlButtons.h"

#include "app/controls/PadButton.h"
#include "app/controls/WidgetColours.h"
#include "common/qt/TwipsLayout.h"

#include <array>

namespace fretlore {

namespace {

struct SideButton {
    const char* name;
    const char* glyph;
    const char* tooltip;
};

constexpr std::array<SideButton, 4> kSideButtons = {{
    {"cmdAdd", "+", "Add this grid to your current chart."},
    {"cmdNoteMap", "\u2022", "Map Notes"},
    {"cmdFretNums", "f", "Show/Hide Fret Numbers"},
    {"cmdStringNums", "s", "Show/Hide String Numbers"},
}};

} // namespace

ctlButtons::ctlButtons(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ctlButtons"));
    FixSizeTwips(this, 150, 480);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    for (std::size_t i = 0; i < kSideButtons.size(); ++i) {
        const SideButton& side = kSideButtons[i];
        auto* button = new PadButton(QString::fromUtf8(side.glyph), this);
        button->setObjectName(QString::fromLatin1(side.name));
        button->setToolTip(QString::fromLatin1(side.tooltip));
        button->setFont(CaptionFont(5.5, true));
        SetButtonFace(button, QColor(224, 224, 224));
        button->setFocusPolicy(Qt::NoFocus);
        PlaceTwips(button, 0, 120 * static_cast<int>(i), 170, 195);
        const int index = static_cast<int>(i);
        connect(button, &QPushButton::clicked, this, [this, index] { emit Click(index); });
        connect(button, &PadButton::MouseReleased, this, &ctlButtons::MouseUp);
    }
}

} // namespace fretlore
