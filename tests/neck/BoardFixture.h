#pragma once

#include "common/SettingsStore.h"
#include "neck/Fretboard.h"
#include "neck/RecordingSurface.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace fretlore {
// A drawing step as a failed comparison shows it.
inline void PrintTo(const DrawOp& op, std::ostream* out) {
    *out << "{kind " << static_cast<int>(op.kind) << " " << op.x1 << "," << op.y1 << " " << op.x2
         << "," << op.y2 << " '" << op.text << "' rgb " << int{op.colour.r} << ","
         << int{op.colour.g} << "," << int{op.colour.b} << (op.font.bold ? " bold" : "") << " "
         << op.font.points << "}";
}
} // namespace fretlore

namespace fretlore::test {

// Keeps the events of a board as short texts, in the order they were raised.
class EventLog final : public FretboardListener {
public:
    void OnChord() override { events.push_back("OnChord"); }
    void OnScale() override { events.push_back("OnScale"); }
    void OnMap() override { events.push_back("OnMap"); }
    void Cleared() override { events.push_back("Cleared"); }
    void NoChord() override { events.push_back("NoChord"); }
    void GenerateChord(const std::string& midiCode) override {
        events.push_back("GenerateChord " + midiCode);
    }

    std::vector<std::string> events;
};

class FixedKey final : public CurrentKeySource {
public:
    std::string sCurrentKey() const override { return key; }
    std::string key;
};

// Installs a settings store for the life of the guard and puts a fresh one back however the test
// ends, so a failed assertion leaves no board of a later test reading this test's settings.
class ScopedSettings {
public:
    explicit ScopedSettings(SettingsStore& store) { InstallSettings(&store); }
    ~ScopedSettings() { InstallSettings(nullptr); }
    ScopedSettings(const ScopedSettings&) = delete;
    ScopedSettings& operator=(const ScopedSettings&) = delete;
};

// A board on a recording surface, with its own settings, key, event log and label switches.
class BoardTest : public ::testing::Test {
protected:
    BoardTest() { InstallSettings(&settings); }
    ~BoardTest() override { InstallSettings(nullptr); }

    Fretboard& Board() {
        if (!board_) {
            board_ = std::make_unique<Fretboard>(surface, labels);
            board_->SetListener(&log);
            board_->SetKeySource(&key);
        }
        return *board_;
    }

    // The one mark now shown with its cell at (left, top); fails the test when there is none.
    DrawOp MarkAt(int left, int top) const {
        const DrawOp* mark = surface.TextAt(left, top);
        EXPECT_NE(mark, nullptr) << "no text at " << left << "," << top;
        return mark != nullptr ? *mark : DrawOp{};
    }

    std::vector<DrawOp> LinesFrom(int x1, int y1, int x2, int y2) const {
        std::vector<DrawOp> found;
        for (const DrawOp& op : surface.Shown(DrawOp::Kind::Line)) {
            if (op.x1 == x1 && op.y1 == y1 && op.x2 == x2 && op.y2 == y2) {
                found.push_back(op);
            }
        }
        return found;
    }

    MemorySettingsStore settings;
    NeckLabels labels; // as the board is made
    RecordingSurface surface;
    EventLog log;
    FixedKey key;

private:
    std::unique_ptr<Fretboard> board_;
};

} // namespace fretlore::test
