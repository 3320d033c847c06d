#pragma once

#include "app/controls/PadButton.h"

#include <QWidget>
#include <array>

namespace fretlore {

// The key keypad: seven letters, a flat and a sharp. A key is spelled letter first ("C", "#")
// or accidental first ("#", "C"); each click reports the key text entered so far.
class ctlKey : public QWidget {
    Q_OBJECT
public:
    explicit ctlKey(QWidget* parent = nullptr);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    const QString& KeyText() const { return keyText_; }
    // Forgets the key entered so far; the next click starts a new one.
    void ClearKey();
    // Presses button 0..8 (A to G, flat, sharp) as a click would, unless it is greyed.
    void Press(int index);
    // True when the key entered so far starts with a letter, so an accidental can follow it.
    bool HasLetter() const;

    static constexpr int kFlat = 7;
    static constexpr int kSharp = 8;

signals:
    void KeyChange(const QString& strKey);
    void MouseUp();

private:
    void OnButton(int index);
    void ResetAccidentals(int letter);

    QWidget* holder_;
    std::array<PadButton*, 9> buttons_{};
    QString keyText_;
    bool enabled_ = false;
};

} // namespace fretlore
