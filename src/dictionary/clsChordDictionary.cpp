#include "dictionary/clsChordDictionary.h"

#include "common/Text.h"
#include "dictionary/ChordDataKeyC.h"
#include "dictionary/FingeringCode.h"
#include "dictionary/OpenChordsData.h"
#include "dictionary/VariationList.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace fretlore {

namespace {

inline constexpr int kKeyCount = 12;
inline constexpr std::size_t kMostVariations = 7;
inline constexpr int kHighestBaseFret = 12;

// Chord types whose templates sit away from the usual anchor in C (the C on string 6 at fret 8,
// the C on string 5 at fret 3).
inline constexpr int kMaj9 = 24;
inline constexpr int k7Sharp5Flat9 = 23;
inline constexpr int k13Flat9 = 32;
inline constexpr int kDim7 = 8;
inline constexpr int kKeyA = 9;

void AppendNumber(std::string& out, int value) {
    std::array<char, 12> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    out.append(digits.data(), result.ptr);
}

// Calls visit(field, index, fingerOfPair) for every comma-separated number of the main part of a
// fingering code; fingerOfPair is the finger written after a fret, so muted strings can be told
// apart. Works on views only: a lookup must not allocate beyond its answer.
template <typename Visit> void ForEachMainNumber(std::string_view code, Visit visit) {
    const std::string_view main = code.substr(0, code.find(';'));
    std::array<std::string_view, 2 * kStringCount> fields{};
    std::size_t count = 0;
    std::size_t start = 0;
    while (count < fields.size()) {
        const std::size_t comma = main.find(',', start);
        fields[count++] = main.substr(start, comma - start);
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const int finger = (i % 2 == 0 && i + 1 < count) ? ValOf(fields[i + 1]) : 0;
        visit(fields[i], i, finger);
    }
}

// The lowest fret held by a finger: where a moveable shape sits on the neck.
int BaseFret(std::string_view code) {
    int lowest = std::numeric_limits<int>::max();
    ForEachMainNumber(code, [&](std::string_view field, std::size_t index, int finger) {
        if (index % 2 == 0 && finger != kFingerMuted) {
            lowest = std::min(lowest, ValOf(field));
        }
    });
    return lowest;
}

// Writes a fingering code moved `delta` frets along the neck: every sounding string and every
// barre moves, muted strings stay "0,6", and fingers, barre strings and every separator (empty
// barre groups included) are copied as they stand.
void AppendMoved(std::string& out, std::string_view code, int delta) {
    const std::size_t semicolon = code.find(';');
    std::size_t written = 0;
    ForEachMainNumber(code, [&](std::string_view field, std::size_t index, int finger) {
        const std::size_t at = static_cast<std::size_t>(field.data() - code.data());
        out.append(code.substr(written, at - written));
        if (index % 2 == 0 && finger != kFingerMuted) {
            AppendNumber(out, ValOf(field) + delta);
        } else {
            out.append(field);
        }
        written = at + field.size();
    });
    if (semicolon == std::string_view::npos) {
        out.append(code.substr(written));
        return;
    }
    out.append(code.substr(written, semicolon - written));
    // Barre groups: "fret,from,to" moves its fret only.
    std::size_t start = semicolon;
    while (start != std::string_view::npos) {
        out.push_back(';');
        const std::size_t next = code.find(';', start + 1);
        const std::string_view group = code.substr(
            start + 1, next == std::string_view::npos ? std::string_view::npos : next - start - 1);
        const std::size_t comma = group.find(',');
        if (!group.empty() && comma != std::string_view::npos) {
            AppendNumber(out, ValOf(group.substr(0, comma)) + delta);
            out.append(group.substr(comma));
        } else {
            out.append(group);
        }
        start = next;
    }
}

// The codes of a template's voicing list, at most kMostVariations of them.
std::size_t ReadCodes(std::string_view list, std::array<std::string_view, kMostVariations>& codes) {
    const VariationList variations = VariationList::Voicings(list);
    const std::size_t count = std::min(static_cast<std::size_t>(variations.Count()), codes.size());
    for (std::size_t i = 0; i < count; ++i) {
        codes[i] = variations.Code(static_cast<int>(i) + 1);
    }
    return count;
}

std::string MovedList(std::string_view list, int delta) {
    std::array<std::string_view, kMostVariations> codes{};
    const std::size_t count = ReadCodes(list, codes);
    std::string out;
    // A fret number gains at most one digit, so the answer is never twice the template.
    out.reserve(list.size() * 2);
    AppendNumber(out, static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i) {
        out.push_back('|');
        AppendMoved(out, codes[i], delta);
    }
    return out;
}

std::string MoveableList(int key, int type) {
    struct MovedShape {
        std::string_view code;
        int delta;
        int base;
    };
    std::array<std::string_view, kMostVariations> codes{};
    const std::size_t count = ReadCodes(kKeyCMoveable[static_cast<std::size_t>(type)], codes);
    std::array<MovedShape, kMostVariations> shapes{};
    for (std::size_t i = 0; i < count; ++i) {
        const int base = BaseFret(codes[i]);
        const int delta = base + key > kHighestBaseFret ? key - 12 : key;
        shapes[i] = {codes[i], delta, base + delta};
    }
    // Insertion sort: stable, and at most seven shapes.
    for (std::size_t i = 1; i < count; ++i) {
        for (std::size_t j = i; j > 0 && shapes[j - 1].base > shapes[j].base; --j) {
            std::swap(shapes[j - 1], shapes[j]);
        }
    }
    // A dim7 takes its third shape (base fret 10 in C) down to fret 4 rather than 7 and shows it
    // third, where it lies under the hand between the first two.
    if (key == kKeyA && type == kDim7 && count > 2) {
        const auto third =
            std::find_if(shapes.begin(), shapes.begin() + static_cast<std::ptrdiff_t>(count),
                         [&](const MovedShape& shape) { return shape.code == codes[2]; });
        MovedShape pinned = *third;
        pinned.delta -= 3;
        pinned.base -= 3;
        std::copy_backward(shapes.begin() + 2, third, third + 1);
        shapes[2] = pinned;
    }

    std::string out;
    out.reserve(kKeyCMoveable[static_cast<std::size_t>(type)].size() * 2);
    AppendNumber(out, static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i) {
        out.push_back('|');
        AppendMoved(out, shapes[i].code, shapes[i].delta);
    }
    return out;
}

// The anchor of a Root 6 template in C; the key moves it with the root on string 6.
int Root6AnchorInC(int type) {
    switch (type) {
    case kMaj9:
        return 7;
    case k7Sharp5Flat9:
    case k13Flat9:
        return 6;
    default:
        return 8;
    }
}

std::string Root6List(int key, int type) {
    const std::string_view list = kKeyCRoot6[static_cast<std::size_t>(type)];
    if (list.empty()) {
        return {};
    }
    const int rootFret = ((key + 7) % 12) + 1;
    const int anchorInC = Root6AnchorInC(type);
    int anchor = rootFret - (8 - anchorInC);
    if (anchor < 1) {
        anchor += 12;
    }
    return MovedList(list, anchor - anchorInC);
}

std::string Root5List(int key, int type) {
    const std::string_view list = kKeyCRoot5[static_cast<std::size_t>(type)];
    if (list.empty()) {
        return {};
    }
    const int anchorInC = type == kMaj9 ? 15 : 3;
    // How far below its anchor the template reaches (three frets for maj9, one for dim7 and the
    // altered ninths): an anchor that would push it past the nut goes up an octave.
    std::array<std::string_view, kMostVariations> codes{};
    const std::size_t count = ReadCodes(list, codes);
    int lowest = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < count; ++i) {
        lowest = std::min(lowest, BaseFret(codes[i]));
    }
    int anchor = ((key + 2) % 12) + 1;
    if (anchor + (lowest - anchorInC) < 1) {
        anchor += 12;
    }
    return MovedList(list, anchor - anchorInC);
}

std::string OpenList(int key, int type) {
    const auto index = static_cast<std::size_t>(type);
    if (key == 0) {
        return std::string(kKeyCOpenChords[index]);
    }
    return std::string(kGeneratedOpenChords[static_cast<std::size_t>(key - 1)][index]);
}

} // namespace

std::string_view PositionFamilyName(int family) {
    switch (family) {
    case kOpenChords:
        return "Open Chords";
    case kMoveable:
        return "Moveable";
    case kRoot6BarChords:
        return "Root 6 Bar Chords";
    case kRoot5BarChords:
        return "Root 5 Bar Chords";
    default:
        return {};
    }
}

std::string clsChordDictionary::ChordCode(std::uint8_t bytTypeCode, std::uint8_t bytKeyCode,
                                          std::uint8_t bytExtensionCode) const {
    const int key = bytKeyCode;
    const int type = bytExtensionCode;
    if (key >= kKeyCount || type >= kChordTypeCount) {
        return {};
    }
    switch (bytTypeCode) {
    case kOpenChords:
        return OpenList(key, type);
    case kMoveable:
        return MoveableList(key, type);
    case kRoot6BarChords:
        return Root6List(key, type);
    case kRoot5BarChords:
        return Root5List(key, type);
    default:
        return {};
    }
}

} // namespace fretlore
