// Whole chart files as they come from disk (UTF-8 or the older Western code page, CR LF or LF),
// read, written back, judged for opening and drawn as a sheet with its title block.
#include "FuzzInput.h"
#include "charts/ChartDocuments.h"
#include "charts/ChartFile.h"
#include "charts/ChartSheet.h"
#include "charts/ChartText.h"
#include "neck/RecordingSurface.h"

using namespace fretlore;
using namespace fretlore::charts;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = DecodeChartBytes(fuzz::TextOf(data, size));
    if (!IsValidUtf8(text)) {
        fuzz::Broken("a chart's text is UTF-8 once read");
    }
    const ChartContents chart = ParseChart(text);
    // Rewriting a chart (after any edit) loses and changes nothing.
    if (ParseChart(DecodeChartBytes(ChartBytes(chart))) != chart) {
        fuzz::Broken("a rewritten chart reads back the same description and items");
    }
    // The reason a file is not opened quotes its line, cut between characters.
    if (const auto reason = NotAChartReason(chart); reason && !IsValidUtf8(*reason)) {
        fuzz::Broken("the reason a file is no chart is whole characters");
    }
    // Drawing is per item; a few show every kind without making each input slow.
    if (chart.items.size() <= 12) {
        const ChartSheet sheet = DrawChartSheet("Fuzz", chart, NeckLabels{});
        RecordingSurface page;
        for (int number = 1; number <= PageCount(sheet); ++number) {
            DrawSheetPage(page, 12240, sheet, number);
        }
        // The description is wrapped and cut into the title block by whole characters.
        for (const DrawOp& text : page.Texts()) {
            if (!IsValidUtf8(text.text)) {
                fuzz::Broken("every printed line is whole characters");
            }
        }
    }
    return 0;
}
