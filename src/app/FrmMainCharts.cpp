/*
 * Wires the chart manager into the main window and moves chart items between it, the chart file on
 * disk and the fretboard. BuildCharts creates the hidden manager control and connects its signals
 * to the fretboard, the display, the MIDI buttons and the View Chart menu item. StartCharts and
 * ConfigureChartMode both use that control, so they need BuildCharts first. chartFileTag_ holds
 * the current chart file's path, empty while no chart is chosen; StartCharts and OnChartClick set
 * it and AddToChart reads it. ShowChart opens chart views, and ChartView returns the newest one.
 */
#include "app/frmMain.h"
#include "app/frmTabWindow.h"
#include "app/Settings.h"
#include "app/controls/ctlChordExt.h"
#include "app/controls/ctlDis.h"
#include "app/controls/ctlPosition.h"
#include "app/controls/ctlScaleExt.h"
#include "app/controls/TwipsLayout.h"
#include "charts/ChartFile.h"
#include "charts/qt/clsChart.h"
#include "charts/qt/ctlChartControls.h"
#include "charts/qt/frmChart.h"
#include "common/Prompter.h"
#include "common/Text.h"
#include "engine/clsCalculator.h"
#include "midi/qt/ctlMIDI.h"
#include "neck/qt/ctlNeck.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace fretlore {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Shown after "Chart: " while no chart is current; StartCharts also passes it to the manager as
// the start chart.
constexpr const char* kNoChartName = "*****";

} // namespace

// The chart manager lies over the key selector, the position control and the tuning bar in the
// chart modes; what it selects is drawn on the fretboard.
void frmMain::BuildCharts() {
    chartControl_ = new ctlChartControls(picBack_);
    chartControl_->setObjectName(QStringLiteral("ChartControl"));
    // Placed in twips on picBack_ and kept hidden until ConfigureChartMode shows it.
    MoveTwips(chartControl_, 1920, 1640);
    chartControl_->hide();

    connect(chartControl_, &ctlChartControls::ChartSelected, this, [this] {
        // Every mode numbered at or below kChartPlayMode qualifies, not only chart play; while
        // bPlaying_ is set, the buttons are left alone.
        if (objCalculator_ && objCalculator_->Mode() <= kChartPlayMode && !bPlaying_) {
            MIDI_->PlayButtons(2);
        }
    });
    // With no chart selected, View Chart has nothing to open.
    connect(chartControl_, &ctlChartControls::OnNoChart, this,
            [this] { mnuViewChart_->setEnabled(false); });
    connect(chartControl_, &ctlChartControls::OnItemShown, this, [this](const QString& name) {
        // Only chart play mode copies the shown item's trimmed name into the first display field.
        if (objCalculator_ && objCalculator_->Mode() == kChartPlayMode) {
            display_->SetDisplay(1, name.trimmed());
        }
    });
    connect(chartControl_, &ctlChartControls::OnChartClick, this, &frmMain::OnChartClick);
    connect(chartControl_, &ctlChartControls::OnChartView, this, &frmMain::ShowChart);
    // Map, scale and chord items reach the fretboard as their stored codes, with both flags passed
    // on unchanged.
    connect(chartControl_, &ctlChartControls::ShowChartMap, this,
            [this](const QString& code, bool b1, bool b2) {
                neck_->Board().MapNotes(code.toStdString(), b1, b2);
            });
    connect(chartControl_, &ctlChartControls::ShowChartScale, this,
            [this](const QString& code) { neck_->Board().WriteScale(code.toStdString()); });
    connect(chartControl_, &ctlChartControls::ShowChartChord, this,
            [this](const QString& code) { neck_->Board().WriteChord(code.toStdString()); });
    connect(mnuViewChart_, &QAction::triggered, this, &frmMain::ViewCurrentChart);
}

// The remembered chart becomes the current one when its file is still there.
void frmMain::StartCharts() {
    // The saved path is kept only while it still names a regular file; otherwise it is cleared, so
    // AddToChart refuses until a chart is picked.
    chartFileTag_ = Q(settings::Text(settings::kChartFile));
    if (!chartFileTag_.isEmpty() && QFileInfo(chartFileTag_).isFile()) {
        lblChart_->setText(QStringLiteral("Chart: ") + Q(settings::Text(settings::kChartName)));
    } else {
        lblChart_->setText(QStringLiteral("Chart: ") + QString::fromLatin1(kNoChartName));
        chartFileTag_.clear();
    }
    // The manager's items are also listed in the tab window, but only when one exists.
    if (tabWindow_) {
        chartControl_->ShowItemsIn(tabWindow_->lstChartItems());
    }
    // The start chart comes from the label text: "Chart: Blues" loses "Chart:" and is trimmed to
    // "Blues".
    QString startChart = lblChart_->text();
    startChart.remove(QStringLiteral("Chart:"));
    chartControl_->SetStartChart(startChart.trimmed());
}

void frmMain::ConfigureChartMode(int mode) {
    chartControl_->show();
    chartControl_->raise();
    // The manager's own buttons appear only in manager mode.
    chartControl_->ShowButtons(mode == kChartManagerMode);
    chartControl_->ShowItem();
    // The entry controls, the match list and the extension selectors stay hidden while a chart
    // mode is on.
    cmdEnter_->hide();
    cmdClearFretboard_->hide();
    lstMatches_->hide();
    chordExt_->hide();
    scaleExt_->hide();
    display_->SetDisplayTitle(1, mode == kChartPlayMode ? QStringLiteral("Chart Play:")
                                                        : QStringLiteral("Chart:"));
    display_->SetDisplayTitle(2, QStringLiteral("Total Charts:"));
    display_->SetDisplayTitle(3, QStringLiteral("Items In Selected Chart:"));
    display_->SetDisplay(1, chartControl_->ChartName());
    display_->SetDisplay(2, QString::number(chartControl_->ChartCount()));
    display_->SetDisplay(3, QString::number(chartControl_->ItemCount()));
}

// Adds what the fretboard shows (a chord grid, a scale position or a note map) to the end of
// the current chart, in its file and in the chart manager's list alike.
void frmMain::AddToChart() {
    const int mode = objCalculator_->Mode();
    // Chart play only shows charts, so nothing is added.
    if (mode == kChartPlayMode) {
        return;
    }
    if (chartFileTag_.isEmpty()) {
        ActivePrompter().Inform("You must select \"Options -> Manage Charts\" and \n"
                                "select or create a chart before you can save grids.",
                                MessageIcon::Information);
        return;
    }
    const Fretboard& board = neck_->Board();
    const QString variation = QString::number(pos_->Variation());
    QString title;
    std::string code;
    // Chord mode saves a note map when the board shows one and the chord grid otherwise; scale
    // mode saves the scale position; any other mode adds nothing.
    if (mode == kChordMode && board.IsMap()) {
        title = QStringLiteral("Map: ") + display_->Display(1);
        code = board.MapCode();
    } else if (mode == kChordMode) {
        // A chord code reading "not available", in any letter case and with spaces around it,
        // means there is no chord to save.
        if (ToLower(Trimmed(board.ChordCode())) == "not available") {
            ActivePrompter().Inform("No chord available to add!", MessageIcon::Warning);
            return;
        }
        // Title, value and variation are joined: a title "Chord:", a value "C Major" and variation
        // 3 give "Chord: C Major (3)".
        title = display_->DisplayTitle(1) + QLatin1Char(' ') + display_->Display(1) +
                QStringLiteral(" (") + variation + QLatin1Char(')');
        code = board.ChordCode();
    } else if (mode == kScaleMode) {
        // An empty scale code returns without a message.
        if (board.ScaleCode().empty()) {
            return;
        }
        title = display_->DisplayTitle(1) + QLatin1Char(' ') + display_->Display(1) +
                QStringLiteral(" (") + variation + QLatin1Char(')');
        code = board.ScaleCode();
    } else {
        return;
    }
    // Trimming drops the trailing space that an empty display value would leave, as in "Map: ".
    title = title.trimmed();
    // A nonzero error code means the file did not take the line; the message then quotes the title
    // and the system's error text.
    if (const std::error_code error =
            charts::AppendItemLine(chartFileTag_.toStdString(), {title.toStdString(), code})) {
        // The list keeps matching the file: nothing is added that the file did not take.
        ActivePrompter().Inform("\"" + title.toStdString() +
                                    "\" could not be added to the chart (" + error.message() + ").",
                                MessageIcon::Critical);
        return;
    }
    // The manager's list grows only after the file took the line, and then a confirmation names
    // the chart.
    chartControl_->AddToChart(title, Q(code));
    ActivePrompter().Inform(title.toStdString() + " added to \"" +
                                chartControl_->ChartName().toStdString() + "\" chart.",
                            MessageIcon::Information);
}

void frmMain::OnChartClick(const QString& chartFile, const QString& chartName) {
    // The picked chart becomes current in the label, the display and both settings, so the next
    // StartCharts restores it.
    lblChart_->setText(QStringLiteral("Chart: ") + chartName);
    chartFileTag_ = chartFile;
    display_->SetDisplay(1, chartName);
    display_->SetDisplay(2, QString::number(chartControl_->ChartCount()));
    display_->SetDisplay(3, QString::number(chartControl_->ItemCount()));
    settings::WriteText(settings::kChartName, chartName.toStdString());
    settings::WriteText(settings::kChartFile, chartFileTag_.toStdString());
    // An empty file path leaves View Chart disabled.
    mnuViewChart_->setEnabled(!chartFile.isEmpty());
    // Manager mode sets button state 2. In other modes, an empty chart clears the board and sets
    // state 2, and a chart with items sets state 0.
    if (objCalculator_ && objCalculator_->Mode() == kChartManagerMode) {
        MIDI_->PlayButtons(2);
    } else if (chartControl_->ItemCount() == 0) {
        neck_->Board().Clear();
        MIDI_->PlayButtons(2);
    } else {
        MIDI_->PlayButtons(0);
    }
}

// Each chart view is let go when its window closes, or at once when it showed nothing.
void frmMain::ShowChart(const ChartSelection& chart) {
    auto* view = new clsChart(this);
    // objChart_ points at the newest view only, and an earlier view still deletes itself on its
    // own OnUnload.
    objChart_ = view;
    connect(view, &clsChart::OnUnload, this, [view] { view->deleteLater(); });
    view->ShowChart(chart);
    if (view->ChartForm() == nullptr) {
        view->deleteLater();
    }
    // The fretboard takes the focus back whether or not a view opened.
    FocusNeck();
}

clsChart* frmMain::ChartView() const {
    return objChart_.data();
}

void frmMain::ViewCurrentChart() {
    // Opens the chart that settings name, the same file and name that OnChartClick last wrote.
    ShowChart(ChartSelection::File(Q(settings::Text(settings::kChartFile)),
                                   Q(settings::Text(settings::kChartName))));
}

} // namespace fretlore
