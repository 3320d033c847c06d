#include "charts/ChartPlayList.h"

#include "charts/ChartSheet.h"
#include "neck/Fretboard.h"
#include "neck/NeckGeometry.h"

namespace fretlore::charts {

PlayedAs PlayedAsOfLine(std::string_view line) {
    if (line.find("Scale:") != std::string_view::npos) {
        return PlayedAs::Scale;
    }
    const ChartItem item = ReadItemLine(line);
    if (item.caption.find("Chord:") != std::string::npos) {
        return PlayedAs::Chord;
    }
    return PlayedAs::Nothing;
}

namespace {

// The passages of the items, in order, up to `most` of them.
std::vector<PlayPassage> Passages(const std::vector<ChartItem>& items, std::size_t most) {
    // The notes come from a fretboard of its own, exactly as the window's board gives them to
    // the player while a chart plays, odd frets of a damaged chart included.
    PictureSurface surface(kNeckWidth, kNeckHeight);
    Fretboard board(surface);
    std::vector<PlayPassage> passages;
    for (const ChartItem& item : items) {
        if (passages.size() >= most) {
            break;
        }
        const PlayedAs playedAs = PlayedAsOfLine(ItemLine(item));
        if (playedAs == PlayedAs::Scale) {
            board.WriteScale(CodeWithRoot(item));
        } else if (playedAs == PlayedAs::Chord) {
            board.WriteChord(CodeWithRoot(item));
        } else {
            continue;
        }
        if (!board.MIDICode().empty()) {
            passages.push_back({playedAs == PlayedAs::Scale, board.MIDICode()});
        }
    }
    return passages;
}

} // namespace

std::vector<PlayPassage> PassagesOfChart(const std::vector<ChartItem>& items) {
    return Passages(items, items.size());
}

bool AnyItemSounds(const std::vector<ChartItem>& items) {
    return !Passages(items, 1).empty();
}

} // namespace fretlore::charts
