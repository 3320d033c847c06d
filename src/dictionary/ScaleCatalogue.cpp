/*
 * Holds the fixed catalogue of 28 scales as a constexpr table and answers lookups over it. Each
 * row's category indexes kCategoryNames, and its button orders it among that category's rows. Name
 * lookups are exact linear scans that return pointers into the static table, so they stay valid
 * for the whole run. ScaleNoteCount derives a scale's size from its formula, and RoutingOfScale in
 * ScaleTemplates.cpp chooses position routing from that count. Major's construction "1, 1, 1/2, 1,
 * 1, 1, 1/2" lists its formula's gaps of 2, 2, 1, 2, 2, 2 semitones as whole tones, then the
 * 1-semitone step back to the octave.
 */
#include "dictionary/ScaleCatalogue.h"

#include "common/CoreMessages.h"

#include <algorithm>
#include <array>

namespace fretlore {

namespace {

// The order must match the category codes 0..6 used in kScaleRows, because ScaleCategoryName
// returns an entry by index.
constexpr std::array<std::string_view, kScaleCategoryCount> kCategoryNames = {
    "Major Scales",   "Minor Scales",  "Pentatonic Scales", "Blues Scales",
    "Altered Scales", "Exotic Scales", "Japanese Scales",
};

// Texts are shown as they stand: the blank item in the Lydian Minor construction and the
// trailing blank of the Natural Minor tip are part of the display.
constexpr std::array<ScaleRow, kScaleCount> kScaleRows = {{
    {0, 0, "Major", "1-3-5-6-8-10-12", "1, 1, 1/2, 1, 1, 1, 1/2",
     CORE_TRANSLATE_NOOP(
         "CoreMessage",
         "The Major scale can be used with any chords from the major key. Example: The C Major "
         "scale "
         "can be used with C, Dm, Em, F, G, Am, and Bdim chords and their extensions.")},
    {0, 1, "Harmonic Major", "1-3-5-6-8-9-12", "1, 1, 1/2, 1, 1/2, 1-1/2, 1/2",
     CORE_TRANSLATE_NOOP(
         "CoreMessage",
         "The Harmonic Major scale can be used with major, M7, M7#5, and + chords.")},
    {0, 2, "Hungarian Major", "1-4-5-7-8-10-11", "1-1/2, 1/2, 1, 1/2, 1, 1/2, 1",
     CORE_TRANSLATE_NOOP(
         "CoreMessage",
         "The Hungarian Major scale can be used with 7th chords (especially the 7b5#9 chord).")},
    {0, 3, "Neopolitan Major", "1-2-4-6-8-10-12", "1/2, 1, 1, 1, 1, 1, 1/2",
     CORE_TRANSLATE_NOOP(
         "CoreMessage",
         "The Neopolitan Major scale can be used with minor, m6th, and m+7 chords.")},
    {1, 0, "Natural Minor", "1-3-4-6-8-9-11", "1, 1/2, 1, 1, 1/2, 1, 1",
     CORE_TRANSLATE_NOOP(
         "CoreMessage",
         "The Natural Minor scale can be used with all minor type chords (min, m7, m9 etc.). ")},
    {1, 1, "Harmonic Minor", "1-3-4-6-8-9-12", "1, 1/2, 1, 1, 1/2, 1-1/2, 1/2",
     CORE_TRANSLATE_NOOP(
         "CoreMessage",
         "The Harmonic Minor scale can be used with min, m7, m9, m+7 and other chords within a "
         "minor "
         "key.  Example: You can use an A Harmonic Minor scale over Am, Bm7b5, Dm, and E7.")},
    {1, 2, "Jazz Minor", "1-3-4-6-8-10-12", "1, 1/2, 1, 1, 1, 1, 1/2",
     CORE_TRANSLATE_NOOP("CoreMessage", "Use the Jazz Minor scale with all Minor type chords.")},
    {1, 3, "Lydian Minor", "1-3-5-7-8-9-11", "1, 1, 1, ,1/2, 1/2, 1, 1",
     CORE_TRANSLATE_NOOP("CoreMessage",
                         "The Lydian Minor scale can be used with 7b5 or 7#5 chords")},
    {1, 4, "Hungarian Minor", "1-3-4-7-8-9-12", "1, 1/2, 1-1/2, 1/2, 1/2, 1-1/2, 1/2",
     CORE_TRANSLATE_NOOP("CoreMessage",
                         "The Hungarian Minor scale can be used with Minor or m+7 type chords.")},
    {1, 5, "Neopolitan Minor", "1-2-4-6-8-9-12", "1/2, 1, 1, 1, 1/2, 1-1/2, 1/2",
     CORE_TRANSLATE_NOOP("CoreMessage",
                         "The Neopolitan Minor scale can be used with Minor or m+7 type chords.")},
    {2, 0, "Pentatonic Major", "1-3-5-8-10", "1, 1, 1-1/2, 1, 1-1/2",
     CORE_TRANSLATE_NOOP("CoreMessage", "The Pentatonic Major scale can be used with major type "
                                        "chords.  This is also known as the "
                                        "Country Lead scale and is usually one of the first scales "
                                        "learned because of it's ease of "
                                        "use.")},
    {2, 1, "Pentatonic Minor", "1-4-6-8-11", "1-1/2, 1, 1, 1-1/2, 1",
     CORE_TRANSLATE_NOOP(
         "CoreMessage", "The Pentatonic Minor scale can be used with all chord types.  Also known "
                        "as the Lead scale "
                        "it is also one of the first scales learned because of it's ease of use.")},
    {3, 0, "Blues", "1-4-6-7-8-11", "1-1/2, 1, 1/2, 1/2, 1-1/2, 1",
     CORE_TRANSLATE_NOOP(
         "CoreMessage",
         "The Blues Scale is one of the most frequently used scales on the guitar.  It can be used "
         "with anything.  When using the Blues scale in a progression, use the scale with the same "
         "root keynote of the chord you begin with.  Example: If the first chord is A (or A7) - "
         "use "
         "the A Blues scale. When the chords in the progression change, it is not necessary to "
         "change "
         "the scale.")},
    {3, 1, "Major Blues", "1-3-4-5-8-10", "1, 1/2, 1/2, 1-1/2, 1, 1-1/2",
     CORE_TRANSLATE_NOOP("CoreMessage", "The Major Blues scale can be used with all Major type "
                                        "chords as well as add9, 6/9, and 7th "
                                        "chords.")},
    {4, 0, "Leading Whole Tone", "1-3-5-7-9-11-12", "1, 1, 1, 1, 1, 1/2, 1/2",
     CORE_TRANSLATE_NOOP(
         "CoreMessage",
         "The Leading Whole Tone scale can be used with Major, M7b5, M7#11, and M7#5 chords.")},
    {5, 0, "Arabian", "1-3-5-6-7-9-11", "1, 1, 1/2, 1/2, 1, 1, 1",
     CORE_TRANSLATE_NOOP("CoreMessage", "The Arabian scale can be used with 7b5 and 7#5 chords.")},
    {5, 1, "Byzantine", "1-2-5-6-8-9-12", "1/2, 1-1/2, 1/2, 1, 1/2, 1-1/2, 1/2",
     CORE_TRANSLATE_NOOP("CoreMessage",
                         "The Byzantine scale can be used with all Major type chords.")},
    {5, 2, "Hungarian Gypsy", "1-3-5-7-8-9-11", "1, 1, 1, 1/2, 1/2, 1, 1",
     CORE_TRANSLATE_NOOP("CoreMessage",
                         "The Hungarian Gypsy scale can be used with 7b5 and 7#5 chords.")},
    {5, 3, "Persian", "1-2-5-6-7-9-12", "1/2, 1-1/2, 1/2, 1/2, 1, 1-1/2, 1/2",
     CORE_TRANSLATE_NOOP("CoreMessage",
                         "The Persian scale can be used with M7b5 and M7#5 chords.")},
    {5, 4, "East Indian Purvi", "1-2-5-7-8-9-12", "1/2, 1-1/2, 1, 1/2, 1/2, 1-1/2, 1/2",
     CORE_TRANSLATE_NOOP(
         "CoreMessage",
         "The East Indian Purvi scale can be used with Major, M7, and M7#11 chords.")},
    {5, 5, "Oriental", "1-2-5-6-7-10-11", "1/2, 1-1/2, 1/2, 1/2, 1-1/2, 1/2, 1",
     CORE_TRANSLATE_NOOP("CoreMessage", "The Oriental scale can be used with 7b5 and 7b9 chords.")},
    {5, 6, "Double Harmonic", "1-2-5-6-8-9-12", "1/2, 1-1/2, 1/2, 1, 1/2, 1-1/2, 1/2",
     CORE_TRANSLATE_NOOP("CoreMessage",
                         "The Double Harmonic scale can be used with Major and M7 type chords.")},
    {5, 7, "Enigmatic", "1-2-5-7-9-11-12", "1/2, 1-1/2, 1, 1, 1, 1/2, 1/2",
     CORE_TRANSLATE_NOOP(
         "CoreMessage",
         "The Enigmatic scale can be used with Major, M7#11, M7#5, and 7b5b9 chords.")},
    {5, 8, "Overtone", "1-3-5-7-8-10-11", "1, 1, 1, 1/2, 1, 1/2, 1",
     CORE_TRANSLATE_NOOP("CoreMessage",
                         "The Overtone scale can be used with 7#11 and 7b5 chords.")},
    {6, 0, "Gagaku (Ryo)", "1-3-5-8-10", "1, 1, 1-1/2, 1, 1-1/2",
     CORE_TRANSLATE_NOOP("CoreMessage", "The Gagaku (Ryo) scale can be used with major type "
                                        "chords.  Notice that it is the same as "
                                        "the pentatonic major scale.")},
    {6, 1, "Zokugaku", "1-4-6-8-11", "1-1/2, 1, 1, 1-1/2, 1",
     CORE_TRANSLATE_NOOP("CoreMessage", "The Zokugaku scale can be used with minor or minor 7th "
                                        "chords.  Notice that it is the same "
                                        "as the pentatonic minor scale.")},
    {6, 2, "In Sen Pou", "1-2-6-8-9", "1/2, 2, 1, 1/2, 2",
     CORE_TRANSLATE_NOOP("CoreMessage", "The In Sen Pou scale can be used with minor, m7 or major "
                                        "type chords that have a root that "
                                        "starts on the scale's second note.")},
    {6, 3, "Okinawa", "1-5-6-8-12", "2, 1/2, 1, 2, 1/2",
     CORE_TRANSLATE_NOOP("CoreMessage", "The Okinawa scale can be used with major type chords.")},
}};

} // namespace

// The span covers all 28 rows in table order, grouped by category with buttons counting up from 0:
// 4, 6, 2, 2, 1, 9 and 4 rows. A new row needs kScaleCount raised too. Extra initializers fail to
// compile, and missing ones leave value-initialized rows with category 0, button 0 and an empty
// name.
std::span<const ScaleRow> ScaleRows() {
    return kScaleRows;
}

std::string_view ScaleCategoryName(int category) {
    // This range check guards the array index, so -1 or 7 gives an empty view rather than reading
    // outside kCategoryNames.
    if (category < 0 || category >= kScaleCategoryCount) {
        return {};
    }
    return kCategoryNames[static_cast<std::size_t>(category)];
}

const ScaleRow* ScaleRowByName(std::string_view name) {
    // The first row with that name wins, and each name in the table is distinct. Gagaku (Ryo) and
    // Pentatonic Major share a formula but stay separate rows.
    const auto found = std::find_if(kScaleRows.begin(), kScaleRows.end(),
                                    [name](const ScaleRow& row) { return row.name == name; });
    // A null result is what ShapesOfScale and ScaleNoteCount treat as a name outside the
    // catalogue.
    return found == kScaleRows.end() ? nullptr : &*found;
}

// Pointers are collected first so the rows can be sorted without copying them. An unknown category
// matches no row and yields an empty list.
std::vector<std::string_view> ScaleNamesOf(int category) {
    std::vector<const ScaleRow*> rows;
    for (const ScaleRow& row : kScaleRows) {
        if (row.category == category) {
            rows.push_back(&row);
        }
    }
    // Buttons are distinct within a category, so an unstable sort still gives one order. The table
    // already lists rows by button, so the sort leaves them as they are unless that order changes.
    std::sort(rows.begin(), rows.end(),
              [](const ScaleRow* a, const ScaleRow* b) { return a->button < b->button; });
    std::vector<std::string_view> names;
    for (const ScaleRow* row : rows) {
        names.push_back(row->name);
    }
    return names;
}

int ScaleNoteCount(std::string_view name) {
    const ScaleRow* row = ScaleRowByName(name);
    if (row == nullptr) {
        return 0;
    }
    // Positions are joined by "-", so dashes plus one is the note count. Major's "1-3-5-6-8-10-12"
    // has six dashes and gives 7, Blues' "1-4-6-7-8-11" gives 6, and Okinawa gives 5.
    return static_cast<int>(std::count(row->formula.begin(), row->formula.end(), '-')) + 1;
}

} // namespace fretlore
