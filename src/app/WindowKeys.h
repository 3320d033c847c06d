#pragma once

#include <QString>
#include <Qt>

// The main window's keys: a guitarist picks a chord or a scale and plays it without the mouse.
namespace fretlore {

struct WindowKey {
    enum class Kind {
        None,
        KeyPad,         // a key letter or an accidental: `index` is its keypad button
        PreviousType,   // the chord type or scale before the current one
        NextType,       // the one after it
        PreviousFamily, // the position family or scale category above in the list
        NextFamily,     // the one below it
        Variation,      // `index` is the variation or position 1..7
        Play,
        Stop,
    };
    Kind kind = Kind::None;
    int index = 0;

    friend bool operator==(const WindowKey&, const WindowKey&) = default;
};

// What the key `key` typed as `text` asks for. A lower-case "b" is the flat when the keypad
// already holds a key letter (`letterEntered`), and the key of B otherwise; an upper-case "B" is
// always the key of B. Keys held with Ctrl, Alt or Meta are left to menus and mnemonics.
WindowKey WindowKeyOf(int key, const QString& text, Qt::KeyboardModifiers modifiers,
                      bool letterEntered);

} // namespace fretlore
