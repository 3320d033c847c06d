/*
 * Builds the key keypad from a table of nine pads on a holder widget and sends every click through
 * OnButton. OnButton extends or replaces the key text and emits KeyChange with it after each
 * click. When a letter is clicked, OnButton first calls ResetAccidentals, which enables both
 * accidentals and then greys the one that letter cannot take. keyText_ is the only state kept
 * between clicks: ClearKey empties it, and Press lets keyboard code click a pad the way the mouse
 * does.
 */
#include "app/controls/ctlKey.h"

#include "app/controls/PadButton.h"
#include "app/controls/WidgetColours.h"
#include "common/qt/TwipsLayout.h"

namespace fretlore {

namespace {

// One pad: its caption, an untranslated tooltip that tr() translates later, and its top-left
// corner in twips inside the holder.
struct KeyButton {
    const char* caption;
    const char* tooltip;
    int left;
    int top;
};

// The index of each entry, not its place on the grid, is what matters: 0..6 are the letters A..G,
// 7 is flat and 8 is sharp, matching kFlat and kSharp. OnButton and ResetAccidentals test those
// numbers.
constexpr std::array<KeyButton, 9> kKeyButtons = {{
    {"A", QT_TRANSLATE_NOOP("fretlore::ctlKey", "Key of A"), -20, -20},
    {"B", QT_TRANSLATE_NOOP("fretlore::ctlKey", "Key of B"), 630, -20},
    {"C", QT_TRANSLATE_NOOP("fretlore::ctlKey", "Key of C"), 1280, -20},
    {"D", QT_TRANSLATE_NOOP("fretlore::ctlKey", "Key of D"), -20, 220},
    {"E", QT_TRANSLATE_NOOP("fretlore::ctlKey", "Key of E"), 630, 220},
    {"F", QT_TRANSLATE_NOOP("fretlore::ctlKey", "Key of F"), 1280, 220},
    {"G", QT_TRANSLATE_NOOP("fretlore::ctlKey", "Key of G"), 630, 460},
    {"b", QT_TRANSLATE_NOOP("fretlore::ctlKey", "Flat"), -20, 460},
    {"#", QT_TRANSLATE_NOOP("fretlore::ctlKey", "Sharp"), 1280, 460},
}};

// The lighter face that sets the two accidental pads apart from the letters.
const QColor kAccidentalFace(224, 224, 224);

} // namespace

ctlKey::ctlKey(QWidget* parent) : QWidget(parent), holder_(new QWidget(this)) {
    setObjectName(QStringLiteral("Key"));
    FixSizeTwips(this, 1950, 735);
    holder_->setObjectName(QStringLiteral("picHolder"));
    // The holder takes the focus from a clicked pad but is no stop for Tab.
    holder_->setFocusPolicy(Qt::ClickFocus);
    PlaceTwips(holder_, 20, 20, 1920, 705);
    for (std::size_t i = 0; i < kKeyButtons.size(); ++i) {
        const KeyButton& pad = kKeyButtons[i];
        auto* button = new PadButton(QString::fromLatin1(pad.caption), holder_);
        button->setObjectName(QStringLiteral("cmdKey%1").arg(i));
        button->setToolTip(tr(pad.tooltip));
        button->setAccessibleName(tr(pad.tooltip));
        PlaceTwips(button, pad.left, pad.top, 660, 255);
        const int index = static_cast<int>(i);
        // Letters get a bold caption. The two accidentals get a plain caption with a third font
        // argument that is true only for flat, plus the lighter face.
        if (index < kFlat) {
            button->setFont(CaptionFont(8.25, true));
        } else {
            button->setFont(CaptionFont(8.25, false, index == kFlat));
            SetButtonFace(button, kAccidentalFace);
        }
        // index is captured by value, so each pad reports its own number.
        connect(button, &QPushButton::clicked, this, [this, index] { OnButton(index); });
        connect(button, &PadButton::MouseReleased, this, &ctlKey::MouseUp);
        buttons_[i] = button;
    }
}

void ctlKey::SetEnabled(bool enabled) {
    enabled_ = enabled;
    for (PadButton* button : buttons_) {
        button->setEnabled(enabled);
    }
}

void ctlKey::ClearKey() {
    keyText_.clear();
}

void ctlKey::Press(int index) {
    // Numbers outside 0..8 are ignored without any message.
    if (index < 0 || index >= static_cast<int>(buttons_.size())) {
        return;
    }
    PadButton* button = buttons_[static_cast<std::size_t>(index)];
    // A greyed pad, such as a sharp after B, or a pad on a hidden keypad, is not pressed. click()
    // emits clicked, so OnButton runs just as it does for a mouse click.
    if (button->isEnabled() && button->isVisibleTo(window())) {
        button->click();
    }
}

bool ctlKey::HasLetter() const {
    // The upper-case test is needed because the flat caption "b" is also a letter. So "C" and "C#"
    // give true, while "", "#" and "b" give false.
    return !keyText_.isEmpty() && keyText_.front().isLetter() && keyText_.front().isUpper();
}

// A letter never leaves an accidental disabled by an earlier letter; B and E take no sharp,
// C and F no flat.
void ctlKey::ResetAccidentals(int letter) {
    // The captions are cleared as well as the buttons greyed, because OnButton builds the key from
    // a button's caption.
    PadButton* flat = buttons_[kFlat];
    PadButton* sharp = buttons_[kSharp];
    flat->setEnabled(true);
    flat->setText(QStringLiteral("b"));
    sharp->setEnabled(true);
    sharp->setText(QStringLiteral("#"));
    if (letter == 1 || letter == 4) {
        sharp->setEnabled(false);
        sharp->setText(QString());
    } else if (letter == 2 || letter == 5) {
        flat->setEnabled(false);
        flat->setText(QString());
    }
}

// Worked cases: "" then "#" gives "#"; "#" then "C" gives "#C"; "C" then "#" gives "C#"; "C#" then
// "b" gives "Cb"; "#" then "b" gives "b"; "C#" then "D" gives "D". KeyChange is emitted in every
// case, even when the text is unchanged.
void ctlKey::OnButton(int index) {
    const bool accidental = index >= kFlat;
    const QString caption = buttons_[static_cast<std::size_t>(index)]->text();
    if (!accidental) {
        ResetAccidentals(index);
    }
    const bool loneAccidental = keyText_ == QStringLiteral("b") || keyText_ == QStringLiteral("#");
    if (accidental && keyText_.size() == 1) {
        if (loneAccidental) {
            keyText_ = caption;
            holder_->setFocus();
        } else {
            keyText_ += caption;
        }
    } else if (accidental && keyText_.size() == 2) {
        keyText_ = keyText_.left(1) + caption;
    } else if (loneAccidental) {
        keyText_ = caption + keyText_;
    } else {
        keyText_ = caption;
    }
    emit KeyChange(keyText_);
}

} // namespace fretlore
