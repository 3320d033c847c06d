#pragma once

#include <string>

// What the calculator reports to its owner, in the order the events are declared. Every event
// is raised in place: the handler runs to its end before the calculator goes on, and it may call
// back into the calculator (a mode change reloads the position control, whose first entry comes
// straight back as SetType(0)).
namespace fretlore {

class CalculatorListener {
public:
    virtual ~CalculatorListener() = default;

    // Chord identification starts.
    virtual void ClearMatches() {}
    // A chord was named: strExtension is the type name and its formula, "Major (1-3-5)".
    virtual void AddMatch(const std::string& strKey, const std::string& strExtension) {
        (void)strKey, (void)strExtension;
    }
    // The three display lines beside the fretboard changed.
    virtual void OnDisplay(const std::string& Text1, const std::string& Text2,
                           const std::string& Text3) {
        (void)Text1, (void)Text2, (void)Text3;
    }
    // One chord voicing to show.
    virtual void OnChord(const std::string& ChordCode) { (void)ChordCode; }
    // One scale position to show, with the scale's usage tip.
    virtual void OnScale(const std::string& ScaleCode, const std::string& Tip) {
        (void)ScaleCode, (void)Tip;
    }
    // The number of variations or the current variation changed.
    virtual void OnVariation(int iVariationCount, int iVariation) {
        (void)iVariationCount, (void)iVariation;
    }
    // The chord has no voicing in the chosen position family.
    virtual void NoChord(const std::string& Text) { (void)Text; }
    // The mode was written.
    virtual void OnMode(int Mode, const std::string& Caption) { (void)Mode, (void)Caption; }
    // A scale family was chosen in scale mode.
    virtual void OnScaleType(int iType) { (void)iType; }
};

} // namespace fretlore
