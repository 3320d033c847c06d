// Writes the position shapes of the scales that were not fingered by hand, as the source file
// src/dictionary/ScaleTemplatesGenerated.cpp. Run it after changing a scale, a routing table or
// the rules below, then check the result in:
//   cmake --build build/debug --target regenerate_scale_templates
//
// A shape is a run of consecutive scale notes from string 6 to string 1 that the fretting hand
// covers from one place on the neck: its first note lies within a fret of the base fret and all
// its notes between one fret below the base and six above it. Seven-note scales are played three
// notes a string, starting on the scale degree of the shape's number; the other scales are played
// as boxes, two or three notes a string, kept close to the pentatonic boxes they grow from.
#include "dictionary/ScaleCatalogue.h"
#include "dictionary/ScaleRouting.h"
#include "dictionary/ScaleTemplates.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fretlore {
namespace {

constexpr int kStrings = 6;
// Semitones of each open string above open string 6, strings 6 to 1.
constexpr std::array<int, kStrings> kStringSteps = {0, 5, 10, 15, 19, 24};
constexpr int kLowestOffset = -1;
constexpr int kHighestOffset = 6;

struct Note {
    int stringIndex = 0; // 0 is string 6
    int offset = 0;      // frets from the base fret
    int finger = 0;
};

using Shape = std::vector<Note>;

// How a scale is laid out on the strings.
struct Layout {
    std::string_view scale;
    std::vector<int> totals; // allowed entry counts
    int fewestOnString = 2;
    int mostOnString = 3;
    bool threePerString = false;     // seven-note scales
    std::string_view referenceScale; // hand-fingered scale whose boxes this one follows
};

// Where the routing tables play a shape: its base fret above the root, and whether it
// reaches the nut.
struct ShapeUse {
    bool used = false;
    int baseAboveRoot = 0;
    bool atBaseZero = false;
    bool atBaseOne = false;
};

int PitchClass(int semitones) {
    return ((semitones % 12) + 12) % 12;
}

std::vector<int> ScaleSemitones(std::string_view scale) {
    std::vector<int> semitones;
    const ScaleRow* row = ScaleRowByName(scale);
    std::string formula(row->formula);
    std::replace(formula.begin(), formula.end(), '-', ' ');
    std::istringstream positions(formula);
    for (int position = 0; positions >> position;) {
        semitones.push_back(PitchClass(position - 1));
    }
    return semitones;
}

bool InScale(const std::vector<int>& semitones, int pitch) {
    return std::find(semitones.begin(), semitones.end(), PitchClass(pitch)) != semitones.end();
}

std::array<ShapeUse, kShapeCount> ShapeUses(ScaleRouting routing) {
    std::array<ShapeUse, kShapeCount> uses{};
    for (int rootFret = 0; rootFret < kRootFretCount; ++rootFret) {
        for (int position = 1; position <= PositionCountOf(routing); ++position) {
            const ShapePlacement placement = PlaceShape(routing, rootFret, position);
            ShapeUse& use = uses[static_cast<std::size_t>(placement.shape - 1)];
            const int above = PitchClass(placement.baseFret - rootFret);
            if (use.used && use.baseAboveRoot != above) {
                std::cerr << "routing places shape " << placement.shape
                          << " at two distances from the root\n";
                std::exit(1);
            }
            use.used = true;
            use.baseAboveRoot = above;
            use.atBaseZero = use.atBaseZero || placement.baseFret == 0;
            use.atBaseOne = use.atBaseOne || placement.baseFret == 1;
        }
    }
    return uses;
}

// Pitch of a note in semitones above the root on string 6.
int PitchOf(const Note& note, int baseAboveRoot) {
    return baseAboveRoot + note.offset + kStringSteps[static_cast<std::size_t>(note.stringIndex)];
}

// Every way of laying the scale's notes from a first note over the six strings.
void Enumerate(const std::vector<int>& run, const Layout& layout, int baseAboveRoot,
               int lowestOffset, std::size_t next, int stringIndex, Shape& shape,
               std::vector<Shape>& found) {
    if (stringIndex == kStrings) {
        if (std::find(layout.totals.begin(), layout.totals.end(), static_cast<int>(next)) !=
            layout.totals.end()) {
            found.push_back(shape);
        }
        return;
    }
    for (int count = layout.fewestOnString; count <= layout.mostOnString; ++count) {
        bool fits = next + static_cast<std::size_t>(count) <= run.size();
        for (int i = 0; fits && i < count; ++i) {
            const int offset = run[next + static_cast<std::size_t>(i)] - baseAboveRoot -
                               kStringSteps[static_cast<std::size_t>(stringIndex)];
            fits = offset >= lowestOffset && offset <= kHighestOffset;
        }
        if (!fits) {
            continue;
        }
        for (int i = 0; i < count; ++i) {
            const int offset = run[next + static_cast<std::size_t>(i)] - baseAboveRoot -
                               kStringSteps[static_cast<std::size_t>(stringIndex)];
            shape.push_back({stringIndex, offset, 0});
        }
        Enumerate(run, layout, baseAboveRoot, lowestOffset, next + static_cast<std::size_t>(count),
                  stringIndex + 1, shape, found);
        shape.resize(shape.size() - static_cast<std::size_t>(count));
    }
}

std::vector<Note> NotesOnString(const Shape& shape, int stringIndex) {
    std::vector<Note> notes;
    for (const Note& note : shape) {
        if (note.stringIndex == stringIndex) {
            notes.push_back(note);
        }
    }
    return notes;
}

// Lower is easier to play and closer to the reference box.
int Difficulty(const Shape& shape, int firstOffsetWanted,
               const std::set<std::pair<int, int>>& reference,
               const std::vector<int>& referenceSemitones, int baseAboveRoot) {
    int lowest = std::numeric_limits<int>::max();
    int highest = std::numeric_limits<int>::min();
    int score = 0;
    for (const Note& note : shape) {
        lowest = std::min(lowest, note.offset);
        highest = std::max(highest, note.offset);
        if (note.offset < 0) {
            score += 4; // reaching back behind the index finger
        }
    }
    score += 10 * (highest - lowest);
    for (int s = 0; s < kStrings; ++s) {
        const std::vector<Note> notes = NotesOnString(shape, s);
        const int stretch = notes.back().offset - notes.front().offset;
        score += 6 * std::max(0, stretch - 3) + 30 * std::max(0, stretch - 4);
    }
    if (shape.front().offset != firstOffsetWanted) {
        score += 2;
    }
    if (!reference.empty()) {
        std::set<std::pair<int, int>> boxNotes;
        for (const Note& note : shape) {
            if (InScale(referenceSemitones, PitchOf(note, baseAboveRoot))) {
                boxNotes.insert({note.stringIndex, note.offset});
            }
        }
        for (const auto& note : boxNotes) {
            score += reference.count(note) == 0 ? 5 : 0;
        }
        for (const auto& note : reference) {
            score += boxNotes.count(note) == 0 ? 5 : 0;
        }
    }
    return score;
}

// Three notes on a string: index finger first, little finger last unless the notes lie on
// three neighbouring frets.
void FingerThreePerString(Shape& shape) {
    for (int s = 0; s < kStrings; ++s) {
        std::vector<Note*> notes;
        for (Note& note : shape) {
            if (note.stringIndex == s) {
                notes.push_back(&note);
            }
        }
        const int first = notes[1]->offset - notes[0]->offset;
        const int second = notes[2]->offset - notes[1]->offset;
        notes[0]->finger = 1;
        if (first + second == 2) {
            notes[1]->finger = 2;
            notes[2]->finger = 3;
        } else {
            notes[1]->finger = first > second ? 3 : 2;
            notes[2]->finger = 4;
        }
    }
}

// The fingers 1..4, ascending, nearest to "one finger a fret" from the hand's place.
int FingerString(std::vector<Note*>& notes, int handFret, bool apply) {
    const int count = static_cast<int>(notes.size());
    int bestCost = std::numeric_limits<int>::max();
    std::vector<int> best;
    std::vector<int> fingers(static_cast<std::size_t>(count));
    // Each choice of `count` fingers out of four, in ascending order.
    for (int mask = 0; mask < 16; ++mask) {
        if (std::popcount(static_cast<unsigned>(mask)) != count) {
            continue;
        }
        int i = 0;
        for (int finger = 1; finger <= 4; ++finger) {
            if ((mask & (1 << (finger - 1))) != 0) {
                fingers[static_cast<std::size_t>(i++)] = finger;
            }
        }
        int cost = 0;
        for (int n = 0; n < count; ++n) {
            const int ideal = notes[static_cast<std::size_t>(n)]->offset - handFret + 1;
            cost += std::abs(fingers[static_cast<std::size_t>(n)] - ideal);
            if (n > 0) {
                // Two fingers spread over more frets than lie between them is a stretch.
                const int frets = notes[static_cast<std::size_t>(n)]->offset -
                                  notes[static_cast<std::size_t>(n - 1)]->offset;
                const int between =
                    fingers[static_cast<std::size_t>(n)] - fingers[static_cast<std::size_t>(n - 1)];
                cost += 2 * std::max(0, frets - between - 1);
            }
        }
        if (cost < bestCost) {
            bestCost = cost;
            best = fingers;
        }
    }
    if (apply) {
        for (int n = 0; n < count; ++n) {
            notes[static_cast<std::size_t>(n)]->finger = best[static_cast<std::size_t>(n)];
        }
    }
    return bestCost;
}

void FingerBox(Shape& shape) {
    int lowest = std::numeric_limits<int>::max();
    for (const Note& note : shape) {
        lowest = std::min(lowest, note.offset);
    }
    int bestHand = lowest;
    int bestCost = std::numeric_limits<int>::max();
    for (int hand = lowest; hand <= lowest + 2; ++hand) {
        int cost = 0;
        for (int s = 0; s < kStrings; ++s) {
            std::vector<Note*> notes;
            for (Note& note : shape) {
                if (note.stringIndex == s) {
                    notes.push_back(&note);
                }
            }
            cost += FingerString(notes, hand, false);
        }
        if (cost < bestCost) {
            bestCost = cost;
            bestHand = hand;
        }
    }
    for (int s = 0; s < kStrings; ++s) {
        std::vector<Note*> notes;
        for (Note& note : shape) {
            if (note.stringIndex == s) {
                notes.push_back(&note);
            }
        }
        FingerString(notes, bestHand, true);
    }
}

// The shape played at the nut: open strings take finger 0, and a string with an open note or
// lying within the first four frets is fingered one finger a fret.
Shape AtTheNut(Shape shape, int baseFret) {
    for (int s = 0; s < kStrings; ++s) {
        std::vector<Note*> notes;
        for (Note& note : shape) {
            if (note.stringIndex == s) {
                notes.push_back(&note);
            }
        }
        const bool open = baseFret + notes.front()->offset == 0;
        if (!open && baseFret + notes.back()->offset > 4) {
            continue;
        }
        std::vector<Note*> fretted;
        for (Note* note : notes) {
            if (baseFret + note->offset == 0) {
                note->finger = 0;
            } else {
                fretted.push_back(note);
            }
        }
        // One finger a fret from fret 1: the hand's place is the base fret's distance to it.
        FingerString(fretted, 1 - baseFret, true);
    }
    return shape;
}

bool ReachesTheNut(const Shape& shape, int baseFret) {
    return std::any_of(shape.begin(), shape.end(),
                       [baseFret](const Note& note) { return baseFret + note.offset <= 0; });
}

std::string OffsetText(int offset) {
    if (offset == 0) {
        return "b";
    }
    return offset > 0 ? "b+" + std::to_string(offset) : "b" + std::to_string(offset);
}

// The shape as C++ string literals, two guitar strings a line.
std::string Literal(const Shape& shape, const std::string& indent) {
    std::string text = "\"";
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Note& note = shape[i];
        if (i > 0) {
            text += '|';
            if (note.stringIndex != shape[i - 1].stringIndex && note.stringIndex % 2 == 0) {
                text += "\"\n" + indent + "\"";
            }
        }
        text += std::to_string(6 - note.stringIndex) + ',' + OffsetText(note.offset) + ',' +
                std::to_string(note.finger);
    }
    return text + "\"";
}

// The (string, fret) of every note of a shape played at a base fret, in the shape's order.
std::vector<std::pair<int, int>> FretsAt(const Shape& shape, int baseFret) {
    std::vector<std::pair<int, int>> frets;
    for (const Note& note : shape) {
        frets.emplace_back(note.stringIndex, baseFret + note.offset);
    }
    return frets;
}

// A pattern of a scale fingered by hand that sounds exactly these frets (the pentatonic major
// boxes are the pentatonic minor boxes of the relative minor, natural minor positions are major
// ones): the shape takes its fingers, so the same frets are always played the same way.
bool TakeHandFingers(Shape& shape, int baseFret) {
    const std::vector<std::pair<int, int>> frets = FretsAt(shape, baseFret);
    for (const ScaleShapes& scale : HandFingeredScaleShapes()) {
        for (const ShapeTemplate& hand : scale.shapes) {
            if (hand.entries.empty()) {
                continue;
            }
            for (int handBase = 0; handBase <= 12; ++handBase) {
                const auto entries = ReadShapeTemplate(TemplateTextAt(hand, handBase));
                if (!entries || entries->size() != shape.size()) {
                    continue;
                }
                bool same = true;
                for (std::size_t i = 0; i < entries->size() && same; ++i) {
                    const TemplateEntry& entry = (*entries)[i];
                    const int fret = handBase + entry.offset;
                    // A note at the nut is an open string, fingered 0; anything else is no
                    // pattern the dictionary shows.
                    same = frets[i] == std::make_pair(6 - entry.string, fret) && fret >= 0 &&
                           (fret == 0) == (entry.finger == 0);
                }
                if (same) {
                    for (std::size_t i = 0; i < entries->size(); ++i) {
                        shape[i].finger = (*entries)[i].finger;
                    }
                    return true;
                }
            }
        }
    }
    return false;
}

// Any fret well away from the nut: there a shape's frets equal a hand-fingered pattern's
// wherever the two shapes match up to a move along the neck.
constexpr int kFreeBase = 6;

struct Choice {
    Shape shape;
    bool relaxedStart = false;
};

std::optional<Choice> BestShape(const Layout& layout, int shapeNumber, int baseAboveRoot,
                                int lowestOffset) {
    const std::vector<int> semitones = ScaleSemitones(layout.scale);
    std::set<std::pair<int, int>> reference;
    std::vector<int> referenceSemitones;
    if (!layout.referenceScale.empty()) {
        referenceSemitones = ScaleSemitones(layout.referenceScale);
        const ScaleShapes* shapes = ShapesOfScale(layout.referenceScale);
        const auto entries =
            ReadShapeTemplate(shapes->shapes[static_cast<std::size_t>(shapeNumber - 1)].entries);
        for (const TemplateEntry& entry : *entries) {
            reference.insert({6 - entry.string, entry.offset});
        }
    }
    const int degreeSemitone =
        semitones[static_cast<std::size_t>(shapeNumber - 1) % semitones.size()];
    // A shape starts within a fret of its base; only when the scale has no note there does it
    // start two frets up.
    for (const bool relaxed : {false, true}) {
        std::vector<Shape> found;
        const std::vector<int> firstOffsets =
            relaxed ? std::vector<int>{2} : std::vector<int>{-1, 0, 1};
        for (const int firstOffset : firstOffsets) {
            const int first = baseAboveRoot + firstOffset;
            if (firstOffset < lowestOffset || !InScale(semitones, first)) {
                continue;
            }
            if (layout.threePerString && PitchClass(first) != degreeSemitone) {
                continue;
            }
            std::vector<int> run = {first};
            while (run.size() < 24) {
                int next = run.back() + 1;
                while (!InScale(semitones, next)) {
                    ++next;
                }
                run.push_back(next);
            }
            Shape shape;
            Enumerate(run, layout, baseAboveRoot, lowestOffset, 0, 0, shape, found);
        }
        if (found.empty()) {
            continue;
        }
        const int wanted = PitchClass(degreeSemitone - baseAboveRoot + 1) - 1;
        const auto best =
            std::min_element(found.begin(), found.end(), [&](const Shape& a, const Shape& b) {
                return Difficulty(a, wanted, reference, referenceSemitones, baseAboveRoot) <
                       Difficulty(b, wanted, reference, referenceSemitones, baseAboveRoot);
            });
        Choice choice{*best, relaxed};
        if (layout.threePerString) {
            FingerThreePerString(choice.shape);
        } else {
            FingerBox(choice.shape);
        }
        return choice;
    }
    return std::nullopt;
}

std::vector<Layout> Layouts() {
    std::vector<Layout> layouts;
    for (const ScaleRow& row : ScaleRows()) {
        if (HandFingeredScaleShapes().end() !=
                std::find_if(HandFingeredScaleShapes().begin(), HandFingeredScaleShapes().end(),
                             [&](const ScaleShapes& s) { return s.scale == row.name; }) ||
            row.name == "Gagaku (Ryo)" || row.name == "Zokugaku") {
            continue; // fingered by hand, or sharing the shapes of a scale with the same notes
        }
        const int notes = ScaleNoteCount(row.name);
        if (notes == 7) {
            layouts.push_back({row.name, {18}, 3, 3, true, {}});
        } else if (row.name == "Pentatonic Major") {
            layouts.push_back({row.name, {12}, 2, 2, false, "Major Blues"});
        } else if (row.name == "Blues") {
            layouts.push_back({row.name, {14, 15}, 2, 3, false, "Pentatonic Minor"});
        } else {
            layouts.push_back({row.name, {13}, 2, 3, false, {}});
        }
    }
    return layouts;
}

int Generate(std::ostream& out) {
    out << "// Written by tools/scale_templates: change the generator and run it again\n"
           "// rather than editing this file.\n"
           "#include \"dictionary/ScaleTemplates.h\"\n\n"
           "namespace fretlore {\n\nnamespace {\n\n"
           "constexpr ScaleShapes kGenerated[] = {\n";
    for (const Layout& layout : Layouts()) {
        const std::array<ShapeUse, kShapeCount> uses = ShapeUses(*RoutingOfScale(layout.scale));
        out << "    {\"" << layout.scale << "\",\n     {{\n";
        for (int n = 1; n <= kShapeCount; ++n) {
            const ShapeUse& use = uses[static_cast<std::size_t>(n - 1)];
            if (!use.used) {
                out << "         {},\n";
                continue;
            }
            // A shape played at the nut must not reach behind it, so that its variant there only
            // opens the strings.
            std::optional<Choice> choice =
                BestShape(layout, n, use.baseAboveRoot, use.atBaseZero ? 0 : kLowestOffset);
            if (!choice) {
                std::cerr << layout.scale << ": no shape " << n << " fits\n";
                return 1;
            }
            if (choice->relaxedStart) {
                std::cerr << layout.scale << ": shape " << n
                          << " starts two frets above its base; the scale has no note nearer\n";
            }
            TakeHandFingers(choice->shape, kFreeBase);
            const auto atTheNut = [&](int baseFret) {
                Shape variant = AtTheNut(choice->shape, baseFret);
                TakeHandFingers(variant, baseFret);
                return variant;
            };
            const std::string indent(10, ' ');
            const std::string atZero = use.atBaseZero && ReachesTheNut(choice->shape, 0)
                                           ? Literal(atTheNut(0), indent)
                                           : "\"\"";
            const std::string atOne = use.atBaseOne && ReachesTheNut(choice->shape, 1)
                                          ? Literal(atTheNut(1), indent)
                                          : "\"\"";
            out << "         // shape " << n << "\n         {" << Literal(choice->shape, indent)
                << ",\n          " << atZero
                << (atZero.size() + atOne.size() == 4 ? ", " : ",\n          ") << atOne;
            out << "},\n";
        }
        out << "     }}},\n";
    }
    out << "};\n\n} // namespace\n\n"
           "std::span<const ScaleShapes> GeneratedScaleShapes() {\n"
           "    return kGenerated;\n}\n\n} // namespace fretlore\n";
    return 0;
}

} // namespace
} // namespace fretlore

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: fretlore_scale_templates OUTPUT.cpp\n";
        return 2;
    }
    std::ostringstream text;
    if (fretlore::Generate(text) != 0) {
        return 1;
    }
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << text.str();
    return file.good() ? 0 : 1;
}
