/*
 * Searches what a recording surface shows now, so tests can find what was drawn. Each search scans
 * Image().ops, so an erased or withdrawn step never matches, even while History() still holds it.
 */
#include "neck/RecordingSurface.h"

namespace fretlore {

std::vector<DrawOp> RecordingSurface::Shown(DrawOp::Kind kind) const {
    std::vector<DrawOp> found;
    for (const DrawOp& op : Image().ops) {
        if (op.kind == kind) {
            found.push_back(op);
        }
    }
    return found;
}

std::vector<DrawOp> RecordingSurface::TextsReading(const std::string& text) const {
    std::vector<DrawOp> found;
    for (const DrawOp& op : Image().ops) {
        if (op.kind == DrawOp::Kind::Text && op.text == text) {
            found.push_back(op);
        }
    }
    return found;
}

// The scan runs to the end, so a later text at the same corner replaces an earlier one.
const DrawOp* RecordingSurface::TextAt(int left, int top) const {
    const DrawOp* found = nullptr;
    for (const DrawOp& op : Image().ops) {
        if (op.kind == DrawOp::Kind::Text && op.x1 == left && op.y1 == top) {
            found = &op;
        }
    }
    return found;
}

} // namespace fretlore
