#pragma once

#include "neck/Surface.h"

#include <string>
#include <vector>

// A surface that only keeps its drawing steps, for tests of everything that draws: what it
// shows is `Image().ops`, and every step since it was made is in `History()`.
namespace fretlore {

class RecordingSurface final : public Surface {
public:
    RecordingSurface(int widthTwips = 1840, int heightTwips = 5460)
        : Surface(widthTwips, heightTwips) {}

    const std::vector<DrawOp>& History() const { return history_; }
    void ForgetHistory() { history_.clear(); }

    // The steps of one kind now shown, in drawing order.
    std::vector<DrawOp> Shown(DrawOp::Kind kind) const;
    std::vector<DrawOp> Texts() const { return Shown(DrawOp::Kind::Text); }
    // Texts now shown that read exactly `text`.
    std::vector<DrawOp> TextsReading(const std::string& text) const;
    // The last text drawn with its cell at (left, top), or nullptr.
    const DrawOp* TextAt(int left, int top) const;

protected:
    void Paint(const DrawOp& op) override { history_.push_back(op); }

private:
    std::vector<DrawOp> history_;
};

} // namespace fretlore
