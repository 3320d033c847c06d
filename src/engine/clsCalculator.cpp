/*
 * Drives the main window's selection. Each setter updates the key, extension, family or variation
 * and calls Refresh, which reports three display lines and then starts a chord or scale lookup
 * through the injected dictionaries. A lookup builds a clsChord or clsScale, makes it current and
 * serves one variation to the listener. Every refresh and lookup takes a new selectionSerial_;
 * after raising an event, the code compares the serial it saved and stops when a handler has
 * started a newer one.
 */
#include "engine/clsCalculator.h"

#include "common/CoreMessages.h"
#include "common/Text.h"
#include "theory/ChordTypes.h"
#include "theory/NoteSpelling.h"
#include "theory/Notes.h"

#include <exception>
#include <string>
#include <utility>

namespace fretlore {

namespace {

// Prompts Refresh puts on the third display line while the key or the selection is missing.
const std::string kSelectKey = CORE_TRANSLATE_NOOP("CoreMessage", "Select a key...");
const std::string kSelectExtension = CORE_TRANSLATE_NOOP("CoreMessage", "Select an extension...");
const std::string kSelectScaleType = CORE_TRANSLATE_NOOP("CoreMessage", "Select a scale type...");
// Used in the no-chord notice when no position name was set: "In Open Chords".
const std::string kOpenChords = "Open Chords";

// Guards the std::uint8_t casts in LookupChord: 256 would wrap to 0 and -1 to 255, giving a
// different chord.
bool FitsInByte(int value) {
    return value >= 0 && value <= 255;
}

} // namespace

clsCalculator::clsCalculator(CalculatorDictionaries dictionaries)
    : dictionaries_(std::move(dictionaries)) {}

void clsCalculator::SetMode(int md) {
    mode_ = md;
    Clear();
    // The window's variation buttons go blank with the mode; no list is current until the
    // next lookup.
    variationCount_ = 0;
    if (listener_) {
        listener_->OnVariation(0, 0);
    }
    if (listener_) {
        const std::string caption = kSelectKey;
        listener_->OnMode(md, caption);
    }
    // Clear has emptied the key and extension, so this refresh only reports prompts; chord and
    // scale lookups return at once.
    Refresh();
}

void clsCalculator::Clear() {
    ClearKey();
    ClearExtension();
}

void clsCalculator::ClearKey() {
    key_.clear();
    keyScale_.clear();
    chromaticScale_.clear();
    keyCode_ = 0;
}

void clsCalculator::ClearExtension() {
    extension_.clear();
    formula_.clear();
    scaleTip_.clear();
    scaleSteps_.clear();
}

// A new key, chord type, family or scale is a new list: it opens on its first variation.
void clsCalculator::SetKey(std::string_view strKey) {
    // Zero makes ShowLookedUp open the next list on variation 1.
    variation_ = 0;
    key_ = std::string(strKey);
    KeyNotes notes = ParseKeyNotes(strKey);
    keyCode_ = notes.code;
    chromaticScale_ = std::move(notes.chromaticScale);
    keyScale_ = std::move(notes.keyScale);
    Refresh();
}

void clsCalculator::SetExtension(int vExtension) {
    SetExtension(std::to_string(vExtension));
}

void clsCalculator::SetExtension(std::string_view vExtension) {
    variation_ = 0;
    // Texts of up to two characters are chord type codes ("12" gives 12). A non-number changes
    // nothing; a code with no catalogue type sets extensionCode_ but keeps the old name and
    // formula.
    if (vExtension.size() < 3) {
        int code = 0;
        if (ParseInt(TrimmedView(vExtension), code)) {
            extensionCode_ = code;
            if (const ChordType* type = ChordTypeByCode(code)) {
                extension_ = std::string(type->name);
                formula_ = std::string(type->formula);
            }
        }
        Refresh();
        return;
    }
    extension_ = std::string(vExtension);
    // With no scaleRow function or no row of that name, extension_ changes while formula, steps
    // and tip keep their previous values.
    const ScaleRow* row = dictionaries_.scaleRow ? dictionaries_.scaleRow(vExtension) : nullptr;
    if (row) {
        formula_ = std::string(row->formula);
        scaleSteps_ = std::string(row->construction);
        scaleTip_ = std::string(row->tip);
    }
    Refresh();
}

void clsCalculator::SetType(int iType) {
    variation_ = 0;
    // The display lines do not depend on the family, so the lookup runs without a Refresh.
    if (mode_ == kChordMode) {
        typeCode_ = iType;
        LookupChord();
    } else if (mode_ == kScaleMode) {
        // With the extension emptied, Refresh shows "Select a scale type..." and looks nothing up.
        ClearExtension();
        Refresh();
        if (listener_) {
            listener_->OnScaleType(iType);
        }
    }
}

void clsCalculator::SetVariation(int iVariation) {
    // Checked against the count last reported, which is 0 after ShowNoVariation even while an
    // older list is still held.
    if (iVariation < 1 || iVariation > variationCount_) {
        return;
    }
    if (mode_ == kChordMode) {
        ServeVariation(Served::Chord, iVariation);
    } else if (mode_ == kScaleMode) {
        ServeVariation(Served::Scale, iVariation);
    }
}

void clsCalculator::ServeVariation(Served served, int variation) {
    const HeldVariations* held = currentScale_.get();
    if (served == Served::Chord) {
        held = currentChord_.get();
    }
    // A list of that kind may never have been looked up, leaving the pointer null.
    if (held == nullptr || variation < 1 || variation > held->VariationCount()) {
        return;
    }
    variation_ = variation;
    if (served == Served::Chord) {
        const std::string chord = currentChord_->GetChord(variation);
        if (listener_) {
            listener_->OnChord(chord);
        }
        return;
    }
    const std::string scale = currentScale_->GetScale(variation);
    // A copy, so the text handed to OnScale stays as it was if the handler changes the selection.
    const std::string tip = scaleTip_;
    if (listener_) {
        listener_->OnScale(scale, tip);
    }
}

void clsCalculator::ShowNoVariation() {
    variation_ = 0;
    variationCount_ = 0;
    if (listener_) {
        listener_->OnVariation(0, 0);
    }
}

void clsCalculator::ShowLookedUp(unsigned serial, Served served) {
    // A new selection arrives with variation_ 0 and opens on 1; a repeated lookup keeps, say,
    // variation 3 if the list still has 3, else falls back to 1.
    if (variation_ < 1 || variation_ > variationCount_) {
        variation_ = 1;
    }
    if (listener_) {
        listener_->OnVariation(variationCount_, variation_);
    }
    // A handler may have chosen another variation meanwhile; show the one that is current now.
    if (serial == selectionSerial_) {
        ServeVariation(served, variation_);
    }
}

std::string clsCalculator::SoundingKey() const {
    return std::string(SoundingKeyName(key_));
}

bool clsCalculator::KeyNamesANote() const {
    return IsKeyName(SoundingKeyName(key_));
}

std::string clsCalculator::GetMapNotes() const {
    // Empty for a lone "b" or "#" key or before an extension is chosen.
    if (!KeyNamesANote() || extension_.empty()) {
        return {};
    }
    return NotesOfCurrentFormula();
}

std::string clsCalculator::NotesOfCurrentFormula() const {
    return SpellFormulaInKey(key_, formula_, mode_ == kScaleMode);
}

void clsCalculator::Refresh() {
    if (mode_ != kChordMode && mode_ != kScaleMode) {
        return;
    }
    const unsigned serial = ++selectionSerial_;
    std::string line3;
    if (!KeyNamesANote()) {
        line3 = kSelectKey;
    } else if (extension_.empty()) {
        line3 = mode_ == kChordMode ? kSelectExtension : kSelectScaleType;
    } else {
        line3 = NotesOfCurrentFormula();
    }
    // A key spelled on a letter without that accidental says which note it is: "Cb = B".
    const std::string sounding = SoundingKey();
    const std::string shownKey = sounding == key_ ? key_ : key_ + " = " + sounding;
    const std::string line1 = shownKey + " " + extension_;
    const std::string line2 = mode_ == kChordMode ? formula_ : scaleSteps_;
    const bool chordMode = mode_ == kChordMode;
    if (listener_) {
        listener_->OnDisplay(line1, line2, line3);
    }
    // A handler of OnDisplay started a newer refresh, which has already looked the selection up.
    if (serial != selectionSerial_) {
        return;
    }
    if (chordMode) {
        LookupChord();
    } else {
        LookupScale();
    }
}

void clsCalculator::LookupChord() {
    // Returning here leaves the previous list and counts as they were.
    if (extension_.empty() || !KeyNamesANote()) {
        return;
    }
    const unsigned serial = ++selectionSerial_;
    std::string answer;
    // A dictionary that fails counts as one without a voicing for the chord.
    if (dictionaries_.chordCode && FitsInByte(typeCode_) && FitsInByte(keyCode_) &&
        FitsInByte(extensionCode_)) {
        try {
            answer = dictionaries_.chordCode(static_cast<std::uint8_t>(typeCode_),
                                             static_cast<std::uint8_t>(keyCode_),
                                             static_cast<std::uint8_t>(extensionCode_));
        } catch (const std::exception&) {
            answer.clear();
        }
    }
    if (positionName_.empty()) {
        positionName_ = kOpenChords;
    }
    auto chord = std::make_unique<clsChord>();
    chord->SetChordCode(answer);
    // An empty answer or a list without voicings: currentChord_ keeps the older list, but the
    // count of 0 makes SetVariation refuse it.
    if (answer.empty() || chord->VariationCount() < 1) {
        ShowNoVariation();
        // NoChord is raised only when no OnVariation handler started a newer lookup.
        if (serial != selectionSerial_) {
            return;
        }
        const std::string notice = "In " + positionName_;
        if (listener_) {
            listener_->NoChord(notice);
        }
        return;
    }
    // Stored before ShowLookedUp, which clamps variation_ against it.
    variationCount_ = chord->VariationCount();
    currentChord_ = std::move(chord);
    ShowLookedUp(serial, Served::Chord);
}

void clsCalculator::LookupScale() {
    if (extension_.empty() || !KeyNamesANote()) {
        return;
    }
    const unsigned serial = ++selectionSerial_;
    const std::string notes = NotesOfCurrentFormula();
    std::string answer;
    // variationCount_ seeds the count scaleCode may update; the value it leaves is not read
    // afterwards.
    int noteCountLessOne = variationCount_;
    if (dictionaries_.scaleCode) {
        try {
            answer = dictionaries_.scaleCode(extension_, notes, noteCountLessOne);
        } catch (const std::exception&) {
            answer.clear();
        }
    }
    auto scale = std::make_unique<clsScale>();
    scale->SetScaleCode(answer);
    // HasPattern rejects a list whose positions are all empty, such as "||||".
    if (scale->VariationCount() < 1 || !scale->HasPattern()) {
        // A scale the dictionary has no fingering for has no position to show.
        ShowNoVariation();
        return;
    }
    variationCount_ = scale->VariationCount();
    currentScale_ = std::move(scale);
    ShowLookedUp(serial, Served::Scale);
}

} // namespace fretlore
