#include "charts/ChartItem.h"

#include "common/Text.h"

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
    return std::string(name.substr(0, 1));
}

std::string CodeWithRoot(const ChartItem& item) {
    return item.code + "$" + RootOfItemName(ItemNameOf(item.caption));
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
