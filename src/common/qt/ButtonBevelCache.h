#pragma once

#include <QProxyStyle>

namespace fretlore {

// The desktop's own style, with the bevel of every push button kept once drawn. The style keeps
// bevels too, but only for buttons of the window's own colours: the coloured faces of the key,
// chord and player buttons each have a palette of their own, so the style drew every one of
// them again, rounded corners and all, on every paint (a fifth of the main window's first
// paint). Here a bevel is found again by what it looks like: its size, state and colours.
class ButtonBevelCache final : public QProxyStyle {
public:
    ButtonBevelCache();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

} // namespace fretlore
