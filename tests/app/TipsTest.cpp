/*
 * Drives the tip-of-the-day window with no person at it. ScriptedTipsWindow installs a modal
 * runner that shows the dialog, runs a scripted action on it and returns the dialog's result, so
 * clsTips::Show comes back once the script is done. Label and Press reach the dialog's widgets by
 * object name. PickTip and NextTip are checked on plain numbers. Three runs then cover a two-tip
 * file, a missing file and a file of blank lines, collecting what the label showed and every value
 * OKClick reported.
 */
#include "app/ModalRunner.h"
#include "app/TipsFile.h"
#include "app/clsTips.h"
#include "app/frmTips.h"
#include "support/TempFolder.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace fretlore {
namespace {

// Stands in for the person at the tips window: runs `act` on the shown window, then leaves.
class ScriptedTipsWindow {
public:
    // Each test builds this before calling Show, so the dialog Show opens is handed to the script.
    explicit ScriptedTipsWindow(std::function<void(QDialog&)> act) {
        InstallModalRunner([act](QDialog& dialog) {
            dialog.show();
            act(dialog);
            return dialog.result();
        });
    }
    // Clears the scripted runner so that a later test does not replay this script.
    ~ScriptedTipsWindow() { InstallModalRunner({}); }
};

QString Label(QDialog& dialog) {
    return dialog.findChild<QLabel*>(QStringLiteral("lblTipText"))->text();
}

// QTest::mouseClick sends a real press and release, so the button's handlers run as they would for
// a click by a person.
void Press(QDialog& dialog, const char* name) {
    QTest::mouseClick(dialog.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
}

// PickTip spreads a fraction from 0 up to just under 1 over tips 1..count: with 6 tips, 0.0 gives
// 1 and 0.999999 gives 6; with 2, 0.5 lands on 2. NextTip steps on and wraps from the last tip to
// 1, and with a single tip it stays on 1.
TEST(TipsFile, PickSpreadsEvenlyAndNextWraps) {
    EXPECT_EQ(PickTip(6, 0.0), 1);
    EXPECT_EQ(PickTip(6, 0.999999), 6);
    EXPECT_EQ(PickTip(2, 0.5), 2);
    EXPECT_EQ(NextTip(2, 2), 1);
    EXPECT_EQ(NextTip(1, 2), 2);
    EXPECT_EQ(NextTip(1, 1), 1);
}

TEST(TipOfTheDay, ThreeLinesWithABlankGiveTwoTipsThatAlternate) {
    test::TempFolder folder;
    const auto file = folder.Path() / "tips.txt";
    // Surrounding spaces are trimmed and the blank line dropped, leaving two tips. Two presses of
    // Next Tip go to the other tip and back, so seen[0] equals seen[2] whichever tip came first.
    test::WriteWholeFile(file, "  First tip  \r\n\r\nSecond tip\r\n");
    QStringList seen;
    QList<int> okClicks;
    ScriptedTipsWindow person([&](QDialog& dialog) {
        seen << Label(dialog);
        Press(dialog, "cmdNextTip");
        seen << Label(dialog);
        Press(dialog, "cmdNextTip");
        seen << Label(dialog);
        dialog.findChild<QCheckBox*>(QStringLiteral("chkLoadTipsAtStartup"))->setChecked(false);
        Press(dialog, "cmdOK");
    });
    clsTips tips;
    QObject::connect(&tips, &clsTips::OKClick, [&](int value) { okClicks << value; });
    tips.Show(QString::fromStdString(file.string()), 1);

    EXPECT_EQ(tips.Tips(),
              (QStringList{QStringLiteral("First tip"), QStringLiteral("Second tip")}));
    ASSERT_EQ(seen.size(), 3);
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_EQ(seen[0], seen[2]);
    // OK reports the box, and closing the window reports it again.
    EXPECT_EQ(okClicks, (QList<int>{0, 0}));
}

// With no tips file the six built-in tips are used, and the checkbox starts ticked. Closing with
// the close box reports 1 once, where OK followed by the close in the first test reported twice.
TEST(TipOfTheDay, WithoutAFileTheBuiltInTipsShowAndTheCloseBoxReportsOnce) {
    test::TempFolder folder;
    QString shown;
    bool ticked = false;
    QList<int> okClicks;
    ScriptedTipsWindow person([&](QDialog& dialog) {
        shown = Label(dialog);
        ticked = dialog.findChild<QCheckBox*>(QStringLiteral("chkLoadTipsAtStartup"))->isChecked();
        dialog.close();
    });
    clsTips tips;
    QObject::connect(&tips, &clsTips::OKClick, [&](int value) { okClicks << value; });
    tips.Show(QString::fromStdString((folder.Path() / "tips.txt").string()), 1);

    EXPECT_EQ(tips.Tips().size(), 6);
    EXPECT_TRUE(tips.Tips().contains(shown));
    EXPECT_TRUE(ticked);
    EXPECT_EQ(okClicks, (QList<int>{1}));
}

// Lines of only spaces and tabs count as blank, so no tip is kept. Next Tip on an empty list still
// works, and the label then reads empty rather than the "unset" marker.
TEST(TipOfTheDay, AFileOfBlankLinesGivesAnEmptyTip) {
    test::TempFolder folder;
    const auto file = folder.Path() / "tips.txt";
    test::WriteWholeFile(file, "\n   \n\t\n");
    QString shown = QStringLiteral("unset");
    ScriptedTipsWindow person([&](QDialog& dialog) {
        Press(dialog, "cmdNextTip");
        shown = Label(dialog);
        Press(dialog, "cmdOK");
    });
    clsTips tips;
    tips.Show(QString::fromStdString(file.string()), 0);
    EXPECT_TRUE(tips.Tips().isEmpty());
    EXPECT_TRUE(shown.isEmpty());
}

} // namespace
} // namespace fretlore
