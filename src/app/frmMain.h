#pragma once

#include "engine/CalculatorDictionaries.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollBar;
class QSystemTrayIcon;
class QTimer;

namespace fretlore {

class clsCalculator;
class clsChart;
struct ChartSelection;
class ctlMIDI;
class ctlButtons;
class ctlChartControls;
class frmEnterTab;
class SystemMidiBackends;
class ctlChordExt;
class ctlDis;
class ctlKey;
class ctlPosition;
class ctlScaleExt;
class frmHelp;
class frmTabWindow;
class ctlNeck;

// The main window: a small borderless window with the fretboard, the selection controls and
// the read-out, a tablature window docked beside it, two pop-up menus and a tray icon. Its
// frame (layout, menus, tray, help) lives in FrmMainFrame.cpp, its handlers of the calculator,
// the controls and the fretboard in FrmMainController.cpp, and the tablature window's docking
// in FrmMainDocking.cpp.
class frmMain : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 4470;
    static constexpr int kHeightTwips = 6765;

    explicit frmMain(CalculatorDictionaries dictionaries, QWidget* parent = nullptr);
    ~frmMain() override;

    // Readies everything before the window is first shown: settings, tablature window,
    // calculator in chord mode.
    void Load();
    // What the first activation does: shows and docks the tablature window and the tip of the
    // day. Later calls do nothing.
    void FirstActivation();
    // Brings the window back from the tray or from behind other windows.
    void ComeForward();

    // The key last chosen on the keypad; the fretboard's root when a code names none.
    const QString& CurrentKey() const { return sCurrentKey_; }
    bool MapWithNames() const { return mapWithNames_; }
    bool TipShown() const { return tipShown_; }

    clsCalculator* Calculator() const { return objCalculator_.get(); }
    ctlNeck* Neck() const { return neck_; }
    frmTabWindow* TabWindowForm() const { return tabWindow_.get(); }
    QMenu* HiddenMenu() const { return mnuHidden_; }
    QMenu* HelpMenu() const { return mnuHelp_; }
    QMenu* TrayMenu() const { return mnuTray_; }
    frmHelp* HelpWindow() const;

    // Playback and charts.
    ctlMIDI* Player() const { return MIDI_; }
    ctlChartControls* ChartControl() const { return chartControl_; }
    QListWidget* DeviceList() const { return lstDevices_; }
    QListWidget* Matches() const { return lstMatches_; }
    QAction* ViewChartItem() const { return mnuViewChart_; }
    clsChart* ChartView() const;
    QTimer* OffTimer() const { return tmrOff_; }
    int OffTicks() const { return offTicks_; }
    // True while a Play command runs.
    bool Playing() const { return bPlaying_; }
    // The current chart's file; empty when there is no current chart.
    const QString& CurrentChartFile() const { return chartFileTag_; }
    // By default the window opens this computer's MIDI devices at load; a caller that has
    // installed devices of its own (a recording device in tests) turns that off first.
    void SetOwnMidiDevices(bool own) { ownMidiDevices_ = own; }

    // Puts the tablature window at its dock place and moves the menu's check mark there.
    void PlaceTabWindow();
    void ShowTips();
    void ShowHelp(bool search);
    void ShowAbout();
    void Minimise();

signals:
    // The window has unloaded; the program ends.
    void Unloaded();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class CalculatorEvents;
    class KeySource;

    // frame
    void BuildFrame();
    void BuildMenus();
    QAction* AddModeItem(const QString& caption, int mode);
    void OnModeItem(QAction* item, int mode);
    void ApplyWindowState();
    void Unload();
    void FocusNeck();

    // controller
    void ConnectControls();
    void ConfigureMode(int mode);
    void OnSideButton(int index);
    void OnTabButtonClick();
    void ShowTabWindowForMode();

    // playback
    void BuildPlayer();
    void StartPlayer();
    void OnPlay();
    void OnPlayerStop();
    void PlayChart();
    void PlayChartItem(const QString& line);
    void OnOffTimer();
    void OnDeviceClick();
    void StopPlayback();

    // charts
    void BuildCharts();
    void StartCharts();
    void ConfigureChartMode(int mode);
    void AddToChart();
    void OnChartClick(const QString& chartFile, const QString& chartName);
    void ShowChart(const ChartSelection& chart);
    void ViewCurrentChart();

    // chord generator
    void ConnectGenerator();
    void ConfigureGeneratorMode();
    void ClearMatches();
    void AddMatch(const QString& strKey, const QString& strExtension);
    void EnterChordTab();
    void ClearFretboard();

    // docking
    void OnDockItem(int dock);
    void CheckDockItem(int dock);
    void OnWindowButton();
    void FollowWithTabWindow();
    bool StartDrag(const QPoint& globalPos);
    void DragTo(const QPoint& globalPos);
    void EndDrag();

    CalculatorDictionaries dictionaries_;
    std::unique_ptr<clsCalculator> objCalculator_;
    std::unique_ptr<CalculatorEvents> calculatorEvents_;
    std::unique_ptr<KeySource> keySource_;
    std::unique_ptr<frmTabWindow> tabWindow_;

    QWidget* picBack_ = nullptr;
    QLabel* lblGC_ = nullptr;
    QLabel* lblMode_ = nullptr;
    QLabel* lblChart_ = nullptr;
    QLabel* lblTune_ = nullptr;
    QScrollBar* hScroll1_ = nullptr;
    QPushButton* cmdWindow_ = nullptr;
    QPushButton* cmdEnter_ = nullptr;
    QPushButton* cmdClearFretboard_ = nullptr;
    QListWidget* lstMatches_ = nullptr;
    ctlNeck* neck_ = nullptr;
    ctlKey* key_ = nullptr;
    ctlChordExt* chordExt_ = nullptr;
    ctlScaleExt* scaleExt_ = nullptr;
    ctlPosition* pos_ = nullptr;
    ctlDis* display_ = nullptr;
    ctlButtons* buttons_ = nullptr;

    QMenu* mnuHidden_ = nullptr;
    QMenu* mnuHelp_ = nullptr;
    QMenu* mnuTray_ = nullptr;
    std::array<QAction*, 5> modeItems_{}; // by mode
    QAction* checkedModeItem_ = nullptr;
    std::array<QAction*, 6> dockItems_{}; // by dock value
    QSystemTrayIcon* tray_ = nullptr;
    QPointer<frmHelp> help_;

    std::unique_ptr<SystemMidiBackends> midiBackends_;
    ctlMIDI* MIDI_ = nullptr;
    QListWidget* lstDevices_ = nullptr;
    QTimer* tmrOff_ = nullptr;
    ctlChartControls* chartControl_ = nullptr;
    QPointer<clsChart> objChart_;
    QAction* mnuViewChart_ = nullptr;
    QString chartFileTag_; // the chart label's hidden tag

    QString sCurrentKey_;
    bool tipShown_ = false;
    bool mapWithNames_ = false;
    bool tabWasVisible_ = false;
    bool minimised_ = false;
    bool activated_ = false;
    bool activationQueued_ = false;
    bool unloaded_ = false;
    bool dragging_ = false;
    bool ownMidiDevices_ = true;
    bool bPlaying_ = false;
    bool chartStopRequested_ = false;
    int offTicks_ = 0;
    QPoint grabOffset_;
};

} // namespace fretlore
