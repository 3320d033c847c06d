#pragma once

#include "engine/CalculatorListener.h"

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace fretlore {
class clsCalculator;
}

// What the main window would show for the calculator's events, kept for printing: the three
// display lines, the chord generator's matches, the variations and the last code shown.
namespace fretlore::cli {

class CalculatorDisplay : public CalculatorListener {
public:
    std::array<std::string, 3> lines;
    std::vector<std::string> matches; // "C Major (1-3-5)"
    int variationCount = 0;
    int variation = 0;
    std::string code;    // the last fingering or pattern code shown
    std::string tip;     // the scale's usage tip
    std::string noChord; // the not-available notice, when the chord has no voicing

    void ClearMatches() override;
    void AddMatch(const std::string& key, const std::string& extension) override;
    void OnDisplay(const std::string& line1, const std::string& line2,
                   const std::string& line3) override;
    void OnChord(const std::string& chordCode) override;
    void OnScale(const std::string& scaleCode, const std::string& usageTip) override;
    void OnVariation(int count, int current) override;
    void NoChord(const std::string& notice) override;
};

// One chord or scale as the window's controls choose it.
struct CalculatorChoice {
    int mode = 0;
    int type = 0; // the position family of a chord, the category of a scale
    std::string_view key;
    int variation = 1; // 1-based
};

// Drives the calculator through the choice as the window does: mode, type, key, then
// `setExtension` chooses the chord type or scale, then the variation. Returns what it showed.
CalculatorDisplay ShowOnCalculator(clsCalculator& calculator, const CalculatorChoice& choice,
                                   const std::function<void()>& setExtension);

// The display lines under their titles, "Chord: C m7", one a line; an empty line shows its
// title alone.
void PrintDisplayLines(std::ostream& out, const std::array<std::string, 3>& titles,
                       const std::array<std::string, 3>& lines);

// The tab window's text of a chord or scale, with plain line ends.
void PrintTablature(std::ostream& out, const std::string& tablature);

} // namespace fretlore::cli
