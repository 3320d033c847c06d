/*
 * Maps a key press on the main window to a chord or scale action. Navigation, play and stop keys
 * are decided by key code first. Otherwise the single typed character is turned into a keypad
 * button (A to G, flat or sharp) or a variation number 1 to 7.
 */
#include "app/WindowKeys.h"

namespace fretlore {

namespace {

// Keypad buttons after the seven letters A to G, which take 0 to 6.
constexpr int kFlatPad = 7;
constexpr int kSharpPad = 8;

// The keypad's buttons are A to G in order.
int LetterPad(QChar letter) {
    // For example, 'c' or 'C' gives 2, and 'b' gives 1.
    return letter.toUpper().unicode() - u'A';
}

} // namespace

WindowKey WindowKeyOf(int key, const QString& text, Qt::KeyboardModifiers modifiers,
                      bool letterEntered) {
    using Kind = WindowKey::Kind;
    // Any of these modifiers gives Kind::None, even for the arrow keys.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return {};
    }
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        return {Kind::PreviousType, 0};
    case Qt::Key_Down:
    case Qt::Key_Right:
        return {Kind::NextType, 0};
    case Qt::Key_PageUp:
        return {Kind::PreviousFamily, 0};
    case Qt::Key_PageDown:
        return {Kind::NextFamily, 0};
    case Qt::Key_Space:
        return {Kind::Play, 0};
    case Qt::Key_Escape:
        return {Kind::Stop, 0};
    default:
        break;
    }
    // Empty text, such as a lone Shift, or text of more than one character gives Kind::None.
    if (text.size() != 1) {
        return {};
    }
    const QChar typed = text.front();
    if (typed == u'#') {
        return {Kind::KeyPad, kSharpPad};
    }
    // Only the lower-case b is ambiguous; 'B' falls through to the letter check below and is
    // always pad 1.
    if (typed == u'b') {
        return {Kind::KeyPad, letterEntered ? kFlatPad : LetterPad(typed)};
    }
    if ((typed >= u'a' && typed <= u'g') || (typed >= u'A' && typed <= u'G')) {
        return {Kind::KeyPad, LetterPad(typed)};
    }
    if (typed >= u'1' && typed <= u'7') {
        // '3' gives Variation 3; '0', '8' and '9' give Kind::None.
        return {Kind::Variation, typed.unicode() - u'0'};
    }
    return {};
}

} // namespace fretlore
