#include "cli/CalculatorDisplay.h"

#include "engine/clsCalculator.h"

namespace fretlore::cli {

void CalculatorDisplay::ClearMatches() {
    matches.clear();
    lines = {"", "", "Click frets or enter tab..."};
}

void CalculatorDisplay::AddMatch(const std::string& strKey, const std::string& strExtension) {
    matches.push_back(strKey + " " + strExtension);
}

void CalculatorDisplay::OnDisplay(const std::string& Text1, const std::string& Text2,
                                  const std::string& Text3) {
    lines = {Text1, Text2, Text3};
}

void CalculatorDisplay::OnChord(const std::string& ChordCode) {
    code = ChordCode;
    noChord.clear();
}

void CalculatorDisplay::OnScale(const std::string& ScaleCode, const std::string& Tip) {
    code = ScaleCode;
    tip = Tip;
}

void CalculatorDisplay::OnVariation(int iVariationCount, int iVariation) {
    variationCount = iVariationCount;
    variation = iVariation;
    if (iVariationCount == 0) {
        code.clear();
    }
}

void CalculatorDisplay::NoChord(const std::string& Text) {
    noChord = Text;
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
        if (display.variationCount >= choice.variation) {
            display.variation = choice.variation;
        }
    }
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
    if (!tablature.empty() && tablature.back() != '\n') {
        out << '\n';
    }
}

} // namespace fretlore::cli
