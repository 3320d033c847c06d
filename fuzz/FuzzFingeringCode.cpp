// Fingering codes and voicing lists, as they come from the dictionaries, from charts and from
// the clipboard, read and drawn on the fretboard.
#include "FuzzInput.h"
#include "dictionary/FingeringCode.h"
#include "dictionary/VariationList.h"
#include "neck/Fretboard.h"
#include "neck/RecordingSurface.h"
#include "neck/Tablature.h"

using namespace fretlore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::TextOf(data, size);

    const FingeringCode code = ReadFingeringCode(text);
    static_cast<void>(SoundingNotes(code));
    static_cast<void>(MidiCodeOf(code));
    static_cast<void>(SplitRootSuffix(text));

    const std::vector<std::string> voicings = VariationList::Voicings(text).Codes();
    if (VariationList::Voicings(VariationList::WriteVoicings(voicings)).Codes() != voicings) {
        fuzz::Broken("a voicing list written again reads back the same voicings");
    }

    static_cast<void>(ChordTab(text));
    RecordingSurface surface;
    Fretboard board(surface);
    board.WriteChord(std::string(text), true);
    static_cast<void>(board.ChordTab());
    return 0;
}
