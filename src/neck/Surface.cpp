/*
 * Keeps every drawing step in the surface's picture and hands it to the subclass's Paint. The
 * picture can then be replayed on this surface or onto another one. PaintOn replays the steps
 * shifted by an offset, while Erase, Withdraw and Repaint work on the kept list.
 */
#include "neck/Surface.h"

namespace fretlore {

void Picture::PaintOn(Surface& target, int left, int top) const {
    for (const DrawOp& op : ops) {
        switch (op.kind) {
        case DrawOp::Kind::Fill:
            // Only the origin of a fill or circle moves, because x2 and y2 hold a size or a
            // radius. A line's end point moves as well.
            target.Fill(op.x1 + left, op.y1 + top, op.x2, op.y2, op.colour);
            break;
        case DrawOp::Kind::Line:
            target.Line(op.x1 + left, op.y1 + top, op.x2 + left, op.y2 + top, op.colour);
            break;
        case DrawOp::Kind::Circle:
            target.Circle(op.x1 + left, op.y1 + top, op.x2, op.colour);
            break;
        case DrawOp::Kind::Text:
            target.Text(op.x1 + left, op.y1 + top, op.text, op.font, op.colour);
            break;
        }
    }
}

void Surface::Erase(Rgb background) {
    // Clearing the list before the fill leaves the background fill as the picture's only step.
    picture_.ops.clear();
    Fill(0, 0, Width(), Height(), background);
}

void Surface::Fill(int left, int top, int width, int height, Rgb colour) {
    Keep({DrawOp::Kind::Fill, left, top, width, height, colour, {}, {}});
}

void Surface::Line(int x1, int y1, int x2, int y2, Rgb colour) {
    Keep({DrawOp::Kind::Line, x1, y1, x2, y2, colour, {}, {}});
}

void Surface::Circle(int centreX, int centreY, int radius, Rgb colour) {
    Keep({DrawOp::Kind::Circle, centreX, centreY, radius, 0, colour, {}, {}});
}

void Surface::Text(int left, int top, const std::string& text, const FontSpec& font, Rgb colour) {
    Keep({DrawOp::Kind::Text, left, top, 0, 0, colour, text, font});
}

void Surface::Keep(DrawOp op) {
    // Paint must see the step before it is moved into the list; after the move, op is left empty.
    Paint(op);
    picture_.ops.push_back(std::move(op));
}

// The surface is not cleared first: the kept steps are drawn again over whatever the pixels hold.
void Surface::Repaint() {
    for (const DrawOp& op : picture_.ops) {
        Paint(op);
    }
}

} // namespace fretlore
