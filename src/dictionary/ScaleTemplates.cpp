/*
 * Finds the position shapes and routing for a catalogue scale and reads shape text. Names pass
 * through SharedShapesName, so Gagaku (Ryo) and Zokugaku use the shapes of the pentatonic scales.
 * The hand-fingered table is searched before the generated one. ReadShapeTemplate turns
 * "string,b±k,finger" text into offsets, and TemplateTextAt picks the open-string variant for base
 * fret 0 or 1.
 */
#include "dictionary/ScaleTemplates.h"

#include "common/Text.h"
#include "dictionary/ScaleCatalogue.h"

namespace fretlore {

namespace {

// RoutingOfScale also uses this alias, so Gagaku (Ryo) gets Pentatonic Major's routing.
std::string_view SharedShapesName(std::string_view scaleName) {
    // Same notes, same fingerings.
    if (scaleName == "Gagaku (Ryo)") {
        return "Pentatonic Major";
    }
    if (scaleName == "Zokugaku") {
        return "Pentatonic Minor";
    }
    return scaleName;
}

const ScaleShapes* FindShapes(std::span<const ScaleShapes> table, std::string_view name) {
    for (const ScaleShapes& shapes : table) {
        if (shapes.scale == name) {
            return &shapes;
        }
    }
    return nullptr;
}

// "b", "b+3" or "b-1" to its offset.
bool ReadOffset(std::string_view text, int& offset) {
    // "b" gives 0, "b+3" gives 3 and "b-1" gives -1. "b3" and "b+" are refused, because a sign and
    // then a digit must follow the "b".
    if (text.empty() || text.front() != 'b') {
        return false;
    }
    text.remove_prefix(1);
    if (text.empty()) {
        offset = 0;
        return true;
    }
    if (text.size() < 2 || (text[0] != '+' && text[0] != '-') || text[1] < '0' || text[1] > '9') {
        return false;
    }
    return ParseInt(text, offset);
}

} // namespace

const ScaleShapes* ShapesOfScale(std::string_view scaleName) {
    // Catalogue membership is checked first, so a name present only in a shape table still gets
    // nullptr.
    if (ScaleRowByName(scaleName) == nullptr) {
        return nullptr;
    }
    const std::string_view name = SharedShapesName(scaleName);
    // A hand-fingered entry wins over a generated one of the same name.
    if (const ScaleShapes* shapes = FindShapes(HandFingeredScaleShapes(), name)) {
        return shapes;
    }
    return FindShapes(GeneratedScaleShapes(), name);
}

std::optional<ScaleRouting> RoutingOfScale(std::string_view scaleName) {
    // Seven notes covers the twenty seven-note scales. Six notes means Blues or Major Blues, and
    // Major Blues takes the Pentatonic Major routing. An unknown name counts 0 and gets nothing.
    switch (ScaleNoteCount(scaleName)) {
    case 7:
        return ScaleRouting::SevenNote;
    case 6:
        return scaleName == "Blues" ? ScaleRouting::Blues : ScaleRouting::PentatonicMajor;
    case 5:
        if (scaleName == "In Sen Pou") {
            return ScaleRouting::InSenPou;
        }
        if (scaleName == "Okinawa") {
            return ScaleRouting::Okinawa;
        }
        return SharedShapesName(scaleName) == "Pentatonic Major" ? ScaleRouting::PentatonicMajor
                                                                 : ScaleRouting::PentatonicMinor;
    default:
        return std::nullopt;
    }
}

std::optional<std::vector<TemplateEntry>> ReadShapeTemplate(std::string_view text) {
    std::vector<TemplateEntry> entries;
    for (const std::string& field : SplitText(text, "|")) {
        const std::vector<std::string> parts = SplitText(field, ",");
        TemplateEntry entry;
        if (parts.size() != 3 || !ParseInt(parts[0], entry.string) ||
            !ReadOffset(parts[1], entry.offset) || !ParseInt(parts[2], entry.finger)) {
            // One bad entry rejects the whole template rather than skipping it.
            return std::nullopt;
        }
        entries.push_back(entry);
    }
    return entries;
}

std::string_view TemplateTextAt(const ShapeTemplate& shape, int baseFret) {
    // An empty variant falls back to the plain entries; other base frets always use entries.
    if (baseFret == 0 && !shape.atBaseZero.empty()) {
        return shape.atBaseZero;
    }
    if (baseFret == 1 && !shape.atBaseOne.empty()) {
        return shape.atBaseOne;
    }
    return shape.entries;
}

} // namespace fretlore
