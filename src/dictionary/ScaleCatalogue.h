#pragma once

#include <span>
#include <string_view>
#include <vector>

// The 28 scales in seven categories, with their formulas, constructions and usage tips.
namespace fretlore {

inline constexpr int kScaleCategoryCount = 7;
inline constexpr int kScaleCount = 28;

struct ScaleRow {
    int category;               // 0 "Major Scales" .. 6 "Japanese Scales"
    int button;                 // position of its button within the category
    std::string_view name;      // exact text; ties selector, calculator and dictionary together
    std::string_view formula;   // 1-based chromatic positions, "1-3-5-6-8-10-12"
    std::string_view construction; // "1, 1, 1/2, 1, 1, 1, 1/2"
    std::string_view tip;       // usage tip shown beside the fretboard
};

std::span<const ScaleRow> ScaleRows();

// The category names in code order; empty for other codes.
std::string_view ScaleCategoryName(int category);

// The row of a name, compared exactly and case-sensitively; nullptr when there is none.
const ScaleRow* ScaleRowByName(std::string_view name);

// The names of a category in button order.
std::vector<std::string_view> ScaleNamesOf(int category);

// The number of notes of a scale (the formula's positions), 0 for an unknown name.
int ScaleNoteCount(std::string_view name);

} // namespace fretlore
