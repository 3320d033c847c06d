#pragma once

#include "app/WindowMode.h"
#include "engine/CalculatorDictionaries.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollBar;
class QSystemTrayIcon;

namespace fretlore {

class ChartDocumentActions;
class HeldChordInput;
class MainController;
class MidiInputListener;
class TabWindowDock;
class clsChart;
class ctlButtons;
class ctlChartControls;
class ctlChordExt;
class ctlDis;
class ctlKey;
class ctlMIDI;
class ctlNeck;
class ctlPosition;
class ctlScaleExt;
class frmHelp;
class frmTabWindow;
struct ChartSelection;

// The main window: a small borderless window with the fretboard, the selection controls and
// the read-out, a tablature window docked beside it, two pop-up menus and a tray icon. It shows
// what its controller (the calculator, the current chart, playback) reports, and hands the
// controller every selection.
class frmMain : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 4470;
    // A strip under the fretboard holds the four side buttons at a size that reads.
    static constexpr int kHeightTwips = 7125;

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
    // Takes chart files into the chart folder (files named on the command line, handed over by
    // a later start, or dropped on the window) and shows the last one in the chart manager.
    // Files that come before the window is ready wait for its first activation.
    void OpenChartFiles(const QStringList& paths);

    MainController& Controller() const { return *controller_; }
    // Where a keyboard or MIDI guitar plays into the window: the chord generator names what it
    // holds.
    MidiInputListener& NoteInput() const;
    ctlNeck* Neck() const { return neck_; }
    frmTabWindow* TabWindowForm() const { return tabWindow_.get(); }
    QMenu* HiddenMenu() const { return mnuHidden_; }
    QMenu* HelpMenu() const { return mnuHelp_; }
    QMenu* TrayMenu() const { return mnuTray_; }
    QMenu* FileMenu() const { return mnuFile_; }
    ChartDocumentActions* Documents() const { return documents_; }
    frmHelp* HelpWindow() const;
    ctlMIDI* Player() const { return midi_; }
    ctlChartControls* ChartControl() const { return chartControl_; }
    // The chart view while one is open.
    clsChart* ChartView() const;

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
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildFrame();
    void BuildMenus();
    void BuildFileMenu();
    void NameForScreenReaders();
    void DescribeNeck();
    QAction* AddModeItem(const QString& caption, WindowMode mode);
    void OnModeItem(QAction* item, WindowMode mode);
    void ApplyWindowState();
    void Unload();
    void FocusNeck();

    // What the controller reports, shown.
    void ConnectController();
    void ConnectControls();
    void ConnectNeck();
    void ConnectPlayer();
    void ConnectCharts();
    void ConnectGenerator();
    void ClearNeck();
    void ConfigureMode(WindowMode mode);
    void ConfigureChartMode(WindowMode mode);
    void ConfigureGeneratorMode();
    void OnSideButton(int index);
    void OnTabButtonClick();
    void CreateTabWindow();
    void ShowTabWindowForMode();
    // Whether something drawn can be played now: in `lastMode` or a mode before it (chords,
    // scales, chart play, chord generator, chart manager), and not while a Play runs.
    bool CanPlayIn(WindowMode lastMode) const;

    // charts
    void StartCharts();
    void AddToChart();
    void OnChartClick(const QString& chartFile, const QString& chartName);
    void ShowChart(const ChartSelection& chart);
    void ViewCurrentChart();

    // chord generator
    void ClearMatches();
    void EnterChordTab();
    void ShowHeldChord(const std::vector<int>& notes);
    void ClearFretboard();

    MainController* controller_ = nullptr;
    HeldChordInput* noteInput_ = nullptr;
    std::unique_ptr<frmTabWindow> tabWindow_;
    TabWindowDock* dock_ = nullptr;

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
    QListWidget* lstDevices_ = nullptr;
    ctlNeck* neck_ = nullptr;
    ctlKey* key_ = nullptr;
    ctlChordExt* chordExt_ = nullptr;
    ctlScaleExt* scaleExt_ = nullptr;
    ctlPosition* pos_ = nullptr;
    ctlDis* display_ = nullptr;
    ctlButtons* buttons_ = nullptr;
    ctlMIDI* midi_ = nullptr;
    ctlChartControls* chartControl_ = nullptr;
    QPointer<clsChart> chartView_;
    ChartDocumentActions* documents_ = nullptr;
    QStringList pendingChartFiles_;

    QMenu* mnuHidden_ = nullptr;
    QMenu* mnuHelp_ = nullptr;
    QMenu* mnuTray_ = nullptr;
    QMenu* mnuFile_ = nullptr;
    QAction* mnuViewChart_ = nullptr;
    std::array<QAction*, 5> modeItems_{}; // by mode
    QAction* checkedModeItem_ = nullptr;
    QSystemTrayIcon* tray_ = nullptr;
    QPointer<frmHelp> help_;

    bool tabWasVisible_ = false;
    bool minimised_ = false;
    bool activated_ = false;
    bool activationQueued_ = false;
    bool firstStart_ = false;
};

} // namespace fretlore
