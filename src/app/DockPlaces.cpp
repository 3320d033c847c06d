/*
 * Finds the tablature window's top-left corner for a dock place, from the main window's rectangle
 * and the tab window's size, all in twips.
 */
#include "app/DockPlaces.h"

namespace fretlore {

std::optional<TwipsPoint> DockedTabWindowAt(int dock, const TwipsRect& main, int tabWidth,
                                            int tabHeight) {
    const int right = main.left + main.width;
    const int bottom = main.top + main.height;
    // Side places sit flush outside main's left or right edge, and lower places line up with
    // main's bottom. For example, main at left 1000, top 500, width 4470, height 6765 with a tab
    // window 3000 high, docked lower right, gives (5470, 4265).
    switch (dock) {
    case kDockUpperRight:
        return TwipsPoint{right, main.top};
    case kDockBottom:
        return TwipsPoint{main.left, bottom};
    case kDockUpperLeft:
        return TwipsPoint{main.left - tabWidth, main.top};
    case kDockLowerRight:
        return TwipsPoint{right, bottom - tabHeight};
    case kDockLowerLeft:
        return TwipsPoint{main.left - tabWidth, bottom - tabHeight};
    case kDockTop:
        return TwipsPoint{main.left, main.top - tabHeight};
    default:
        return std::nullopt;
    }
}

} // namespace fretlore
