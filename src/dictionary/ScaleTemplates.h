#pragma once

#include "dictionary/ScaleRouting.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The hand-made position shapes of each scale. A shape is written like a pattern code whose
// frets are offsets from a base fret: "6,b,1|6,b+2,2|5,b-1,1" (string, fret, finger). Where a
// shape is played at base fret 0 or 1 and a note would reach the nut, a variant with open
// strings replaces the whole shape.
namespace fretlore {

inline constexpr int kShapeCount = 7;

struct ShapeTemplate {
    std::string_view entries;    // empty for a shape the scale does not use
    std::string_view atBaseZero; // variant at base fret 0, or empty
    std::string_view atBaseOne;  // variant at base fret 1, or empty
};

struct ScaleShapes {
    std::string_view scale;                        // catalogue name
    std::array<ShapeTemplate, kShapeCount> shapes; // shape 1 first
};

// Major, Pentatonic Minor and Major Blues, as they were fingered by hand.
std::span<const ScaleShapes> HandFingeredScaleShapes();

// The other scales' shapes, written by tools/scale_templates.
std::span<const ScaleShapes> GeneratedScaleShapes();

// The shapes a scale is played with: Gagaku (Ryo) shares those of Pentatonic Major and Zokugaku
// those of Pentatonic Minor. nullptr for a name outside the catalogue.
const ScaleShapes* ShapesOfScale(std::string_view scaleName);

// The routing table a scale's positions follow; nothing for a name outside the catalogue.
std::optional<ScaleRouting> RoutingOfScale(std::string_view scaleName);

struct TemplateEntry {
    int string = 0;
    int offset = 0; // frets above (or below) the base fret
    int finger = 0;
};

// Reads a shape's text; nothing when an entry is not of the form string,b[+-k],finger.
std::optional<std::vector<TemplateEntry>> ReadShapeTemplate(std::string_view text);

// The template of a shape at a base fret, variant included, as a pattern code.
std::string_view TemplateTextAt(const ShapeTemplate& shape, int baseFret);

} // namespace fretlore
