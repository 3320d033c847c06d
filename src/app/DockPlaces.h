#pragma once

#include <optional>

// Where the tablature window sits beside the main window, in twips.
namespace fretlore {

enum DockPlace {
    kDockUpperRight = 0,
    kDockBottom = 1,
    kDockUpperLeft = 2,
    kDockLowerRight = 3,
    kDockLowerLeft = 4,
    kDockTop = 5,
};

struct TwipsRect {
    int left, top, width, height;
};

struct TwipsPoint {
    int left, top;
    bool operator==(const TwipsPoint&) const = default;
};

// The tablature window's top-left corner for a dock place 0..5; nothing for other values.
std::optional<TwipsPoint> DockedTabWindowAt(int dock, const TwipsRect& main, int tabWidth,
                                            int tabHeight);

} // namespace fretlore
