#include "charts/ChartItem.h"

#include "common/Text.h"
#include "theory/ChordTypes.h"
#include "theory/NoteSpelling.h"

namespace fretlore::charts {

ChartItem ReadItemLine(std::string_view line) {
    const std::vector<std::string> fields = SplitText(line, "~");
    ChartItem item;
    item.caption = fields[0];
    if (fields.size() == 3) {
        item.code = fields[1] + "~" + fields[2];
    } else if (fields.size() > 1) {
        item.code = fields[1];
    }
    return item;
}

std::string ItemLine(const ChartItem& item) {
    return item.caption + "~" + item.code;
}

ChartItemKind KindOfCaption(std::string_view caption) {
    if (caption.substr(0, 4) == "Map:") {
        return ChartItemKind::Map;
    }
    if (caption.substr(0, 6) == "Scale:") {
        return ChartItemKind::Scale;
    }
    if (caption.substr(0, 6) == "Chord:") {
        return ChartItemKind::Chord;
    }
    return ChartItemKind::None;
}

std::string ItemNameOf(std::string_view caption) {
    const std::size_t colon = caption.find(':');
    return std::string(colon == std::string_view::npos ? caption : caption.substr(colon + 1));
}

std::string RootOfItemName(std::string_view itemName) {
    const std::string_view name = TrimmedView(itemName);
    if (name.size() >= 2 && (name[1] == '#' || name[1] == 'b')) {
        return std::string(name.substr(0, 2));
    }
    // A name that is no key (a damaged file's) keeps its first letter whole, however many bytes
    // it takes, so it is never drawn or printed as half a character.
    std::size_t length = name.empty() ? 0 : 1;
    while (length < name.size() && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) {
        ++length;
    }
    return std::string(name.substr(0, length));
}

std::string ChordTypeOfItemName(std::string_view itemName) {
    const std::string_view name = TrimmedView(itemName);
    std::string_view rest = name.substr(RootOfItemName(name).size());
    // The variation number in brackets closes the name; a type such as m(M7) keeps its own.
    const std::size_t bracket = rest.rfind(" (");
    if (bracket != std::string_view::npos && rest.back() == ')') {
        int number = 0;
        if (ParseInt(rest.substr(bracket + 2, rest.size() - bracket - 3), number)) {
            rest = rest.substr(0, bracket);
        }
    }
    return Trimmed(rest);
}

std::string CodeWithRoot(const ChartItem& item) {
    const std::string name = ItemNameOf(item.caption);
    const std::string root = RootOfItemName(name);
    std::string code = item.code + "$" + root;
    if (KindOfCaption(item.caption) != ChartItemKind::Chord) {
        return code;
    }
    // A chord of a known type names the notes under the strings as its degrees spell them.
    const ChordType* type = ChordTypeByCode(ChordTypeCodeByName(ChordTypeOfItemName(name)));
    const std::string notes = type ? SpellChordFormula(root, type->formula) : std::string();
    if (!notes.empty()) {
        code += "$" + notes;
    }
    return code;
}

bool ReadBooleanText(std::string_view text) {
    const std::string word = ToLower(Trimmed(text));
    if (word == "true") {
        return true;
    }
    int number = 0;
    return ParseInt(word, number) && number != 0;
}

MapOfItem ReadMapCode(std::string_view code) {
    const std::vector<std::string> fields = SplitText(code, "~");
    MapOfItem map;
    map.notes = fields[0];
    map.flag = fields.size() > 1 && ReadBooleanText(fields[1]);
    return map;
}

} // namespace fretlore::charts
