// Scale pattern codes and pattern lists, read and drawn on the fretboard.
#include "FuzzInput.h"
#include "dictionary/PatternCode.h"
#include "dictionary/VariationList.h"
#include "neck/Fretboard.h"
#include "neck/RecordingSurface.h"
#include "neck/Tablature.h"

using namespace fretlore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::TextOf(data, size);

    // The input is read as one pattern code; the sounding notes and the rewritten code are worked
    // out only to reach any crash, and their results are dropped.
    const PatternCode code = ReadPatternCode(text);
    static_cast<void>(SoundingNotes(code));
    static_cast<void>(WritePatternCode(code.notes));

    // The same text is also read as a list of positions; writing that list and reading it back
    // must return exactly those positions, or the run stops.
    const std::vector<std::string> positions = VariationList::Patterns(text).Codes();
    if (VariationList::Patterns(VariationList::WritePatterns(positions)).Codes() != positions) {
        fuzz::Broken("a pattern list written again reads back the same positions");
    }

    static_cast<void>(ScaleTab(text));
    RecordingSurface surface;
    Fretboard board(surface);
    // The raw text, not the parsed code, goes to a fretboard that draws onto a recording surface,
    // and the tab is then read back from what was drawn.
    board.WriteScale(std::string(text));
    static_cast<void>(board.ScaleTab());
    return 0;
}
