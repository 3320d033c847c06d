#include "dictionary/clsScaleDictionary.h"

#include "common/Text.h"
#include "dictionary/PatternCode.h"
#include "dictionary/ScaleCatalogue.h"
#include "dictionary/ScaleTemplates.h"
#include "dictionary/VariationList.h"

#include <algorithm>
#include <unordered_map>

namespace fretlore {

namespace {

using ParsedTemplates = std::unordered_map<const char*, std::vector<TemplateEntry>>;

void ParseAll(std::span<const ScaleShapes> table, ParsedTemplates& parsed) {
    for (const ScaleShapes& scale : table) {
        for (const ShapeTemplate& shape : scale.shapes) {
            for (const std::string_view text : {shape.entries, shape.atBaseZero, shape.atBaseOne}) {
                if (!text.empty()) {
                    parsed[text.data()] =
                        ReadShapeTemplate(text).value_or(std::vector<TemplateEntry>{});
                }
            }
        }
    }
}

// The shapes are read once; a lookup then only adds the base fret and writes the text.
const std::vector<TemplateEntry>& ParsedTemplate(std::string_view text) {
    static const ParsedTemplates parsed = [] {
        ParsedTemplates all;
        ParseAll(HandFingeredScaleShapes(), all);
        ParseAll(GeneratedScaleShapes(), all);
        return all;
    }();
    static const std::vector<TemplateEntry> none;
    const auto found = parsed.find(text.data());
    return found == parsed.end() ? none : found->second;
}

// A shape template placed with its first fret at `baseFret`, written as a pattern code.
std::string Instantiate(const std::vector<TemplateEntry>& entries, int baseFret) {
    std::vector<ScaleNote> notes;
    notes.reserve(entries.size());
    for (const TemplateEntry& entry : entries) {
        notes.push_back({entry.string, baseFret + entry.offset, entry.finger});
    }
    return WritePatternCode(notes);
}

} // namespace

std::string clsScaleDictionary::ScaleCode(std::string_view strType, std::string_view Notes,
                                          int& m_VariationCount) {
    scaleNoteCount_ = ScaleNoteCount(strType);
    routing_ = RoutingOfScale(strType);
    shapes_ = ShapesOfScale(strType);
    const std::vector<std::string> names = SplitText(Notes, "-");
    // An unknown root is played as E, at the nut.
    rootFret_ = std::max(RootFretOf(names.front()), 0);
    const int count = static_cast<int>(names.size()) - 1;
    m_VariationCount = count;

    // Six-note scales have five positions, like the pentatonic scales they extend.
    const int positions = count == 5 ? 5 : count + 1;
    std::vector<std::string> patterns;
    patterns.reserve(static_cast<std::size_t>(positions));
    for (int position = 1; position <= positions; ++position) {
        patterns.push_back(GetScale(position, count));
    }
    return VariationList::WritePatterns(patterns);
}

std::string clsScaleDictionary::GetScale(int position, int count) const {
    // Notes that do not fit the scale (a five-note list for a seven-note scale) have no
    // fingering; nor do names outside the catalogue.
    if (count < 4 || count > 6 || scaleNoteCount_ != count + 1 || !routing_ || shapes_ == nullptr) {
        return {};
    }
    const ShapePlacement placement = PlaceShape(*routing_, rootFret_, position);
    if (placement.shape < 1 || placement.shape > kShapeCount) {
        return {};
    }
    const ShapeTemplate& shape = shapes_->shapes[static_cast<std::size_t>(placement.shape - 1)];
    return Instantiate(ParsedTemplate(TemplateTextAt(shape, placement.baseFret)),
                       placement.baseFret);
}

} // namespace fretlore
