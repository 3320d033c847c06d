#include "charts/ChartFolder.h"
#include "charts/DefaultCharts.h"
#include "charts/qt/ctlChartControls.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <QListView>
#include <QToolButton>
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
    void SetUp() override { ASSERT_TRUE(charts::EnsureChartFolder()); }

    void Start(const QString& startChart = QString()) {
        Connect();
        ctl.ShowItemsIn(&items);
        if (!startChart.isEmpty()) {
            ctl.SetStartChart(startChart);
        }
        ctl.SetInitialized(true);
    }

    void WriteChart(const std::string& name, const std::string& bytes) {
        test::WriteWholeFile(ChartFolder() + name + ".cht", bytes);
    }

    QToolButton* Button(const char* name) {
        return ctl.findChild<QToolButton*>(QString::fromLatin1(name));
    }

    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    int ListedItems() const { return items.model()->rowCount(); }
    QString ListedItem(int row) const { return items.model()->index(row, 0).data().toString(); }

    test::ScopedDataDir data;
    test::ScriptedPrompter prompter;
    QListView items;
    ctlChartControls ctl;
    std::vector<std::string> events;

    void Connect() {
        auto log = [this](std::string event) { events.push_back(std::move(event)); };
        QObject::connect(&ctl, &ctlChartControls::ChartSelected, [log] { log("ChartSelected"); });
        QObject::connect(&ctl, &ctlChartControls::OnNoChart, [log] { log("OnNoChart"); });
        QObject::connect(&ctl, &ctlChartControls::OnItemShown,
                         [log](const QString& name) { log("OnItemShown " + name.toStdString()); });
        QObject::connect(
            &ctl, &ctlChartControls::OnChartClick, [log](const QString& file, const QString& name) {
                log("OnChartClick " + fs::path(file.toStdString()).filename().string() + "|" +
                    name.toStdString());
            });
        QObject::connect(&ctl, &ctlChartControls::OnChartView, [log](const ChartSelection& chart) {
            log("OnChartView " +
                (chart.IsBlank() ? std::string("BLANK")
                                 : fs::path(chart.file.toStdString()).filename().string()) +
                "|" + chart.name.toStdString());
        });
        QObject::connect(&ctl, &ctlChartControls::ShowChartMap,
                         [log](const QString& code, bool flag, bool third) {
                             log("ShowChartMap " + code.toStdString() + (flag ? " T" : " F") +
                                 (third ? " T" : " F"));
                         });
        QObject::connect(&ctl, &ctlChartControls::ShowChartScale, [log](const QString& code) {
            log("ShowChartScale " + code.toStdString());
        });
        QObject::connect(&ctl, &ctlChartControls::ShowChartChord, [log](const QString& code) {
            log("ShowChartChord " + code.toStdString());
        });
    }
};

TEST_F(ChartControls, StartsOnTheRememberedChartWithoutRaisingEvents) {
    charts::WriteDefaultChartFiles();
    Connect();
    ctl.ShowItemsIn(&items);
    ctl.SetStartChart(QStringLiteral("Prog_House"));
    EXPECT_EQ(ctl.ChartCount(), 6);
    EXPECT_EQ(ctl.ChartName(), QStringLiteral("Prog_House"));
    EXPECT_EQ(ctl.ChartFile().toStdString(), ChartFolder() + "Prog_House.cht");
    EXPECT_EQ(ctl.ItemCount(), 16);
    EXPECT_EQ(ListedItems(), 16);
    EXPECT_EQ(ctl.GetItemCode(2), QStringLiteral("Chord: D Major (1)~0,6,0,6,0,0,2,1,3,3,2,2"));
    EXPECT_TRUE(events.empty());

    ctl.SetInitialized(true);
    ctl.ShowItem();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"ChartSelected", "ChartSelected",
                                                      "ShowChartChord 0,6,0,0,2,2,2,3,1,1,0,0$A",
                                                      "OnItemShown  A Minor (1)"}));
    ctl.SelectItem(2);
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{"ChartSelected", "ShowChartChord 0,6,0,6,0,0,2,1,3,3,2,2$D",
                                        "OnItemShown  D Major (1)"}));
}

TEST_F(ChartControls, ShowsEachKindOfItemWithItsRoot) {
    WriteChart("Mixed", "DESC:Study\r\nChord: Gb Major (1)~2,1\r\nScale: F# Dorian (2)~6,2,1\r\n"
                        "Map: A-C-E~A-C-E~True\r\nVerse~x\r\n");
    Start(QStringLiteral("Mixed"));
    EXPECT_EQ(ctl.Description(), QStringLiteral("Study"));
    for (int position = 0; position < 4; ++position) {
        ctl.ShowChartItem(position);
    }
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{"ShowChartChord 2,1$Gb", "OnItemShown  Gb Major (1)",
                                        "ShowChartScale 6,2,1$F#", "OnItemShown  F# Dorian (2)",
                                        "ShowChartMap A-C-E T T", "OnItemShown  A-C-E",
                                        "OnItemShown Verse"}));
}

TEST_F(ChartControls, NewChartTrimsChecksAndCreatesAnEmptyChart) {
    WriteChart("Prog_House", "");
    Start(QStringLiteral("Prog_House"));
    prompter.inputs = {std::string("Eighteen chars!!!!"),    std::string("prog_house"),
                       std::string("../../outside"),         std::string(".."),
                       std::string("  Seventeen chars!!  "), std::nullopt};
    for (int answer = 0; answer < 6; ++answer) {
        ctl.NewChart();
    }
    ASSERT_EQ(prompter.prompts.size(), 6u);
    EXPECT_EQ(prompter.prompts[0], "Enter a name for the new chart.\n\n(17 Char. Max)");
    EXPECT_EQ(prompter.inputTitles[0], "New Chart");
    ASSERT_EQ(prompter.shown.size(), 4u);
    EXPECT_EQ(prompter.shown[0].text, "Too many characters!");
    EXPECT_EQ(prompter.shown[0].icon, MessageIcon::Critical);
    EXPECT_EQ(prompter.shown[1].text, "The chart \"prog_house\" already exists!");
    EXPECT_EQ(prompter.shown[1].icon, MessageIcon::Exclamation);
    for (const auto& shown : prompter.shown) {
        EXPECT_EQ(shown.title, "Fretlore Pro");
    }
    EXPECT_FALSE(fs::exists(data.Path() / "outside.cht"));
    EXPECT_EQ(std::distance(fs::directory_iterator(ChartFolder()), fs::directory_iterator()), 2);

    EXPECT_EQ(ReadWholeFile(ChartFolder() + "Seventeen chars!!.cht"), "");
    EXPECT_EQ(ctl.ChartName(), QStringLiteral("Seventeen chars!!"));
    EXPECT_EQ(ctl.ChartCount(), 2);
    EXPECT_EQ(events.back(), "OnChartClick Seventeen chars!!.cht|Seventeen chars!!");
}

TEST_F(ChartControls, DeletingTheOnlyItemLeavesTheDescriptionLine) {
    WriteChart("Solo", "Chord: E 7 (3)~0,6,7,3,6,2,7,4,5,1,0,6\r\n");
    Start(QStringLiteral("Solo"));
    ctl.SelectItem(0);
    prompter.answers = {MessageAnswer::Yes};
    ctl.DeleteItem();
    EXPECT_EQ(prompter.shown.back().text,
              "Are you sure you wish to delete \"Chord: E 7 (3)\" from this chart?");
    EXPECT_EQ(ctl.ItemCount(), 0);
    EXPECT_EQ(ListedItems(), 0);
    EXPECT_EQ(ReadWholeFile(ChartFolder() + "Solo.cht"), "DESC:\r\n");
    EXPECT_FALSE(Button("cmdDeleteItem")->isEnabled());
    EXPECT_FALSE(Button("cmdUpDown0")->isEnabled());
}

TEST_F(ChartControls, DeleteItemAnsweredNoKeepsEverything) {
    WriteChart("Two", "DESC:x\r\nChord: A~1\r\nChord: B~2\r\n");
    Start(QStringLiteral("Two"));
    ctl.SelectItem(1);
    prompter.answers = {MessageAnswer::No};
    ctl.DeleteItem();
    EXPECT_EQ(ctl.ItemCount(), 2);
    EXPECT_EQ(ReadWholeFile(ChartFolder() + "Two.cht"), "DESC:x\r\nChord: A~1\r\nChord: B~2\r\n");
    prompter.answers = {MessageAnswer::Yes};
    ctl.DeleteItem();
    EXPECT_EQ(ctl.SelectedItem(), 0); // the last item went, so the new last one is chosen
    EXPECT_EQ(ReadWholeFile(ChartFolder() + "Two.cht"), "DESC:x\r\nChord: A~1\r\n");
}

TEST_F(ChartControls, MovingTheThirdOfFiveUpTwiceMakesItFirst) {
    WriteChart("Five", "DESC:keep me\r\nChord: A~1\r\nChord: B~2\r\nChord: C~3\r\nChord: D~4\r\n"
                       "Chord: E~5\r\n");
    Start(QStringLiteral("Five"));
    ctl.SelectItem(2);
    ctl.MoveItem(0);
    ctl.MoveItem(0);
    ctl.MoveItem(0); // already first: nothing happens
    EXPECT_EQ(ctl.SelectedItem(), 0);
    EXPECT_EQ(ListedItem(0), QStringLiteral("Chord: C"));
    EXPECT_EQ(
        ReadWholeFile(ChartFolder() + "Five.cht"),
        "DESC:keep me\r\nChord: C~3\r\nChord: A~1\r\nChord: B~2\r\nChord: D~4\r\nChord: E~5\r\n");
    ctl.SelectItem(4);
    ctl.MoveItem(1);
    EXPECT_EQ(ctl.SelectedItem(), 4);
}

TEST_F(ChartControls, AMoveThatCannotBeSavedIsReported) {
    WriteChart("Pair", "DESC:\r\nChord: A~1\r\nChord: B~2\r\n");
    Start(QStringLiteral("Pair"));
    ctl.SelectItem(1);
    fs::remove_all(ChartFolder()); // the folder went away behind the program's back
    ctl.MoveItem(0);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].icon, MessageIcon::Critical);
    EXPECT_NE(prompter.shown[0].text.find("\"Pair\" could not be saved"), std::string::npos);
}

TEST_F(ChartControls, DeletingTheLastChartEmptiesEverythingAndSaysSo) {
    WriteChart("Last", "Chord: A~1\r\n");
    Start(QStringLiteral("Last"));
    TakeEvents();
    prompter.answers = {MessageAnswer::Yes};
    ctl.DeleteChart();
    EXPECT_EQ(prompter.shown.back().text, "Are you sure you wish to delete \"Last\" chart?");
    EXPECT_FALSE(fs::exists(ChartFolder() + "Last.cht"));
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"OnChartClick |", "OnNoChart"}));
    EXPECT_EQ(ctl.ChartCount(), 0);
    EXPECT_EQ(ListedItems(), 0);
    EXPECT_FALSE(Button("cmdDelete")->isEnabled());
    EXPECT_FALSE(Button("cmdView")->isEnabled());

    ctl.DeleteChart(); // nothing left to delete: no question asked
    EXPECT_EQ(prompter.shown.size(), 1u);
    ctl.BlankChart();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"OnChartView BLANK|"}));
}

TEST_F(ChartControls, DeletingAChartSelectsTheFirstOfTheRest) {
    WriteChart("Alpha", "Chord: A~1\r\n");
    WriteChart("Beta", "Chord: B~2\r\nChord: C~3\r\n");
    Start(QStringLiteral("Beta"));
    prompter.answers = {MessageAnswer::Yes};
    ctl.DeleteChart();
    EXPECT_EQ(ctl.ChartName(), QStringLiteral("Alpha"));
    EXPECT_EQ(ctl.ItemCount(), 1);
    EXPECT_TRUE(fs::exists(ChartFolder() + "Alpha.cht"));
}

TEST_F(ChartControls, ChartDeletedFromOutsideShowsEmptyWithoutAWord) {
    WriteChart("Alpha", "Chord: A~1\r\n");
    WriteChart("Gone", "Chord: B~2\r\n");
    Start(QStringLiteral("Alpha"));
    fs::remove(ChartFolder() + "Gone.cht");
    ctl.SelectChart(QStringLiteral("Gone"));
    EXPECT_EQ(ctl.ItemCount(), 0);
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(events.back(), "OnChartClick Gone.cht|Gone");
}

TEST_F(ChartControls, ViewRightAfterStartWithNoChartsRaisesEmptyValues) {
    Start();
    ctl.ViewChart();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"OnChartView |"}));
}

TEST_F(ChartControls, ButtonsFollowTheModeAndTheChart) {
    WriteChart("Empty", "");
    Start(QStringLiteral("Empty"));
    EXPECT_FALSE(Button("cmdView")->isEnabled());
    ctl.AddToChart(QStringLiteral("Chord: C Major (1)"), QStringLiteral("0,6,3,3,2,2,0,0,1,1,0,0"));
    EXPECT_EQ(ctl.ItemCount(), 1);
    EXPECT_EQ(ctl.GetItemCode(0), QStringLiteral("Chord: C Major (1)~0,6,3,3,2,2,0,0,1,1,0,0"));
    ctl.ShowButtons(false);
    EXPECT_TRUE(Button("cmdAdd")->isHidden());
    EXPECT_FALSE(ctl.findChild<QWidget*>(QStringLiteral("lblChartCaption"))->isHidden());
    ctl.EnableLists(false);
    EXPECT_FALSE(items.isEnabled());
}

} // namespace
} // namespace fretlore
