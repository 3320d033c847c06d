// Whole chart files as they come from disk (UTF-8 or the older Western code page, CR LF or LF),
// read, written back and drawn as a sheet.
#include "FuzzInput.h"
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
    // Drawing is per item; a few show every kind without making each input slow.
    if (chart.items.size() <= 12) {
        const ChartSheet sheet = DrawChartSheet("Fuzz", chart, NeckLabels{});
        RecordingSurface page;
        for (int number = 1; number <= PageCount(sheet); ++number) {
            DrawSheetPage(page, 12240, sheet, number);
        }
    }
    return 0;
}
