// One chart item line ("Chord: E 9 (3)~code", "Map: ...~C-E-G~True") as the chart manager and
// the chart view read it, and what the fretboard is given to show it.
#include "FuzzInput.h"
#include "charts/ChartItem.h"
#include "neck/Fretboard.h"
#include "neck/RecordingSurface.h"

using namespace fretlore;
using namespace fretlore::charts;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line = fuzz::TextOf(data, size);
    const ChartItem item = ReadItemLine(line);
    const std::string name = ItemNameOf(item.caption);
    static_cast<void>(RootOfItemName(name));
    static_cast<void>(ReadBooleanText(item.code));

    RecordingSurface surface;
    Fretboard board(surface);
    switch (KindOfCaption(item.caption)) {
    case ChartItemKind::Map: {
        const MapOfItem map = ReadMapCode(item.code);
        board.MapNotes(map.notes, map.flag, true);
        break;
    }
    case ChartItemKind::Scale:
        board.WriteScale(CodeWithRoot(item));
        break;
    case ChartItemKind::Chord:
        board.WriteChord(CodeWithRoot(item));
        break;
    case ChartItemKind::None:
        break;
    }
    // An item saved again (caption and code alone) keeps its caption and code.
    const ChartItem again = ReadItemLine(ItemLine(item));
    if (again != item) {
        fuzz::Broken("an item line written again reads back the same caption and code");
    }
    return 0;
}
