#pragma once

#include <string>
#include <string_view>

// One item of a chart: its caption ("Chord: E 9 (3)") and its code, written on one line as
// caption, "~", code. These are the rules by which the manager and the sheet read an item.
namespace fretlore::charts {

enum class ChartItemKind { None, Chord, Scale, Map };

struct ChartItem {
    std::string caption;
    std::string code;

    bool operator==(const ChartItem&) const = default;
};

// Splits an item line at every "~": the caption, then the code. Three fields make the code of
// a note map (notes, "~", flag); beyond three only the second field is the code. A line
// without "~" is an item with an empty code.
ChartItem ReadItemLine(std::string_view line);

// The line as the chart file holds it: caption, "~", code.
std::string ItemLine(const ChartItem& item);

// Decided by the caption's start: "Map:", else "Scale:", else "Chord:"; anything else is an
// item that is listed but shows nothing.
ChartItemKind KindOfCaption(std::string_view caption);

// The caption's text after its first ":" (untrimmed: " E 9 (3)"); the whole caption when it
// has no ":".
std::string ItemNameOf(std::string_view caption);

// The root named at the start of an item name: its first character, with a following "#" or
// "b" (" Gb Major (1)" gives "Gb", " E 9 (3)" gives "E").
std::string RootOfItemName(std::string_view itemName);

// The chord type name of an item name: "C m7 (2)" gives "m7", "A m(M7) (1)" "m(M7)".
std::string ChordTypeOfItemName(std::string_view itemName);

// What the fretboard is given to show a chord or scale item: the code, "$" and the root, and for
// a chord of a known type "$" and its notes spelled by their degrees ("...$E$E-G#-B-D-F#").
std::string CodeWithRoot(const ChartItem& item);

// A note map item's code read as the fretboard's map: the note list and the flag.
struct MapOfItem {
    std::string notes;
    bool flag = false;
};
MapOfItem ReadMapCode(std::string_view code);

// Reads "True" and "False" (any letter case) and numbers as a boolean, as a chart's map flag
// is read; anything else is false.
bool ReadBooleanText(std::string_view text);

} // namespace fretlore::charts
