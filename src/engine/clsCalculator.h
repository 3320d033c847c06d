#pragma once

#include "engine/CalculatorDictionaries.h"
#include "engine/CalculatorListener.h"
#include "engine/clsChord.h"
#include "engine/clsScale.h"

#include <memory>
#include <string>
#include <string_view>

// The model behind the main window: it holds the current key, chord type or scale, position
// family and variation, turns them into the three display lines, looks up the voicings or scale
// positions and reports every result through its listener. It also names the chords that a set
// of fretted notes forms.
namespace fretlore {

enum CalculatorMode : int {
    kChordMode = 0,
    kScaleMode = 1,
    kChartPlayMode = 2,
    kChordGeneratorMode = 3,
    kChartManagerMode = 4,
};

class clsCalculator {
public:
    // Looks chords and scales up in the program's own dictionaries.
    clsCalculator();
    explicit clsCalculator(CalculatorDictionaries dictionaries);

    // Events go to this listener; none while it is null. The listener must outlive its use.
    void SetListener(CalculatorListener* listener) { listener_ = listener; }

    int Mode() const { return mode_; }
    // Switches the mode: the key and the selection are emptied, the variations reported as
    // none, OnMode raised and the display refreshed, even when the mode does not change.
    void SetMode(int md);

    // The chord position family: 0 open, 1 moveable, 2 root 6 bar, 3 root 5 bar.
    int TypeCode() const { return typeCode_; }

    // Empties the key and the selection without raising anything.
    void Clear();

    const std::string& Key() const { return key_; }
    // The note the key sounds: "B" for a key entered as "Cb", else the key as it stands.
    std::string SoundingKey() const;
    int KeyCode() const { return keyCode_; }
    const std::string& KeyScale() const { return keyScale_; }
    const std::string& ChromaticScale() const { return chromaticScale_; }
    const std::string& Formula() const { return formula_; }
    const std::string& Extension() const { return extension_; }
    int ExtensionCode() const { return extensionCode_; }
    const std::string& ScaleTip() const { return scaleTip_; }
    const std::string& ScaleSteps() const { return scaleSteps_; }
    const std::string& PositionName() const { return positionName_; }

    // Takes a key name as the keypad reports it ("C#", "Bb", even a lone "#") and refreshes.
    void SetKey(std::string_view strKey);

    int Variation() const { return variation_; }
    int VariationCount() const { return variationCount_; }
    // Shows variation i of the current list; a number outside the list changes nothing.
    void SetVariation(int iVariation);

    // Chord mode: the position family for the next lookups. Scale mode: a scale family was
    // chosen, so the current scale is dropped and OnScaleType reports the family.
    void SetType(int iType);

    // The notes of the current chord or scale, "C-D#-G-A#"; empty without a key and a selection.
    std::string GetMapNotes() const;

    // Names every chord of the catalogue that the notes of a MIDI code form, on each of its
    // notes as root ("48~52~55~60~64" gives C Major).
    void ChordGenerator(std::string_view MIDICode);

    // A chord type code from the chord type selector.
    void SetExtension(int vExtension);
    // A scale name from the scale selector; a text of one or two characters is read as a chord
    // type code, as the selectors never send such a scale name.
    void SetExtension(std::string_view vExtension);

    const clsChord* CurrentChord() const { return currentChord_.get(); }
    const clsScale* CurrentScale() const { return currentScale_.get(); }

private:
    void ClearKey();
    void ClearExtension();
    void Refresh();
    void LookupChord();
    void LookupScale();

    // Which held list a variation is served from.
    enum class Served { Chord, Scale };
    // Reports that the looked-up list has no variation to show.
    void ShowNoVariation();
    // Reports the variations of the list just made current, on variation 1 for a new selection
    // (the one chosen before when the same selection is looked up again), and shows it unless a
    // handler started a newer lookup meanwhile.
    void ShowLookedUp(unsigned serial, Served served);
    // Shows a variation of the current chord or scale, remembered as the current one; nothing
    // when that list is gone or does not have it.
    void ServeVariation(Served served, int variation);
    std::string NotesOfCurrentFormula() const;
    // True when the key names a note: a lone "b" or "#" from the keypad does not.
    bool KeyNamesANote() const;

    CalculatorDictionaries dictionaries_;
    CalculatorListener* listener_ = nullptr;

    int mode_ = kChordMode;
    std::string key_;
    int keyCode_ = 0;
    std::string keyScale_;
    std::string chromaticScale_;
    std::string extension_;
    int extensionCode_ = 0;
    std::string formula_;
    std::string scaleTip_;
    std::string scaleSteps_;
    std::string positionName_;
    int typeCode_ = 0;
    int variation_ = 0;
    int variationCount_ = 0;
    std::unique_ptr<clsChord> currentChord_;
    std::unique_ptr<clsScale> currentScale_;

    // The texts identification reports, kept so that naming a chord allocates nothing once they
    // have grown; an identification started from a handler meanwhile uses texts of its own.
    struct MatchTexts {
        std::string key;
        std::string title;
        std::string formula;
    };
    MatchTexts matchTexts_;

    // Counts refreshes and lookups. When a handler starts a newer one while an event is being
    // raised, the older one stops: the newer one has already reported the current selection.
    unsigned selectionSerial_ = 0;
};

} // namespace fretlore
