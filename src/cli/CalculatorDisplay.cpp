/*
 * Collects the calculator's listener events into plain fields, drives the calculator the way the
 * window's controls do, and prints what was captured. ShowOnCalculator attaches a local
 * CalculatorDisplay as the listener and sets mode, type, key and extension in that order. It then
 * picks the variation and detaches the listener before returning the display.
 */
#include "cli/CalculatorDisplay.h"

#include "engine/clsCalculator.h"

namespace fretlore::cli {

void CalculatorDisplay::ClearMatches() {
    matches.clear();
    // Clearing the matches also resets the display lines to the prompt shown before anything is
    // chosen.
    lines = {"", "", "Click frets or enter tab..."};
}

void CalculatorDisplay::AddMatch(const std::string& key, const std::string& extension) {
    matches.push_back(key + " " + extension);
}

void CalculatorDisplay::OnDisplay(const std::string& line1, const std::string& line2,
                                  const std::string& line3) {
    lines = {line1, line2, line3};
}

void CalculatorDisplay::OnChord(const std::string& chordCode) {
    code = chordCode;
    // A chord that has a voicing drops any earlier not-available notice.
    noChord.clear();
}

void CalculatorDisplay::OnScale(const std::string& scaleCode, const std::string& usageTip) {
    code = scaleCode;
    tip = usageTip;
}

void CalculatorDisplay::OnVariation(int count, int current) {
    variationCount = count;
    variation = current;
    // No variations means no fingering, so the last code is dropped rather than left over from an
    // earlier chord.
    if (count == 0) {
        code.clear();
    }
}

void CalculatorDisplay::NoChord(const std::string& notice) {
    noChord = notice;
}

CalculatorDisplay ShowOnCalculator(clsCalculator& calculator, const CalculatorChoice& choice,
                                   const std::function<void()>& setExtension) {
    CalculatorDisplay display;
    calculator.SetListener(&display);
    calculator.SetMode(choice.mode);
    calculator.SetType(choice.type);
    calculator.SetKey(choice.key);
    setExtension();
    // The calculator answers a new variation with its code alone, so the display takes the
    // number here, as the position control would mark it.
    if (choice.variation != display.variation) {
        calculator.SetVariation(choice.variation);
        // The number is recorded only when the list is long enough: asking for 3 of 5 marks 3, but
        // asking for 3 when only 2 exist keeps the display's own number, which ShowsVariation then
        // reports as a mismatch.
        if (display.variationCount >= choice.variation) {
            display.variation = choice.variation;
        }
    }
    // Detaching before the return keeps the calculator from holding a pointer to this local
    // display.
    calculator.SetListener(nullptr);
    return display;
}

void PrintDisplayLines(std::ostream& out, const std::array<std::string, 3>& titles,
                       const std::array<std::string, 3>& lines) {
    for (std::size_t i = 0; i < titles.size(); ++i) {
        out << titles[i];
        if (!lines[i].empty()) {
            out << ' ' << lines[i];
        }
        out << '\n';
    }
}

void PrintTablature(std::ostream& out, const std::string& tablature) {
    // The tab window's text ends its lines with CR LF; a terminal wants plain line feeds.
    for (const char c : tablature) {
        if (c != '\r') {
            out << c;
        }
    }
    // A final line feed is added only when the text lacks one; empty text writes nothing at all.
    if (!tablature.empty() && tablature.back() != '\n') {
        out << '\n';
    }
}

} // namespace fretlore::cli
