/*
 * Plays a guitarist's first sitting at the main window through the fixture's Click and Choose
 * helpers. Results are read back through a few accessors: a line of the ctlDis read-out, the
 * tablature window's text, the neck's Fretboard and the position control's variation. ChooseCm7
 * presses a key and a chord type and checks that the board shows the first voicing, so each test
 * starts from a known chord.
 */
#include "MainWindowFixture.h"
#include "app/controls/ctlDis.h"
#include "app/controls/ctlPosition.h"
#include "app/frmTabWindow.h"
#include "charts/qt/ctlChartControls.h"
#include "neck/Tablature.h"
#include "neck/qt/ctlNeck.h"

#include <QToolButton>

// What a guitarist met in a first sitting at the window: the selection kept across the
// dictionaries, an empty tablature window with an empty neck, a fresh chord on its first
// voicing.
namespace fretlore::test {
namespace {

class WalkthroughTest : public MainWindowTest {
protected:
    QString Line(int line) const {
        return window_->findChild<ctlDis*>(QStringLiteral("Display"))->Display(line);
    }
    QString Tab() const { return window_->TabWindowForm()->TabText(); }
    const Fretboard& Board() const { return window_->Neck()->Board(); }
    int Variation() const { return window_->findChild<ctlPosition*>()->Variation(); }

    // A failed ASSERT_EQ here leaves only this helper; the failure is recorded, but the calling
    // test carries on.
    void ChooseCm7() {
        Click(QStringLiteral("Key/cmdKey2"));
        Click(QStringLiteral("ChordExt/cmdExt10"));
        ASSERT_EQ(Board().ChordCode(), kCm7First);
    }
};

TEST_F(WalkthroughTest, KeyAndChordTypeSurviveTheModesTheyApplyTo) {
    Start();
    ChooseCm7();

    Choose(window_->HiddenMenu(), QStringLiteral("Scale Dictionary"));
    EXPECT_EQ(window_->Controller().CurrentKey(), QStringLiteral("C"));
    EXPECT_EQ(Line(1), QStringLiteral("C "));
    EXPECT_EQ(Line(3), QStringLiteral("Select a scale type..."));
    EXPECT_TRUE(Tab().isEmpty());
    EXPECT_TRUE(Board().ScaleCode().empty());

    // Going through Manage Charts and back to the Chord Dictionary restores the chosen chord, its
    // first voicing and its tablature.
    Choose(window_->HiddenMenu(), QStringLiteral("Manage Charts"));
    Choose(window_->HiddenMenu(), QStringLiteral("Chord Dictionary"));
    EXPECT_EQ(Line(1), QStringLiteral("C m7"));
    EXPECT_EQ(Board().ChordCode(), kCm7First);
    EXPECT_EQ(Tab(), QString::fromStdString(ChordTab(kCm7First)));

    // Clear forgets both: the neck and the tablature window empty, the keypad starts afresh.
    Click(QStringLiteral("ChordExt/cmdClear"));
    EXPECT_EQ(Line(3), QStringLiteral("Select a key..."));
    EXPECT_TRUE(Board().ChordCode().empty());
    EXPECT_TRUE(Tab().isEmpty());
    Click(QStringLiteral("Key/cmdKey8")); // "#" alone, not "C#"
    EXPECT_EQ(window_->Controller().CurrentKey(), QStringLiteral("#"));
    EXPECT_TRUE(Board().ChordCode().empty());
}

// F1 moves to the second voicing. Choosing the chord type again goes back to variation 1, the
// first voicing, with F0 bold and F1 not.
TEST_F(WalkthroughTest, ANewChordStartsAtItsFirstVariation) {
    Start();
    ChooseCm7();
    Click(QStringLiteral("Pos/cmdF1"));
    ASSERT_EQ(Board().ChordCode(), kCm7Second);
    Click(QStringLiteral("ChordExt/cmdExt10"));
    EXPECT_EQ(Variation(), 1);
    EXPECT_EQ(Board().ChordCode(), kCm7First);
    EXPECT_TRUE(Button(QStringLiteral("Pos/cmdF0"))->font().bold());
    EXPECT_FALSE(Button(QStringLiteral("Pos/cmdF1"))->font().bold());
}

// Manage Charts puts the first chart's first item on the neck, so an empty board after Add shows
// that the new chart cleared it. The scripted prompter supplies the name "Fresh".
TEST_F(WalkthroughTest, ANewChartEmptiesTheNeckAndTheTablatureWindow) {
    Start();
    Choose(window_->HiddenMenu(), QStringLiteral("Manage Charts"));
    ctlChartControls* charts = window_->ChartControl();
    ASSERT_GT(charts->ItemCount(), 0);
    ASSERT_FALSE(Board().MIDICode().empty()); // the first item of the first chart
    prompter_.inputs = {std::string("Fresh")};
    QTest::mouseClick(charts->findChild<QToolButton*>(QStringLiteral("cmdAdd")), Qt::LeftButton);
    ASSERT_EQ(charts->ChartName(), QStringLiteral("Fresh"));
    EXPECT_TRUE(Board().ChordCode().empty());
    EXPECT_TRUE(Board().ScaleCode().empty());
    EXPECT_TRUE(Board().MIDICode().empty());
    EXPECT_TRUE(Tab().isEmpty());
    EXPECT_EQ(Line(3), QStringLiteral("0"));
}

} // namespace
} // namespace fretlore::test
