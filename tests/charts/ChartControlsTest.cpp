/*
 * Exercises ctlChartControls against a real chart folder inside a ScopedDataDir; a scripted
 * prompter answers every question and a ScopedTrash catches deleted files. The fixture turns each
 * signal into one line of text, in order, so a test can compare the exact sequence of events.
 * Start connects the log, attaches the item list, optionally opens a named chart, and only then
 * marks the control initialized. The tests cover loading a chart, showing each kind of item,
 * creating, arranging and deleting items and charts, and which buttons are enabled.
 */
#include "charts/ChartFolder.h"
#include "charts/DefaultCharts.h"
#include "charts/qt/ctlChartControls.h"
#include "support/ScopedTrash.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <QListView>
#include <QToolButton>
#include <array>
#include <gtest/gtest.h>

namespace fretlore {
namespace {

namespace fs = std::filesystem;
using charts::ChartFolder;
using test::ReadWholeFile;

// A chart manager over a fresh chart folder, with the tablature window's item list and a log of
// every event it raises, in order.
class ChartControls : public testing::Test {
protected:
    // Every test writes charts into this folder. A fatal failure in SetUp skips the test body.
    void SetUp() override { ASSERT_TRUE(charts::EnsureChartFolder()); }

    // Signals are connected before anything is shown so that no event is missed, and
    // SetInitialized comes last: before it, opening a chart raises nothing, as the first test
    // shows.
    void Start(const QString& startChart = QString()) {
        Connect();
        ctl_.ShowItemsIn(&items_);
        if (!startChart.isEmpty()) {
            ctl_.SetStartChart(startChart);
        }
        ctl_.SetInitialized(true);
    }

    void WriteChart(const std::string& name, const std::string& bytes) {
        test::WriteWholeFile(ChartFolder() + name + ".cht", bytes);
    }

    QToolButton* Button(const char* name) {
        return ctl_.findChild<QToolButton*>(QString::fromLatin1(name));
    }

    // Hands back the events logged so far and empties the log, so each check sees only what the
    // last step raised.
    std::vector<std::string> TakeEvents() { return std::exchange(events_, {}); }

    // Counts rows in the attached list view's model, apart from ItemCount.
    int ListedItems() const { return items_.model()->rowCount(); }
    QString ListedItem(int row) const { return items_.model()->index(row, 0).data().toString(); }

    // Members are built in this order and destroyed in reverse, so ctl_ and items_ go before the
    // prompter, the trash and the data folder they may use.
    test::ScopedDataDir data_;
    test::ScopedTrash trash_;
    test::ScriptedPrompter prompter_;
    QListView items_;
    ctlChartControls ctl_;
    std::vector<std::string> events_;

    // File paths are cut down to their file name so that the log does not depend on the temporary
    // folder, and bools print as T or F.
    void Connect() {
        auto log = [this](std::string event) { events_.push_back(std::move(event)); };
        QObject::connect(&ctl_, &ctlChartControls::ChartSelected, [log] { log("ChartSelected"); });
        QObject::connect(&ctl_, &ctlChartControls::OnNoChart, [log] { log("OnNoChart"); });
        QObject::connect(&ctl_, &ctlChartControls::OnItemShown,
                         [log](const QString& name) { log("OnItemShown " + name.toStdString()); });
        QObject::connect(&ctl_, &ctlChartControls::OnChartClick,
                         [log](const QString& file, const QString& name) {
                             log("OnChartClick " +
                                 fs::path(file.toStdString()).filename().string() + "|" +
                                 name.toStdString());
                         });
        QObject::connect(&ctl_, &ctlChartControls::OnChartView, [log](const ChartSelection& chart) {
            // A blank selection prints as BLANK; one with an empty file that is not blank prints
            // nothing before the bar.
            log("OnChartView " +
                (chart.IsBlank() ? std::string("BLANK")
                                 : fs::path(chart.file.toStdString()).filename().string()) +
                "|" + chart.name.toStdString());
        });
        QObject::connect(&ctl_, &ctlChartControls::ShowChartMap,
                         [log](const QString& code, bool flag, bool third) {
                             log("ShowChartMap " + code.toStdString() + (flag ? " T" : " F") +
                                 (third ? " T" : " F"));
                         });
        QObject::connect(&ctl_, &ctlChartControls::ShowChartScale, [log](const QString& code) {
            log("ShowChartScale " + code.toStdString());
        });
        QObject::connect(&ctl_, &ctlChartControls::ShowChartChord, [log](const QString& code) {
            log("ShowChartChord " + code.toStdString());
        });
    }
};

// Opening a chart before SetInitialized loads its items and the list but raises nothing. The first
// ShowItem afterwards raises ChartSelected twice, then shows item 0.
TEST_F(ChartControls, StartsOnTheRememberedChartWithoutRaisingEvents) {
    charts::WriteDefaultChartFiles();
    Connect();
    ctl_.ShowItemsIn(&items_);
    ctl_.SetStartChart(QStringLiteral("Prog_House"));
    EXPECT_EQ(ctl_.ChartCount(), 6);
    EXPECT_EQ(ctl_.ChartName(), QStringLiteral("Prog_House"));
    EXPECT_EQ(ctl_.ChartFile().toStdString(), ChartFolder() + "Prog_House.cht");
    EXPECT_EQ(ctl_.ItemCount(), 16);
    EXPECT_EQ(ListedItems(), 16);
    // GetItemCode returns the item's full line: the caption, a tilde, then the code.
    EXPECT_EQ(ctl_.GetItemCode(2), QStringLiteral("Chord: D Major (1)~0,6,0,6,0,0,2,1,3,3,2,2"));
    EXPECT_TRUE(events_.empty());

    ctl_.SetInitialized(true);
    ctl_.ShowItem();
    // The chord event carries the code followed by $root$notes. OnItemShown gets the caption after
    // its "Chord:" prefix, keeping its leading space, hence the two spaces in the log.
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{"ChartSelected", "ChartSelected",
                                        "ShowChartChord 0,6,0,0,2,2,2,3,1,1,0,0$A$A-C-E",
                                        "OnItemShown  A Minor (1)"}));
    ctl_.SelectItem(2);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{
                                "ChartSelected", "ShowChartChord 0,6,0,6,0,0,2,1,3,3,2,2$D$D-F#-A",
                                "OnItemShown  D Major (1)"}));
}

TEST_F(ChartControls, ShowsEachKindOfItemWithItsRoot) {
    // A DESC line holds the description, then each item takes one CRLF-ended line as caption~code.
    WriteChart("Mixed", "DESC:Study\r\nChord: Gb Major (1)~2,1\r\nScale: F# Dorian (2)~6,2,1\r\n"
                        "Map: A-C-E~A-C-E~True\r\nVerse~x\r\n");
    Start(QStringLiteral("Mixed"));
    EXPECT_EQ(ctl_.Description(), QStringLiteral("Study"));
    for (int position = 0; position < 4; ++position) {
        // Each kind raises its own signal. A chord gets its root and notes appended, a scale only
        // its root, and a map passes its code and two flags, both true here. "Verse", with no
        // known prefix, raises only OnItemShown with its whole caption.
        ctl_.ShowChartItem(position);
    }
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{"ShowChartChord 2,1$Gb$Gb-Bb-Db",
                                        "OnItemShown  Gb Major (1)", "ShowChartScale 6,2,1$F#",
                                        "OnItemShown  F# Dorian (2)", "ShowChartMap A-C-E T T",
                                        "OnItemShown  A-C-E", "OnItemShown Verse"}));
}

// A refused name is offered again as typed, until a usable one or Cancel.
TEST_F(ChartControls, NewChartTrimsChecksAndCreatesAnEmptyChart) {
    WriteChart("Prog_House", "");
    Start(QStringLiteral("Prog_House"));
    // The five answers, in order: one of 18 characters, a case-only duplicate of Prog_House, two
    // names that climb out of the folder, and one of 21 characters that is 17 once its surrounding
    // spaces are trimmed.
    prompter_.inputs = {std::string("Eighteen chars!!!!"), std::string("prog_house"),
                        std::string("../../outside"), std::string(".."),
                        std::string("  Seventeen chars!!  ")};
    ctl_.NewChart();
    EXPECT_EQ(prompter_.prompts,
              std::vector<std::string>(5, "Enter a name for the new chart.\n\n(17 Char. Max)"));
    EXPECT_EQ(prompter_.inputTitles[0], "New Chart");
    // Each new prompt proposes the previous answer as typed, starting from "New Chart".
    EXPECT_EQ(prompter_.proposals, (std::vector<std::string>{"New Chart", "Eighteen chars!!!!",
                                                             "prog_house", "../../outside", ".."}));
    // Four messages for five answers: each refused name gets one and the last is accepted.
    // "prog_house" is refused though only Prog_House exists, so the duplicate check ignores case.
    ASSERT_EQ(prompter_.shown.size(), 4u);
    EXPECT_EQ(prompter_.shown[0].text, "Too many characters!");
    EXPECT_EQ(prompter_.shown[0].icon, MessageIcon::Critical);
    EXPECT_EQ(prompter_.shown[1].text, "The chart \"prog_house\" already exists!");
    EXPECT_EQ(prompter_.shown[1].icon, MessageIcon::Exclamation);
    for (const auto& shown : prompter_.shown) {
        EXPECT_EQ(shown.title, "Fretlore Pro");
    }
    EXPECT_FALSE(fs::exists(data_.Path() / "outside.cht"));
    // Only Prog_House.cht and the new chart are in the folder, so no refused name created a file.
    EXPECT_EQ(std::distance(fs::directory_iterator(ChartFolder()), fs::directory_iterator()), 2);

    // The new chart's file is empty, without even a DESC line.
    EXPECT_EQ(ReadWholeFile(ChartFolder() + "Seventeen chars!!.cht"), "");
    EXPECT_EQ(ctl_.ChartName(), QStringLiteral("Seventeen chars!!"));
    EXPECT_EQ(ctl_.ChartCount(), 2);
    EXPECT_EQ(events_.back(), "OnChartClick Seventeen chars!!.cht|Seventeen chars!!");

    // Cancel after a refused name makes nothing and asks no more.
    prompter_.inputs = {std::string("prog_house"), std::nullopt};
    ctl_.NewChart();
    // Five prompts from before plus two now, so Cancel ends the loop at once.
    EXPECT_EQ(prompter_.prompts.size(), 7u);
    EXPECT_EQ(ctl_.ChartCount(), 2);
}

// Move Up, Move Down and Delete follow the chart's items however they come: a new chart has
// none, the main window adds some, deleting the last greys them again.
TEST_F(ChartControls, ArrangeButtonsFollowTheItemsOfANewChart) {
    WriteChart("Old", "Chord: E 7 (3)~0,6,7,3,6,2,7,4,5,1,0,6\r\n");
    Start(QStringLiteral("Old"));
    const std::array<const char*, 3> arrange = {"cmdUpDown0", "cmdUpDown1", "cmdDeleteItem"};
    for (const char* name : arrange) {
        EXPECT_TRUE(Button(name)->isEnabled()) << name;
    }
    prompter_.inputs = {std::string("Fresh")};
    ctl_.NewChart();
    ASSERT_EQ(ctl_.ChartName(), QStringLiteral("Fresh"));
    for (const char* name : arrange) {
        EXPECT_FALSE(Button(name)->isEnabled()) << name;
    }
    // AddToChart takes the caption and the code separately; the item is then stored as
    // caption~code.
    ctl_.AddToChart(QStringLiteral("Chord: C Major (1)"),
                    QStringLiteral("0,6,3,3,2,2,0,0,1,1,0,0"));
    for (const char* name : arrange) {
        EXPECT_TRUE(Button(name)->isEnabled()) << name;
    }
    ctl_.SelectItem(0);
    // DeleteItem asks first, and this Yes lets the item go.
    prompter_.answers = {MessageAnswer::Yes};
    ctl_.DeleteItem();
    EXPECT_EQ(ctl_.ItemCount(), 0);
    for (const char* name : arrange) {
        EXPECT_FALSE(Button(name)->isEnabled()) << name;
    }
}

// Removing the only item rewrites the file as a bare DESC line with an empty description, not as
// an empty file.
TEST_F(ChartControls, DeletingTheOnlyItemLeavesTheDescriptionLine) {
    WriteChart("Solo", "Chord: E 7 (3)~0,6,7,3,6,2,7,4,5,1,0,6\r\n");
    Start(QStringLiteral("Solo"));
    ctl_.SelectItem(0);
    prompter_.answers = {MessageAnswer::Yes};
    ctl_.DeleteItem();
    EXPECT_EQ(prompter_.shown.back().text,
              "Are you sure you wish to delete \"Chord: E 7 (3)\" from this chart?");
    EXPECT_EQ(ctl_.ItemCount(), 0);
    EXPECT_EQ(ListedItems(), 0);
    EXPECT_EQ(ReadWholeFile(ChartFolder() + "Solo.cht"), "DESC:\r\n");
    EXPECT_FALSE(Button("cmdDeleteItem")->isEnabled());
    EXPECT_FALSE(Button("cmdUpDown0")->isEnabled());
}

// No keeps both items and leaves the file byte for byte. Yes then removes the selected last item,
// and the selection moves to the new last one.
TEST_F(ChartControls, DeleteItemAnsweredNoKeepsEverything) {
    WriteChart("Two", "DESC:x\r\nChord: A~1\r\nChord: B~2\r\n");
    Start(QStringLiteral("Two"));
    ctl_.SelectItem(1);
    prompter_.answers = {MessageAnswer::No};
    ctl_.DeleteItem();
    EXPECT_EQ(ctl_.ItemCount(), 2);
    EXPECT_EQ(ReadWholeFile(ChartFolder() + "Two.cht"), "DESC:x\r\nChord: A~1\r\nChord: B~2\r\n");
    prompter_.answers = {MessageAnswer::Yes};
    ctl_.DeleteItem();
    EXPECT_EQ(ctl_.SelectedItem(), 0); // the last item went, so the new last one is chosen
    EXPECT_EQ(ReadWholeFile(ChartFolder() + "Two.cht"), "DESC:x\r\nChord: A~1\r\n");
}

// C, at index 2, moves up to 1 and then to 0, and a third move up changes nothing. MoveItem(0)
// moves up and MoveItem(1) moves down, so the last item moved down stays at 4. The DESC line stays
// first in the saved file.
TEST_F(ChartControls, MovingTheThirdOfFiveUpTwiceMakesItFirst) {
    WriteChart("Five", "DESC:keep me\r\nChord: A~1\r\nChord: B~2\r\nChord: C~3\r\nChord: D~4\r\n"
                       "Chord: E~5\r\n");
    Start(QStringLiteral("Five"));
    ctl_.SelectItem(2);
    ctl_.MoveItem(0);
    ctl_.MoveItem(0);
    ctl_.MoveItem(0); // already first: nothing happens
    EXPECT_EQ(ctl_.SelectedItem(), 0);
    EXPECT_EQ(ListedItem(0), QStringLiteral("Chord: C"));
    EXPECT_EQ(
        ReadWholeFile(ChartFolder() + "Five.cht"),
        "DESC:keep me\r\nChord: C~3\r\nChord: A~1\r\nChord: B~2\r\nChord: D~4\r\nChord: E~5\r\n");
    ctl_.SelectItem(4);
    ctl_.MoveItem(1);
    EXPECT_EQ(ctl_.SelectedItem(), 4);
}

// With the folder gone, saving after the move fails, and a single critical message names the
// chart.
TEST_F(ChartControls, AMoveThatCannotBeSavedIsReported) {
    WriteChart("Pair", "DESC:\r\nChord: A~1\r\nChord: B~2\r\n");
    Start(QStringLiteral("Pair"));
    ctl_.SelectItem(1);
    fs::remove_all(ChartFolder()); // the folder went away behind the program's back
    ctl_.MoveItem(0);
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.shown[0].icon, MessageIcon::Critical);
    EXPECT_NE(prompter_.shown[0].text.find("\"Pair\" could not be saved"), std::string::npos);
}

// The start-up events are cleared first. Deleting the last chart moves its file to the trash
// unchanged, raises OnChartClick with an empty file and name and then OnNoChart, and greys out
// Delete and View.
TEST_F(ChartControls, DeletingTheLastChartEmptiesEverythingAndSaysSo) {
    WriteChart("Last", "Chord: A~1\r\n");
    Start(QStringLiteral("Last"));
    TakeEvents();
    prompter_.answers = {MessageAnswer::Yes};
    ctl_.DeleteChart();
    EXPECT_EQ(prompter_.shown.back().text, "Are you sure you wish to delete \"Last\" chart?");
    EXPECT_FALSE(fs::exists(ChartFolder() + "Last.cht"));
    EXPECT_EQ(ReadWholeFile(trash_.Files() / "Last.cht"), "Chord: A~1\r\n");
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"OnChartClick |", "OnNoChart"}));
    EXPECT_EQ(ctl_.ChartCount(), 0);
    EXPECT_EQ(ListedItems(), 0);
    EXPECT_FALSE(Button("cmdDelete")->isEnabled());
    EXPECT_FALSE(Button("cmdView")->isEnabled());

    ctl_.DeleteChart(); // nothing left to delete: no question asked
    EXPECT_EQ(prompter_.shown.size(), 1u);
    // BlankChart raises a view of the blank selection.
    ctl_.BlankChart();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"OnChartView BLANK|"}));
}

TEST_F(ChartControls, DeletingAChartSelectsTheFirstOfTheRest) {
    WriteChart("Alpha", "Chord: A~1\r\n");
    WriteChart("Beta", "Chord: B~2\r\nChord: C~3\r\n");
    Start(QStringLiteral("Beta"));
    prompter_.answers = {MessageAnswer::Yes};
    ctl_.DeleteChart();
    EXPECT_EQ(ctl_.ChartName(), QStringLiteral("Alpha"));
    EXPECT_EQ(ctl_.ItemCount(), 1);
    EXPECT_TRUE(fs::exists(ChartFolder() + "Alpha.cht"));
}

// A plain file standing where the trash's folder belongs makes the move to the trash fail. The
// first answer confirms the delete and the second decides whether it goes for good: No keeps the
// chart and the selection, Yes removes it and selects Alpha.
TEST_F(ChartControls, WithoutATrashTheUserDecidesWhetherTheChartGoesForGood) {
    WriteChart("Alpha", "Chord: A~1\r\n");
    WriteChart("Beta", "Chord: B~2\r\n");
    // Creates the folders above, then puts a file in the trash folder's place.
    fs::create_directories(trash_.Files().parent_path().parent_path());
    test::WriteWholeFile(trash_.Files().parent_path(), ""); // no trash can be made there
    Start(QStringLiteral("Beta"));
    prompter_.answers = {MessageAnswer::Yes, MessageAnswer::No};
    ctl_.DeleteChart();
    ASSERT_EQ(prompter_.shown.size(), 2u);
    EXPECT_TRUE(prompter_.shown[1].text.starts_with(
        "The chart \"Beta\" could not be moved to the trash ("));
    EXPECT_TRUE(prompter_.shown[1].text.ends_with(").\n\nDelete it for good?"));
    EXPECT_TRUE(fs::exists(ChartFolder() + "Beta.cht"));
    EXPECT_EQ(ctl_.ChartCount(), 2);
    EXPECT_EQ(ctl_.ChartName(), QStringLiteral("Beta"));

    prompter_.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
    ctl_.DeleteChart();
    EXPECT_FALSE(fs::exists(ChartFolder() + "Beta.cht"));
    EXPECT_EQ(ctl_.ChartCount(), 1);
    EXPECT_EQ(ctl_.ChartName(), QStringLiteral("Alpha"));
}

// A chart removed on disk after start can still be selected by name: it shows no items and no
// message, and OnChartClick still names it.
TEST_F(ChartControls, ChartDeletedFromOutsideShowsEmptyWithoutAWord) {
    WriteChart("Alpha", "Chord: A~1\r\n");
    WriteChart("Gone", "Chord: B~2\r\n");
    Start(QStringLiteral("Alpha"));
    fs::remove(ChartFolder() + "Gone.cht");
    ctl_.SelectChart(QStringLiteral("Gone"));
    EXPECT_EQ(ctl_.ItemCount(), 0);
    EXPECT_TRUE(prompter_.shown.empty());
    EXPECT_EQ(events_.back(), "OnChartClick Gone.cht|Gone");
}

// With no charts and no start chart, ViewChart raises a selection that is not blank but has an
// empty file and name.
TEST_F(ChartControls, ViewRightAfterStartWithNoChartsRaisesEmptyValues) {
    Start();
    ctl_.ViewChart();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"OnChartView |"}));
}

// View is greyed for a chart with no items. ShowButtons(false) hides the command buttons but keeps
// the caption, and EnableLists(false) also disables the attached item list.
TEST_F(ChartControls, ButtonsFollowTheModeAndTheChart) {
    WriteChart("Empty", "");
    Start(QStringLiteral("Empty"));
    EXPECT_FALSE(Button("cmdView")->isEnabled());
    ctl_.AddToChart(QStringLiteral("Chord: C Major (1)"),
                    QStringLiteral("0,6,3,3,2,2,0,0,1,1,0,0"));
    EXPECT_EQ(ctl_.ItemCount(), 1);
    EXPECT_EQ(ctl_.GetItemCode(0), QStringLiteral("Chord: C Major (1)~0,6,3,3,2,2,0,0,1,1,0,0"));
    ctl_.ShowButtons(false);
    EXPECT_TRUE(Button("cmdAdd")->isHidden());
    EXPECT_FALSE(ctl_.findChild<QWidget*>(QStringLiteral("lblChartCaption"))->isHidden());
    ctl_.EnableLists(false);
    EXPECT_FALSE(items_.isEnabled());
}

} // namespace
} // namespace fretlore
