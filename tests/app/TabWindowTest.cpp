/*
 * Checks which parts of the tablature window show and how its shape is filled. A table-driven
 * suite calls ShowForMode once per mode, with or without the tip, and reads back the visibility of
 * the item list, the text box, the tip label and the button, along with the fill colour. Two
 * further tests cover other behaviour. One checks when the toggle button swaps the fill, relative
 * to the ButtonClick signal. The other checks that tablature text comes back exactly as set, while
 * the editor shows it without carriage returns. Each test builds its own frmTabWindow, so the
 * cases share no state.
 */
#include "app/WindowMode.h"
#include "app/frmTabWindow.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace fretlore {
namespace {

// One row of the mode table: the mode and tip flag passed to ShowForMode, then the expected
// visibility of each part, then the expected fill as a colour name.
struct ModeCase {
    const char* label;
    WindowMode mode;
    bool tipShown;
    // Compared with !isHidden(), so these test each widget's own hidden flag rather than whether
    // it is actually on screen.
    bool list, text, tip, button;
    const char* fill; // "" leaves the fill as it was (grey here)
};

// Named by its label: printed byte by byte, the padding would be read unset.
void PrintTo(const ModeCase& c, std::ostream* out) {
    *out << c.label;
}

class TabWindowStates : public testing::TestWithParam<ModeCase> {};

TEST_P(TabWindowStates, ShowTheirParts) {
    const ModeCase& c = GetParam();
    frmTabWindow tab;
    // Grey is neither of the fills a mode sets, so a mode that leaves the fill alone (an empty
    // fill in the table) can be told apart from one that sets white or black.
    tab.SetShapeFill(Qt::gray);
    tab.ShowForMode(c.mode, c.tipShown);
    EXPECT_EQ(!tab.lstChartItems()->isHidden(), c.list);
    EXPECT_EQ(!tab.txtTab()->isHidden(), c.text);
    EXPECT_EQ(!tab.lblTip()->isHidden(), c.tip);
    EXPECT_EQ(!tab.cmdButton()->isHidden(), c.button);
    // An empty name expects the grey set above; any other name is parsed by QColor, so "black"
    // expects QColor(0, 0, 0).
    const QColor fill = *c.fill == '\0' ? QColor(Qt::gray) : QColor(QString::fromLatin1(c.fill));
    EXPECT_EQ(tab.ShapeFill(), fill);
}

// The last argument names each case after its label, so a failure reads as
// Modes/TabWindowStates.ShowTheirParts/scales_showing_tip rather than as a parameter index.
INSTANTIATE_TEST_SUITE_P(Modes, TabWindowStates,
                         testing::Values(ModeCase{"chords", WindowMode::ChordDictionary, false,
                                                  false, true, false, false, "white"},
                                         ModeCase{"scales_showing_tab", WindowMode::ScaleDictionary,
                                                  false, false, true, false, true, "white"},
                                         ModeCase{"scales_showing_tip", WindowMode::ScaleDictionary,
                                                  true, false, false, true, true, "black"},
                                         ModeCase{"chart_play", WindowMode::ChartPlay, false, true,
                                                  false, true, false, "black"},
                                         ModeCase{"chord_generator", WindowMode::ChordGenerator,
                                                  true, false, true, false, false, "white"},
                                         ModeCase{"chart_manager", WindowMode::ChartManager, false,
                                                  true, false, false, false, ""}),
                         [](const auto& info) { return std::string(info.param.label); });

// The handler reads the fill while ButtonClick is being emitted, so listeners still see white and
// the swap to black comes after them. A fill that is neither white nor black turns white on the
// next click.
TEST(TabWindow, TheToggleButtonSwapsTheFillAfterReporting) {
    frmTabWindow tab;
    QColor fillWhenReported;
    QObject::connect(&tab, &frmTabWindow::ButtonClick, [&] { fillWhenReported = tab.ShapeFill(); });
    tab.cmdButton()->click();
    EXPECT_EQ(fillWhenReported, QColor(Qt::white));
    EXPECT_EQ(tab.ShapeFill(), QColor(Qt::black));
    tab.SetShapeFill(Qt::gray);
    tab.cmdButton()->click();
    EXPECT_EQ(tab.ShapeFill(), QColor(Qt::white));
}

TEST(TabWindow, KeepsTheTablatureAsWrittenAndShowsItLineByLine) {
    frmTabWindow tab;
    // The text has CRLF endings and leading spaces. TabText must return it unchanged, while the
    // editor holds three blocks (two lines plus the empty one after the last line break) and no
    // carriage return.
    tab.SetTabText(QStringLiteral("   1(e) --0--\r\n   2(B) --1--\r\n"));
    EXPECT_EQ(tab.TabText(), QStringLiteral("   1(e) --0--\r\n   2(B) --1--\r\n"));
    EXPECT_EQ(tab.txtTab()->document()->blockCount(), 3);
    EXPECT_FALSE(tab.txtTab()->toPlainText().contains(QLatin1Char('\r')));
}

} // namespace
} // namespace fretlore
