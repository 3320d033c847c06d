/*
 * Records each calculator callback as one text line in events, in call order, so a test can
 * compare a whole run of callbacks at once. Take hands the lines over and starts a fresh list, and
 * a test may set onEvent to react to each line as it arrives.
 */
#pragma once

#include "engine/CalculatorListener.h"

#include <functional>
#include <string>
#include <vector>

namespace fretlore::testing {

// Keeps every event of the calculator as one line, "OnChord(0,6,3,3,...)", and lets a test
// answer an event by calling back into the calculator, as the main window does.
class RecordingListener : public CalculatorListener {
public:
    std::vector<std::string> events;
    std::function<void(const std::string& event)> onEvent;

    // Swapping moves the lines out and leaves events empty, so each call returns only what arrived
    // since the previous one.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(events);
        return taken;
    }

    void ClearMatches() override { Record("ClearMatches()"); }
    void AddMatch(const std::string& strKey, const std::string& strExtension) override {
        Record("AddMatch(" + strKey + "|" + strExtension + ")");
    }
    void OnDisplay(const std::string& Text1, const std::string& Text2,
                   const std::string& Text3) override {
        Record("OnDisplay(" + Text1 + "|" + Text2 + "|" + Text3 + ")");
    }
    void OnChord(const std::string& ChordCode) override { Record("OnChord(" + ChordCode + ")"); }
    void OnScale(const std::string& ScaleCode, const std::string& Tip) override {
        Record("OnScale(" + ScaleCode + "|" + Tip + ")");
    }
    void OnVariation(int iVariationCount, int iVariation) override {
        Record("OnVariation(" + std::to_string(iVariationCount) + "," + std::to_string(iVariation) +
               ")");
    }
    void NoChord(const std::string& Text) override { Record("NoChord(" + Text + ")"); }
    void OnMode(int Mode, const std::string& Caption) override {
        Record("OnMode(" + std::to_string(Mode) + "|" + Caption + ")");
    }
    void OnScaleType(int iType) override { Record("OnScaleType(" + std::to_string(iType) + ")"); }

private:
    // The line is stored before onEvent runs, so any events the callback provokes by calling back
    // into the calculator are recorded after it. With no callback set, recording is all that
    // happens.
    void Record(const std::string& event) {
        events.push_back(event);
        if (onEvent) {
            onEvent(event);
        }
    }
};

} // namespace fretlore::testing
