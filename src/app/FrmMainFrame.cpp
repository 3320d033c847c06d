/*
 * Builds the frameless, fixed-size main window, placing every widget in twips on a black panel,
 * and creates the options, help and tray menus. Load runs the start-up in order: default charts on
 * first start, then the player, the tablature window, the charts and the calculator, and only then
 * ConnectControls and the first mode. The first paint queues FirstActivation once, which shows the
 * tablature window and the tip of the day. Minimising sends the window to the tray where one
 * exists. Closing runs Unload once to save settings and close the helper windows.
 */
#include "Version.h"
#include "app/clsTips.h"
#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "app/frmTabWindow.h"
#include "app/frmHelp.h"
#include "app/ModalRunner.h"
#include "common/SettingsRegistry.h"
#include "app/StartUp.h"
#include "app/WebPage.h"
#include "app/controls/ctlButtons.h"
#include "app/controls/ctlChordExt.h"
#include "app/controls/ctlDis.h"
#include "app/controls/ctlKey.h"
#include "app/controls/ctlPosition.h"
#include "app/controls/ctlScaleExt.h"
#include "app/controls/TwipsLayout.h"
#include "charts/DefaultCharts.h"
#include "charts/qt/ctlChartControls.h"
#include "common/AppFolder.h"
#include "common/Prompter.h"
#include "common/Twips.h"
#include "common/qt/ScreenPlacement.h"
#include "engine/clsCalculator.h"
#include "midi/backends/SystemMidiBackends.h"
#include "neck/qt/ctlNeck.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSystemTrayIcon>

// The icon is compiled into the app library; a static library's resources are registered by
// hand, outside any namespace.
static void RegisterAppResources() {
    // BuildFrame calls this before it loads the window icon, which lives in these resources.
    Q_INIT_RESOURCE(resources);
}

namespace fretlore {

namespace {

// Light text on the dark frame, as the designed labels took the system's button-face colour.
void LightCaption(QLabel* label, const QColor& colour) {
    SetTextColour(label, colour);
}

// NoFocus keeps a click on a title button from taking the keyboard away from the fretboard.
QPushButton* TitleButton(const QString& caption, const QString& tip, const QFont& font,
                         QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setToolTip(tip);
    button->setFont(font);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

void frmMain::BuildFrame() {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromLatin1(kProductName));
    // With no system frame, this window's own title label and buttons move, minimise and close it.
    // The label drags the window through eventFilter.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    RegisterAppResources();
    setWindowIcon(QIcon(QStringLiteral(":/fretlore/fretlore-pro.png")));
    // The size comes from the twip constants and is fixed before centring, so the window is
    // centred at its final size.
    setFixedSize(TwipsToPixelsRounded(kWidthTwips), TwipsToPixelsRounded(kHeightTwips));
    CentreOnPrimaryScreen(*this);
    const QColor buttonFace = QPalette().color(QPalette::Button);

    lblGC_ = new QLabel(QString::fromLatin1(kProductName), this);
    lblGC_->setObjectName(QStringLiteral("lblGC"));
    lblGC_->setFont(CaptionFont(9.75, true));
    LightCaption(lblGC_, buttonFace);
    PlaceTwips(lblGC_, 240, 200, 2175, 255);
    // frmMain::eventFilter watches this label for presses, moves and releases to drag the window.
    lblGC_->installEventFilter(this);

    auto* cmdOptions =
        TitleButton(QStringLiteral("&Menu"), QStringLiteral("Menu"), CaptionFont(), this);
    cmdOptions->setObjectName(QStringLiteral("cmdOptions"));
    PlaceTwips(cmdOptions, 2770, 200, 800, 250);
    auto* cmdHelp =
        TitleButton(QStringLiteral("?"), QStringLiteral("Help"), CaptionFont(9.0, true), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    PlaceTwips(cmdHelp, 3570, 200, 220, 250);
    auto* cmdMin =
        TitleButton(QStringLiteral("-"), QStringLiteral("Minimize"), CaptionFont(9.0, true), this);
    cmdMin->setObjectName(QStringLiteral("cmdMin"));
    PlaceTwips(cmdMin, 3800, 200, 220, 250);
    auto* cmdExit =
        TitleButton(QStringLiteral("X"), QStringLiteral("Exit"), CaptionFont(9.0), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    PlaceTwips(cmdExit, 4020, 200, 220, 250);
    // Both menus open at the mouse pointer rather than under their buttons.
    connect(cmdOptions, &QPushButton::clicked, this, [this] { mnuHidden_->popup(QCursor::pos()); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { mnuHelp_->popup(QCursor::pos()); });
    connect(cmdMin, &QPushButton::clicked, this, &frmMain::Minimise);
    // close() goes through closeEvent, which runs Unload.
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);

    // Everything below the title lies on the black panel, placed relative to it.
    picBack_ = new QWidget(this);
    picBack_->setObjectName(QStringLiteral("picBack"));
    picBack_->setAutoFillBackground(true);
    QPalette black = picBack_->palette();
    black.setColor(QPalette::Window, Qt::black);
    picBack_->setPalette(black);
    PlaceTwips(picBack_, 220, 520, 4000, 6275);

    neck_ = new ctlNeck(picBack_);
    MoveTwips(neck_, 30, 720);
    buttons_ = new ctlButtons(picBack_);
    MoveTwips(buttons_, 70, 5660);
    display_ = new ctlDis(picBack_);
    MoveTwips(display_, 1950, 240);
    pos_ = new ctlPosition(picBack_);
    MoveTwips(pos_, 1950, 1620);

    cmdEnter_ = new QPushButton(QStringLiteral("Enter Chord Tab"), picBack_);
    cmdEnter_->setObjectName(QStringLiteral("cmdEnter"));
    cmdEnter_->setFont(CaptionFont());
    PlaceTwips(cmdEnter_, 1960, 1680, 1950, 495);
    // cmdEnter_, cmdClearFretboard_ and lstMatches_ start hidden. ConfigureMode hides them again
    // for chord and scale modes, and the chart and generator setups decide for their modes.
    cmdEnter_->hide();

    lblTune_ = new QLabel(QStringLiteral("Tune:"), picBack_);
    lblTune_->setObjectName(QStringLiteral("lblTune"));
    lblTune_->setFont(CaptionFont());
    LightCaption(lblTune_, buttonFace);
    PlaceTwips(lblTune_, 1970, 2170, 855, 255);

    cmdClearFretboard_ = new QPushButton(QStringLiteral("Clear"), picBack_);
    cmdClearFretboard_->setObjectName(QStringLiteral("cmdClearFretboard"));
    cmdClearFretboard_->setFont(CaptionFont());
    PlaceTwips(cmdClearFretboard_, 1980, 2230, 960, 255);
    cmdClearFretboard_->hide();

    cmdWindow_ = new QPushButton(QStringLiteral("Window"), picBack_);
    cmdWindow_->setObjectName(QStringLiteral("cmdWindow"));
    cmdWindow_->setFont(CaptionFont());
    PlaceTwips(cmdWindow_, 2940, 2230, 980, 255);
    connect(cmdWindow_, &QPushButton::clicked, this, &frmMain::OnWindowButton);

    hScroll1_ = new QScrollBar(Qt::Horizontal, picBack_);
    hScroll1_->setObjectName(QStringLiteral("HScroll1"));
    // The range is 1 to 5, stepping by 1, and it starts at 3, the middle value.
    hScroll1_->setRange(1, 5);
    hScroll1_->setPageStep(1);
    hScroll1_->setValue(3);
    PlaceTwips(hScroll1_, 1950, 2370, 975, 100);

    key_ = new ctlKey(picBack_);
    key_->setToolTip(QStringLiteral("Key Select"));
    MoveTwips(key_, 1950, 2490);

    lstMatches_ = new QListWidget(picBack_);
    lstMatches_->setObjectName(QStringLiteral("lstMatches"));
    lstMatches_->setFont(CaptionFont());
    PlaceTwips(lstMatches_, 1980, 2640, 1900, 3540);
    lstMatches_->hide();

    chordExt_ = new ctlChordExt(picBack_);
    chordExt_->setToolTip(QStringLiteral("Chord Extension Select"));
    // The two extension selectors sit at nearly the same spot, 3265 and 3260 twips down.
    // ConfigureMode shows only one at a time.
    MoveTwips(chordExt_, 1950, 3265);
    scaleExt_ = new ctlScaleExt(picBack_);
    MoveTwips(scaleExt_, 1950, 3260);
    scaleExt_->hide();

    lblMode_ = new QLabel(picBack_);
    lblMode_->setObjectName(QStringLiteral("lblMode"));
    lblMode_->setFont(CaptionFont(8.25, true));
    lblMode_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LightCaption(lblMode_, buttonFace);
    PlaceTwips(lblMode_, 2280, 0, 1605, 255);

    lblChart_ = new QLabel(QStringLiteral("Chart:"), picBack_);
    lblChart_->setObjectName(QStringLiteral("lblChart"));
    lblChart_->setFont(CaptionFont(8.25, true));
    LightCaption(lblChart_, QColor(192, 192, 192));
    PlaceTwips(lblChart_, 40, 0, 2655, 255);

    // The side buttons stand on the fretboard's lower left corner.
    buttons_->raise();
}

// The mode number indexes modeItems_ directly, so it must be below that array's size.
QAction* frmMain::AddModeItem(const QString& caption, int mode) {
    QAction* item = mnuHidden_->addAction(caption);
    item->setCheckable(true);
    modeItems_[static_cast<std::size_t>(mode)] = item;
    connect(item, &QAction::triggered, this, [this, item, mode] { OnModeItem(item, mode); });
    return item;
}

void frmMain::BuildMenus() {
    mnuHidden_ = new QMenu(this);
    mnuHidden_->setObjectName(QStringLiteral("mnuHidden"));
    // Chord Dictionary starts checked, and Load checks it again after the calculator is created.
    checkedModeItem_ = AddModeItem(QStringLiteral("Chord Dictionary"), kChordMode);
    checkedModeItem_->setChecked(true);
    AddModeItem(QStringLiteral("Scale Dictionary"), kScaleMode);
    AddModeItem(QStringLiteral("Manage Charts"), kChartManagerMode);
    AddModeItem(QStringLiteral("Play Charts"), kChartPlayMode);
    // The chord generator keeps its place in the menu but is not offered yet.
    QAction* generatorSeparator = mnuHidden_->addSeparator();
    // The hidden generator item is still stored in modeItems_, so OnModeItem unchecks it along
    // with the others.
    QAction* generator = AddModeItem(QStringLiteral("Chord &Generator..."), kChordGeneratorMode);
    generatorSeparator->setVisible(false);
    generator->setVisible(false);
    mnuHidden_->addSeparator();
    mnuViewChart_ = mnuHidden_->addAction(QStringLiteral("&View Current Chart"));
    mnuViewChart_->setObjectName(QStringLiteral("mnuViewChart"));
    mnuHidden_->addSeparator();

    QMenu* tabWindow = mnuHidden_->addMenu(QStringLiteral("Tab &Window..."));
    tabWindow->setObjectName(QStringLiteral("mnuTabWindow"));
    // Each pair is a menu caption and its dock number, which indexes dockItems_. The list holds
    // each of 0 to 5 once, so all six slots are filled; for example, "Top" is listed first but
    // stored at dockItems_[5].
    const std::array<std::pair<const char*, int>, 6> places = {{
        {"Top", 5},
        {"Bottom", 1},
        {"Lower Left", 4},
        {"Lower Right", 3},
        {"Upper Right", 0},
        {"Upper Left", 2},
    }};
    for (const auto& [caption, dock] : places) {
        QAction* item = tabWindow->addAction(QString::fromLatin1(caption));
        item->setCheckable(true);
        dockItems_[static_cast<std::size_t>(dock)] = item;
        // Copies the binding into an init-capture, since a structured binding cannot be captured
        // directly before C++20.
        connect(item, &QAction::triggered, this, [this, dock = dock] { OnDockItem(dock); });
    }
    // Slot 0, "Upper Right", is checked until FirstActivation checks the item stored in settings.
    dockItems_[0]->setChecked(true);
    mnuHidden_->addSeparator();
    QAction* website = mnuHidden_->addAction(QStringLiteral("Fretlore We&bsite..."));
    connect(website, &QAction::triggered, this, [] { OpenProductWebPage(); });
    mnuHidden_->addSeparator();
    QAction* exit = mnuHidden_->addAction(QStringLiteral("E&xit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);

    mnuHelp_ = new QMenu(this);
    mnuHelp_->setObjectName(QStringLiteral("mnuHelp"));
    connect(mnuHelp_->addAction(QStringLiteral("Help &Contents...")), &QAction::triggered, this,
            [this] { ShowHelp(false); });
    connect(mnuHelp_->addAction(QStringLiteral("&Search For Help On...")), &QAction::triggered,
            this, [this] { ShowHelp(true); });
    mnuHelp_->addSeparator();
    connect(mnuHelp_->addAction(QStringLiteral("&Tip Of The Day...")), &QAction::triggered, this,
            &frmMain::ShowTips);
    mnuHelp_->addSeparator();
    connect(mnuHelp_->addAction(QStringLiteral("&About")), &QAction::triggered, this,
            &frmMain::ShowAbout);

    mnuTray_ = new QMenu(this);
    mnuTray_->setObjectName(QStringLiteral("mnuTray"));
    connect(mnuTray_->addAction(QStringLiteral("Restore Fretlore Pro")), &QAction::triggered, this,
            [this] {
                // Clearing the state triggers a WindowStateChange, and ApplyWindowState then hides
                // the tray icon and brings back the tablature window.
                setWindowState(Qt::WindowNoState);
                show();
            });
}

// A mode already checked is left alone, so the key and selection stay as they are.
void frmMain::OnModeItem(QAction* item, int mode) {
    // Qt unchecks a checkable action when it is clicked while checked, so the check is put back.
    // Nothing else changes and the calculator is not told.
    if (item == checkedModeItem_) {
        item->setChecked(true);
        return;
    }
    for (QAction* other : modeItems_) {
        other->setChecked(other == item);
    }
    checkedModeItem_ = item;
    // Before Load there is no calculator, and the menu only moves its check mark.
    if (objCalculator_) {
        objCalculator_->SetMode(mode);
    }
}

void frmMain::Load() {
    // Default charts are written only when FirstStartCheck returns 1, and before StartCharts, so
    // the charts are there when it reads them.
    if (FirstStartCheck() == 1) {
        charts::WriteDefaultCharts();
    }
    StartPlayer();
    // The tablature window is created before the calculator, so the calculator's first results can
    // reach it.
    tabWindow_ = std::make_unique<frmTabWindow>();
    connect(tabWindow_.get(), &frmTabWindow::ButtonClick, this, &frmMain::OnTabButtonClick);
    connect(tabWindow_.get(), &frmTabWindow::TextGotFocus, this, &frmMain::FocusNeck);
    StartCharts();
    // ConnectControls dereferences the calculator, so it must follow this line. SetMode follows
    // it, so the first mode change finds the listener attached.
    objCalculator_ = std::make_unique<clsCalculator>(dictionaries_);
    ConnectControls();
    objCalculator_->SetMode(kChordMode);
    chordExt_->Enable();
    modeItems_[kChordMode]->setChecked(true);
    checkedModeItem_ = modeItems_[kChordMode];
}

// The first activation runs once the window has been painted: the tablature window and the tip
// of the day then open over a window the user already sees, and a desktop without a window
// manager, which never activates a window, still gets them.
bool frmMain::event(QEvent* event) {
    // The first paint queues FirstActivation. activationQueued_ stops further paints from queuing
    // it again before it runs, and activated_ stops it from running twice.
    if (event->type() == QEvent::Paint && !activated_ && !activationQueued_) {
        activationQueued_ = true;
        // Queued, so it runs from the event loop after this paint has finished rather than inside
        // it.
        QMetaObject::invokeMethod(this, &frmMain::FirstActivation, Qt::QueuedConnection);
    }
    return QWidget::event(event);
}

void frmMain::FirstActivation() {
    if (activated_) {
        return;
    }
    activated_ = true;
    if (tabWindow_) {
        // Visibility comes from settings, and lower() keeps the main window in front of it.
        tabWindow_->setVisible(settings::Bool(settings::kTabWindow));
        tabWindow_->lower();
        CheckDockItem(settings::Int(settings::kTabWinDock));
        PlaceTabWindow();
    }
    chartControl_->SetInitialized(true);
    // The tip of the day opens only when kTOD holds 1. The tips dialog can write that value back.
    if (settings::Int(settings::kTOD) == 1) {
        ShowTips();
    }
}

void frmMain::ShowTips() {
    clsTips tips;
    connect(&tips, &clsTips::OKClick, this,
            [](int loadWithStart) { settings::WriteInt(settings::kTOD, loadWithStart); });
    tips.Show(QString::fromStdString(AppFolder()) + QStringLiteral("tips.txt"),
              settings::Int(settings::kTOD));
}

void frmMain::ShowHelp(bool search) {
    const QString folder = HelpBookFolder();
    // An empty folder means there is no help book to show, so the user gets a message and no
    // window is made.
    if (folder.isEmpty()) {
        ActivePrompter().Message("Unable to display Help Contents. The Help file is missing.",
                                 windowTitle().toStdString(), MessageIcon::Information,
                                 MessageButtons::Ok);
        return;
    }
    // A single help window is reused. It deletes itself on close and the pointer then reads null,
    // so the next request builds a new one.
    if (help_.isNull()) {
        help_ = new frmHelp(folder);
        help_->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (search) {
        help_->ShowSearch();
    } else {
        help_->ShowContents();
    }
}

void frmMain::ShowAbout() {
    frmAbout about(this);
    RunModal(about);
    // After the modal About box closes, the keyboard returns to the fretboard.
    FocusNeck();
}

void frmMain::FocusNeck() {
    neck_->setFocus();
}

void frmMain::Minimise() {
    FocusNeck();
    // OR-ing in the minimised flag keeps any other state flags. The tablature window is a separate
    // window and is hidden here by hand.
    setWindowState(windowState() | Qt::WindowMinimized);
    if (tabWindow_ && tabWindow_->isVisible()) {
        tabWindow_->hide();
    }
}

void frmMain::ComeForward() {
    if (isMinimized() || !isVisible()) {
        // Clears only the minimised bit, so any other state flags stay set.
        setWindowState(windowState() & ~Qt::WindowMinimized);
        show();
    }
    raise();
    activateWindow();
}

void frmMain::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        ApplyWindowState();
    }
}

// Minimised, the window waits in the tray where the desktop has one (elsewhere it simply
// stays minimised); restored, the tablature window comes back if it was shown.
void frmMain::ApplyWindowState() {
    // minimised_ holds the state seen last time, so a repeated report can be told from a real
    // change.
    const bool minimised = (windowState() & Qt::WindowMinimized) != 0;
    const bool wasMinimised = minimised_;
    minimised_ = minimised;
    if (minimised) {
        // The desktop may report the same state again; only going down counts.
        if (!wasMinimised) {
            // Records whether the tablature window was showing, so a restore can bring it back. If
            // the same minimised state is reported twice, the value from the first report is kept.
            tabWasVisible_ = tabWindow_ && tabWindow_->isVisible();
        }
        // Without a system tray the main window is not hidden and simply stays minimised.
        if (QSystemTrayIcon::isSystemTrayAvailable()) {
            if (tray_ == nullptr) {
                // The tray icon is created once and reused on every later minimise.
                tray_ = new QSystemTrayIcon(windowIcon(), this);
                tray_->setToolTip(QString::fromLatin1(kProductName));
                tray_->setContextMenu(mnuTray_);
            }
            tray_->show();
            hide();
        }
        return;
    }
    if (tray_ != nullptr) {
        tray_->hide();
    }
    // The tablature window comes back only on a real restore from minimised and only if it was
    // showing. The flag is cleared so a later restore does not show it again.
    if (wasMinimised && tabWasVisible_ && tabWindow_) {
        tabWasVisible_ = false;
        tabWindow_->show();
        PlaceTabWindow();
    }
}

void frmMain::closeEvent(QCloseEvent* event) {
    Unload();
    event->accept();
}

// Each step goes on even if an earlier one could not be done.
void frmMain::Unload() {
    // unloaded_ makes repeated calls do nothing, so settings are saved and windows closed only
    // once.
    if (unloaded_) {
        return;
    }
    unloaded_ = true;
    StopPlayback();
    if (tray_ != nullptr) {
        tray_->hide();
    }
    // Visibility is saved before the window is destroyed, and FirstActivation restores it on the
    // next start.
    settings::WriteBool(settings::kTabWindow, tabWindow_ && tabWindow_->isVisible());
    tabWindow_.reset();
    if (!help_.isNull()) {
        help_->close();
    }
    // Unloaded is emitted last, after playback has stopped and the helper windows are dealt with.
    emit Unloaded();
}

void frmMain::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A diagonal gradient from the top-left corner to the bottom-right, running from light grey to
    // near black.
    QLinearGradient brushed(0, 0, width(), height());
    brushed.setColorAt(0.0, QColor(88, 92, 104));
    brushed.setColorAt(0.5, QColor(52, 54, 64));
    brushed.setColorAt(1.0, QColor(30, 30, 36));
    painter.fillRect(rect(), brushed);
    painter.setPen(QColor(140, 144, 156));
    // The rectangle is shrunk by one pixel on the right and bottom so its border falls inside the
    // widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // The rule under the title.
    painter.setPen(QPalette().color(QPalette::Mid));
    // A horizontal line at 420 twips down, from 240 to 2280 twips across.
    painter.drawLine(TwipsToPixelsRounded(240), TwipsToPixelsRounded(420),
                     TwipsToPixelsRounded(2280), TwipsToPixelsRounded(420));
}

frmHelp* frmMain::HelpWindow() const {
    // Returns null when no help window is open.
    return help_.data();
}

} // namespace fretlore
