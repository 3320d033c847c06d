#include "PlaybackFixture.h"
#include "charts/qt/clsChart.h"
#include "charts/qt/frmChart.h"
#include "engine/CalculatorDictionaries.h"
#include "neck/Fretboard.h"
#include "support/PdfPages.h"

#include <QComboBox>
#include <QSignalSpy>
#include <sstream>

// Whole sittings at the program with its own dictionaries, as a guitarist would have them. They
// are also what the memory checkers run, so every part of the window gets used here.
namespace fretlore::test {
namespace {

namespace fs = std::filesystem;

class SessionTest : public GeneratorTest {
protected:
    void StartSession() {
        Start(FreshDictionaries());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }

    // Adds what the fretboard shows to the current chart, as the Add button does.
    void AddToCurrentChart() {
        const std::size_t before = prompter_.shown.size();
        Click(QStringLiteral("ctlButtons/cmdAdd"));
        ASSERT_EQ(prompter_.shown.size(), before + 1);
        EXPECT_EQ(prompter_.shown.back().icon, MessageIcon::Information);
    }

    // Makes a new chart through the chart manager and fills it with a chord, a note map and a
    // scale from the dictionaries.
    void MakeChartOfEachKind(const std::string& name) {
        Choose(window_->HiddenMenu(), QStringLiteral("Manage Charts"));
        prompter_.inputs.push_back(name);
        window_->ChartControl()->NewChart();
        ASSERT_EQ(window_->ChartControl()->ChartName().toStdString(), name);

        Choose(window_->HiddenMenu(), QStringLiteral("Chord Dictionary"));
        Click(QStringLiteral("Key/cmdKey2"));
        Click(QStringLiteral("ChordExt/cmdExt0"));
        AddToCurrentChart();
        Click(QStringLiteral("ctlButtons/cmdNoteMap"));
        AddToCurrentChart();
        Choose(window_->HiddenMenu(), QStringLiteral("Scale Dictionary"));
        Click(QStringLiteral("Key/cmdKey2"));
        window_->findChild<QComboBox*>(QStringLiteral("cboType"))->setCurrentIndex(1);
        Click(QStringLiteral("ScaleExt/cmdExt1"));
        AddToCurrentChart();
        EXPECT_EQ(window_->ChartControl()->ItemCount(), 3);
    }

    // Plays the chart from `row`, pressing Stop once `stopAfter` items have sounded (never when
    // 0). Answers the rows shown, and counts the window's idle turns meanwhile.
    QList<int> PlayChartFrom(int row, int stopAfter, int& idleTurns) {
        SetChartItemRow(row);
        QList<int> shown;
        QMetaObject::Connection watch = QObject::connect(
            window_->ChartControl(), &ctlChartControls::OnItemShown, window_.get(), [&, this] {
                shown << ChartItemRow();
                if (shown.size() == stopAfter) {
                    QTimer::singleShot(0, window_.get(), [this] {
                        QTest::mouseClick(PlayerButton("cmdStop"), Qt::LeftButton);
                    });
                }
            });
        // A timer that fires whenever the window has nothing else to do: it keeps firing while
        // the chart plays only if the window stays responsive.
        QTimer idle;
        idleTurns = 0;
        QObject::connect(&idle, &QTimer::timeout, [&] { ++idleTurns; });
        idle.start(0);
        Play();
        idle.stop();
        QObject::disconnect(watch);
        return shown;
    }

    // Views the current chart and prints it to a PDF file; answers its page count.
    int ViewAndPrintCurrentChart(const QString& title) {
        Choose(window_->HiddenMenu(), QStringLiteral("&View Current Chart"));
        EXPECT_NE(window_->ChartView(), nullptr);
        if (window_->ChartView() == nullptr) {
            return -1;
        }
        frmChart* sheet = window_->ChartView()->ChartForm();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet));
        EXPECT_EQ(sheet->windowTitle(), title);
        const fs::path pdf = dataDir_.Path() / "printed.pdf";
        EXPECT_TRUE(sheet->ExportPdfTo(QString::fromStdString(pdf.string())));
        sheet->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(window_->ChartView(), nullptr);
        return PdfPageCount(pdf);
    }

    void Exit() {
        QSignalSpy unloaded(window_.get(), &frmMain::Unloaded);
        Click(QStringLiteral("cmdExit"));
        EXPECT_EQ(unloaded.count(), 1);
        window_.reset();
    }
};

TEST_F(SessionTest, EveryModePlayingAChartViewingPrintingAndExit) {
    StartSession();
    const Fretboard& board = window_->Neck()->Board();

    // Chord dictionary: C major in each family and its variations, played.
    Click(QStringLiteral("Key/cmdKey2"));
    Click(QStringLiteral("ChordExt/cmdExt0"));
    EXPECT_EQ(Line(1), QStringLiteral("C Major"));
    PlayAndExpectTheBoardsNotes();
    auto* families = window_->findChild<QComboBox*>(QStringLiteral("cboType"));
    for (int family = 1; family < families->count(); ++family) {
        families->setCurrentIndex(family);
        Click(QStringLiteral("Pos/cmdF1"));
        EXPECT_FALSE(board.ChordCode().empty());
    }
    families->setCurrentIndex(0);
    Click(QStringLiteral("ChordExt/cmdExt10"));
    EXPECT_EQ(Line(1), QStringLiteral("C m7"));
    Click(QStringLiteral("ctlButtons/cmdNoteMap"));
    EXPECT_TRUE(board.IsMap());
    Click(QStringLiteral("ctlButtons/cmdFretNums"));
    Click(QStringLiteral("ctlButtons/cmdFretNums"));

    // Scale dictionary: a scale in two positions, played, with its tip.
    Choose(window_->HiddenMenu(), QStringLiteral("Scale Dictionary"));
    Click(QStringLiteral("Key/cmdKey5"));
    families->setCurrentIndex(1);
    Click(QStringLiteral("ScaleExt/cmdExt1"));
    EXPECT_FALSE(board.ScaleCode().empty());
    Click(QStringLiteral("Pos/cmdF2"));
    PlayAndExpectTheBoardsNotes();
    QTest::mouseClick(window_->TabWindowForm()->cmdButton(), Qt::LeftButton);
    EXPECT_TRUE(window_->Controller().TipShown());

    // Chord generator: clicked frets are named and played.
    Choose(window_->HiddenMenu(), QStringLiteral("Chord &Generator..."));
    for (const auto& [stringNumber, fret] : {std::pair{5, 3}, {4, 2}, {3, 0}, {2, 1}, {1, 0}}) {
        ClickFret(stringNumber, fret);
    }
    EXPECT_EQ(Matches(), QStringList{QStringLiteral("C Major (1-3-5)")});

    // Charts: one made here, played, viewed and printed.
    MakeChartOfEachKind("Session");
    Choose(window_->HiddenMenu(), QStringLiteral("Play Charts"));
    int idleTurns = 0;
    EXPECT_EQ(PlayChartFrom(0, 0, idleTurns), (QList<int>{1, 2, 0}));
    ExpectReady();
    EXPECT_EQ(ViewAndPrintCurrentChart(QStringLiteral("Session Chart [3 Items]")), 1);

    // The help menu's windows, then the exit.
    Choose(window_->HelpMenu(), QStringLiteral("&Tip Of The Day..."));
    Choose(window_->HelpMenu(), QStringLiteral("&About"));
    EXPECT_TRUE(modalWindows_.contains(QStringLiteral("frmTips")));
    Exit();
}

TEST_F(SessionTest, AThousandItemChartLoadsPlaysStepByStepViewsAndPrints) {
    StartSession();
    MakeChartOfEachKind("Thousand");
    // The three lines the window wrote, over and over, with a description now and then.
    const std::string path = ChartPath("Thousand");
    std::istringstream written(ReadWholeFile(path));
    std::vector<std::string> lines;
    for (std::string line; std::getline(written, line);) {
        lines.push_back(line + "\n");
    }
    ASSERT_EQ(lines.size(), 3u);
    std::string thousand;
    for (int item = 0; item < 1000; ++item) {
        if (item % 100 == 0) {
            thousand += "DESC:Part " + std::to_string(item / 100 + 1) + "\r\n";
        }
        thousand += lines[static_cast<std::size_t>(item) % lines.size()];
    }
    WriteWholeFile(path, thousand);

    // Loading: the chart manager lists every item.
    window_->ChartControl()->SelectChart(QStringLiteral("Prog_House"));
    window_->ChartControl()->SelectChart(QStringLiteral("Thousand"));
    EXPECT_EQ(window_->ChartControl()->ItemCount(), 1000);
    EXPECT_EQ(ChartItemCount(), 1000);

    // Playing step by step: ten items from the top and stopped (after note maps have gone by),
    // then the last four, after which the selection goes back where the play started. The window
    // answers all the while.
    Choose(window_->HiddenMenu(), QStringLiteral("Play Charts"));
    int idleTurns = 0;
    const QList<int> first = PlayChartFrom(0, 10, idleTurns);
    ASSERT_GE(first.size(), 10);
    EXPECT_EQ(first.mid(0, 10), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(first.back(), 0);
    EXPECT_GT(idleTurns, first.size());
    ExpectReady();
    EXPECT_EQ(PlayChartFrom(996, 0, idleTurns), (QList<int>{997, 998, 999, 996}));
    ExpectReady();

    // Viewing and printing: five grids a row, two rows a page.
    EXPECT_EQ(ViewAndPrintCurrentChart(QStringLiteral("Thousand Chart [1000 Items]")), 100);
    Exit();
}

} // namespace
} // namespace fretlore::test
