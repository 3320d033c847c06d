// The tablature entry dialog's six boxes (one line each, string 1 first), turned into a
// fingering code and drawn on the board as the dialog's OK does.
#include "FuzzInput.h"
#include "common/Text.h"
#include "dictionary/FingeringCode.h"
#include "engine/TabEntry.h"
#include "neck/Fretboard.h"
#include "neck/RecordingSurface.h"
#include "neck/Tablature.h"

using namespace fretlore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> lines = SplitText(fuzz::TextOf(data, size), "\n");
    TabEntryBoxes boxes;
    for (std::size_t i = 0; i < boxes.size() && i < lines.size(); ++i) {
        boxes[i] = lines[i];
    }
    const std::string code = ChordCodeOfTabEntry(boxes);
    static_cast<void>(MidiCodeOf(ReadFingeringCode(code)));
    static_cast<void>(ChordTab(code));
    RecordingSurface surface;
    Fretboard board(surface);
    board.WriteChord(code, true);
    return 0;
}
