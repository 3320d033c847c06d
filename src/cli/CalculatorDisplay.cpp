#include "cli/CalculatorDisplay.h"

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

} // namespace fretlore::cli
