#include "app/frmMain.h"

#include "Version.h"
#include "app/FocusRing.h"
#include "app/MainController.h"
#include "app/ModalRunner.h"
#include "app/SoundExport.h"
#include "app/StartUp.h"
#include "app/TabWindowDock.h"
#include "app/WebPage.h"
#include "app/WindowDrag.h"
#include "app/WindowKeys.h"
#include "app/ZoomController.h"
#include "app/clsTips.h"
#include "app/controls/PadButton.h"
#include "app/controls/WidgetColours.h"
#include "app/controls/ctlButtons.h"
#include "app/controls/ctlChordExt.h"
#include "app/controls/ctlDis.h"
#include "app/controls/ctlKey.h"
#include "app/controls/ctlPosition.h"
#include "app/controls/ctlScaleExt.h"
#include "app/frmAbout.h"
#include "app/frmEnterTab.h"
#include "app/frmHelp.h"
#include "app/frmTabWindow.h"
#include "charts/DefaultCharts.h"
#include "charts/qt/ChartDocumentActions.h"
#include "charts/qt/clsChart.h"
#include "charts/qt/ctlChartControls.h"
#include "charts/qt/frmChart.h"
#include "common/AppFolder.h"
#include "common/Prompter.h"
#include "common/SettingsRegistry.h"
#include "common/SettingsStore.h"
#include "common/Text.h"
#include "common/Twips.h"
#include "common/qt/ScreenPlacement.h"
#include "common/qt/SkinColours.h"
#include "common/qt/SolidPanel.h"
#include "common/qt/TwipsLayout.h"
#include "midi/qt/HeldChordInput.h"
#include "midi/qt/ctlMIDI.h"
#include "neck/BoardDescription.h"
#include "neck/Fretboard.h"
#include "neck/HeldVoicing.h"
#include "neck/qt/ctlNeck.h"

#include <QAccessible>
#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSystemTrayIcon>
#include <QToolButton>
#include <QUrl>
#include <utility>

// The icon is compiled into the app library; a static library's resources are registered by
// hand, outside any namespace.
static void RegisterAppResources() {
    Q_INIT_RESOURCE(resources);
}

namespace fretlore {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

const char* ModeCaption(WindowMode mode) {
    switch (mode) {
    case WindowMode::ChordDictionary:
        return QT_TRANSLATE_NOOP("fretlore::frmMain", "Chord Dictionary");
    case WindowMode::ScaleDictionary:
        return QT_TRANSLATE_NOOP("fretlore::frmMain", "Scale Dictionary");
    case WindowMode::ChartPlay:
        return QT_TRANSLATE_NOOP("fretlore::frmMain", "Chart Play");
    case WindowMode::ChordGenerator:
        return QT_TRANSLATE_NOOP("fretlore::frmMain", "Chord Generator");
    case WindowMode::ChartManager:
        return QT_TRANSLATE_NOOP("fretlore::frmMain", "Chart Manager");
    }
    return "";
}

const char* const kGeneratorPrompt =
    QT_TRANSLATE_NOOP("fretlore::frmMain", "Click frets or enter tab...");

// Light text on the dark frame and the black panel, whatever the desktop's theme.
void LightCaption(QLabel* label, const QColor& colour = kCaptionOnDark) {
    SetTextColour(label, colour);
}

QPushButton* TitleButton(const QString& caption, const QString& tip, const QFont& font,
                         QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setFont(font);
    // Reached with Tab; a click leaves the keyboard with the fretboard.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// A push button on the black panel, captioned in the pads' face.
QPushButton* CaptionButton(const QString& caption, const QString& objectName, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setFont(CaptionFont());
    return button;
}

} // namespace

frmMain::frmMain(CalculatorDictionaries dictionaries, QWidget* parent)
    : QWidget(parent), controller_(new MainController(std::move(dictionaries), this)),
      noteInput_(new HeldChordInput(this)) {
    controller_->SetNoteListener(noteInput_);
    BuildFrame();
    BuildMenus();
    controller_->SetPlayback(*midi_, *chartControl_, neck_->Board());
    neck_->Board().SetKeySource(&controller_->KeySource());
    ConnectController();
    ConnectPlayer();
    ConnectCharts();
    ConnectGenerator();
    ConnectNeck();
    setAcceptDrops(true);
}

// The controls go first, so nothing they report on their way out reaches the window through
// its controller, nor a tablature window that is already gone.
frmMain::~frmMain() {
    disconnect(controller_, nullptr, this, nullptr);
    delete picBack_;
    picBack_ = nullptr;
    tabWindow_.reset();
    delete help_.data();
}

void frmMain::BuildFrame() {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromLatin1(kProductName));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    RegisterAppResources();
    // The program's icon, once: windows take the application's when it has one.
    if (QGuiApplication::windowIcon().isNull()) {
        setWindowIcon(ProgramIcon());
    }
    FixSizeTwips(this, kWidthTwips, kHeightTwips);
    CentreOnPrimaryScreen(*this);

    lblGC_ = new QLabel(QString::fromLatin1(kProductName), this);
    lblGC_->setObjectName(QStringLiteral("lblGC"));
    lblGC_->setFont(CaptionFont(9.75, true));
    LightCaption(lblGC_);
    PlaceTwips(lblGC_, 240, 200, 2175, 255);

    auto* cmdOptions = TitleButton(tr("&Menu"), tr("Menu"), CaptionFont(), this);
    cmdOptions->setObjectName(QStringLiteral("cmdOptions"));
    PlaceTwips(cmdOptions, 2770, 200, 800, 250);
    auto* cmdHelp = TitleButton(QStringLiteral("?"), tr("Help"), CaptionFont(9.0, true), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    PlaceTwips(cmdHelp, 3570, 200, 220, 250);
    auto* cmdMin = TitleButton(QStringLiteral("-"), tr("Minimize"), CaptionFont(9.0, true), this);
    cmdMin->setObjectName(QStringLiteral("cmdMin"));
    PlaceTwips(cmdMin, 3800, 200, 220, 250);
    auto* cmdExit = TitleButton(QStringLiteral("X"), tr("Exit"), CaptionFont(9.0), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    PlaceTwips(cmdExit, 4020, 200, 220, 250);
    connect(cmdOptions, &QPushButton::clicked, this, [this] { mnuHidden_->popup(QCursor::pos()); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { mnuHelp_->popup(QCursor::pos()); });
    connect(cmdMin, &QPushButton::clicked, this, &frmMain::Minimise);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);

    // Everything below the title lies on the black panel, placed relative to it.
    picBack_ = SolidPanel(this, QStringLiteral("picBack"), Qt::black);
    PlaceTwips(picBack_, 220, 520, 4000, 6635);

    neck_ = new ctlNeck(picBack_);
    MoveTwips(neck_, 30, 720);
    buttons_ = new ctlButtons(picBack_);
    MoveTwips(buttons_, 30, 6225);
    display_ = new ctlDis(picBack_);
    MoveTwips(display_, 1950, 240);
    pos_ = new ctlPosition(picBack_);
    MoveTwips(pos_, 1950, 1620);

    cmdEnter_ = CaptionButton(tr("Enter Chord Tab"), QStringLiteral("cmdEnter"), picBack_);
    PlaceTwips(cmdEnter_, 1960, 1680, 1950, 495);
    cmdEnter_->hide();

    lblTune_ = new QLabel(tr("Tune:"), picBack_);
    lblTune_->setObjectName(QStringLiteral("lblTune"));
    lblTune_->setFont(CaptionFont());
    LightCaption(lblTune_);
    PlaceTwips(lblTune_, 1970, 2170, 855, 255);

    cmdClearFretboard_ = CaptionButton(tr("Clear"), QStringLiteral("cmdClearFretboard"), picBack_);
    PlaceTwips(cmdClearFretboard_, 1980, 2230, 960, 255);
    cmdClearFretboard_->hide();

    cmdWindow_ = CaptionButton(tr("Window"), QStringLiteral("cmdWindow"), picBack_);
    PlaceTwips(cmdWindow_, 2940, 2230, 980, 255);

    hScroll1_ = new QScrollBar(Qt::Horizontal, picBack_);
    hScroll1_->setObjectName(QStringLiteral("HScroll1"));
    hScroll1_->setRange(1, 5);
    hScroll1_->setPageStep(1);
    hScroll1_->setValue(3);
    PlaceTwips(hScroll1_, 1950, 2370, 975, 100);

    key_ = new ctlKey(picBack_);
    key_->setToolTip(tr("Key Select"));
    MoveTwips(key_, 1950, 2490);

    lstMatches_ = new QListWidget(picBack_);
    lstMatches_->setObjectName(QStringLiteral("lstMatches"));
    lstMatches_->setFont(CaptionFont());
    PlaceTwips(lstMatches_, 1980, 2640, 1900, 3540);
    lstMatches_->hide();

    chordExt_ = new ctlChordExt(picBack_);
    chordExt_->setToolTip(tr("Chord Extension Select"));
    MoveTwips(chordExt_, 1950, 3265);
    scaleExt_ = new ctlScaleExt(picBack_);
    MoveTwips(scaleExt_, 1950, 3260);
    scaleExt_->hide();

    lblMode_ = new QLabel(picBack_);
    lblMode_->setObjectName(QStringLiteral("lblMode"));
    lblMode_->setFont(CaptionFont(8.25, true));
    lblMode_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LightCaption(lblMode_);
    PlaceTwips(lblMode_, 2280, 0, 1605, 255);

    lblChart_ = new QLabel(tr("Chart:"), picBack_);
    lblChart_->setObjectName(QStringLiteral("lblChart"));
    lblChart_->setFont(CaptionFont(8.25, true));
    LightCaption(lblChart_, QColor(192, 192, 192));
    PlaceTwips(lblChart_, 40, 0, 2655, 255);

    // The player strip, and the device list it fills, which lies below the visible part of the
    // window.
    midi_ = new ctlMIDI(picBack_);
    MoveTwips(midi_, 45, 280);
    lstDevices_ = new QListWidget(this);
    lstDevices_->setObjectName(QStringLiteral("lstDevices"));
    lstDevices_->setFocusPolicy(Qt::NoFocus); // out of sight: the chooser picks the device
    PlaceTwips(lstDevices_, 240, kHeightTwips + 315, 3945, 1005);

    // The chart manager lies over the key selector, the position control and the tuning bar in
    // the chart modes; what it selects is drawn on the fretboard.
    chartControl_ = new ctlChartControls(picBack_);
    chartControl_->setObjectName(QStringLiteral("ChartControl"));
    MoveTwips(chartControl_, 1920, 1640);
    chartControl_->hide();

    NameForScreenReaders();
    new FocusRing(*this);
}

// Every control says what it is to a screen reader; the fretboard also says what it shows.
void frmMain::NameForScreenReaders() {
    neck_->setAccessibleName(tr("Fretboard"));
    display_->setAccessibleName(tr("Read-out"));
    hScroll1_->setAccessibleName(tr("Tuning"));
    lstMatches_->setAccessibleName(tr("Chords the frets form"));
    key_->setAccessibleName(tr("Key"));
    chordExt_->setAccessibleName(tr("Chord type"));
    scaleExt_->setAccessibleName(tr("Scale"));
    if (auto* tempo = midi_->findChild<QScrollBar*>(QStringLiteral("hsbTempo"))) {
        tempo->setAccessibleName(tr("Tempo"));
    }
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        if (button->accessibleName().isEmpty()) {
            const QString tip = button->toolTip();
            button->setAccessibleName(tip.isEmpty() ? button->text().remove(QLatin1Char('&'))
                                                    : tip);
        }
    }
}

// What the fretboard shows, in words, for a screen reader; told again on every change.
void frmMain::DescribeNeck() {
    const Fretboard& board = neck_->Board();
    std::string words = tr("Empty fretboard").toStdString();
    const std::string name = display_->Display(1).toStdString();
    const std::string notes = display_->Display(3).toStdString();
    if (board.IsMap()) {
        words = tr("Note map of %1").arg(Q(notes)).toStdString();
    } else if (!board.ScaleCode().empty()) {
        words = DescribeScale(
            {name, pos_->Variation(), pos_->VariationCount(), board.ScaleCode(), notes});
    } else if (!board.ChordCode().empty()) {
        words = DescribeChord({name, pos_->ListIndex(), pos_->Variation(), pos_->VariationCount(),
                               board.ChordCode(), notes});
    }
    const QString description = Q(words);
    if (neck_->accessibleDescription() != description) {
        neck_->setAccessibleDescription(description);
        QAccessibleEvent changed(neck_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

QAction* frmMain::AddModeItem(const QString& caption, WindowMode mode) {
    QAction* item = mnuHidden_->addAction(caption);
    item->setCheckable(true);
    modeItems_[static_cast<std::size_t>(mode)] = item;
    connect(item, &QAction::triggered, this, [this, item, mode] { OnModeItem(item, mode); });
    return item;
}

void frmMain::BuildMenus() {
    mnuHidden_ = new QMenu(this);
    mnuHidden_->setObjectName(QStringLiteral("mnuHidden"));
    checkedModeItem_ = AddModeItem(tr("Chord Dictionary"), WindowMode::ChordDictionary);
    checkedModeItem_->setChecked(true);
    AddModeItem(tr("Scale Dictionary"), WindowMode::ScaleDictionary);
    AddModeItem(tr("Manage Charts"), WindowMode::ChartManager);
    AddModeItem(tr("Play Charts"), WindowMode::ChartPlay);
    // The chord generator names clicked or typed frets and the chords of a connected keyboard
    // or MIDI guitar.
    mnuHidden_->addSeparator();
    AddModeItem(tr("Chord &Generator..."), WindowMode::ChordGenerator);
    mnuHidden_->addSeparator();
    mnuViewChart_ = mnuHidden_->addAction(tr("&View Current Chart"));
    mnuViewChart_->setObjectName(QStringLiteral("mnuViewChart"));
    BuildFileMenu();
    mnuHidden_->addSeparator();

    // A left-handed guitarist sees the neck, chart grids and printed sheets mirrored.
    QAction* leftHanded = mnuHidden_->addAction(tr("&Left-Handed"));
    leftHanded->setObjectName(QStringLiteral("mnuLeftHanded"));
    leftHanded->setCheckable(true);
    leftHanded->setChecked(neck_->Board().LeftHanded());
    connect(leftHanded, &QAction::toggled, neck_, &ctlNeck::SetLeftHanded);
    QMenu* zoom = mnuHidden_->addMenu(tr("&Zoom"));
    zoom->setObjectName(QStringLiteral("mnuZoom"));
    new ZoomController(*this, *zoom, [this] { PlaceTabWindow(); });
    QMenu* tabWindow = mnuHidden_->addMenu(tr("Tab &Window..."));
    tabWindow->setObjectName(QStringLiteral("mnuTabWindow"));
    dock_ = new TabWindowDock(*this, *tabWindow);
    connect(cmdWindow_, &QPushButton::clicked, dock_, &TabWindowDock::ShowOrHide);
    // The window is dragged by its background and its title, but not while the tablature
    // window has no place to follow it to.
    auto* drag = new WindowDrag(*this, [this] { return dock_->HasPlace(); });
    drag->AddHandle(*lblGC_);

    mnuHidden_->addSeparator();
    QAction* website = mnuHidden_->addAction(tr("Fretlore We&bsite..."));
    connect(website, &QAction::triggered, this, [] { OpenProductWebPage(); });
    mnuHidden_->addSeparator();
    QAction* exit = mnuHidden_->addAction(tr("E&xit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);

    mnuHelp_ = new QMenu(this);
    mnuHelp_->setObjectName(QStringLiteral("mnuHelp"));
    connect(mnuHelp_->addAction(tr("Help &Contents...")), &QAction::triggered, this,
            [this] { ShowHelp(false); });
    connect(mnuHelp_->addAction(tr("&Search For Help On...")), &QAction::triggered, this,
            [this] { ShowHelp(true); });
    mnuHelp_->addSeparator();
    connect(mnuHelp_->addAction(tr("&Tip Of The Day...")), &QAction::triggered, this,
            &frmMain::ShowTips);
    mnuHelp_->addSeparator();
    connect(mnuHelp_->addAction(tr("&About")), &QAction::triggered, this, &frmMain::ShowAbout);

    mnuTray_ = new QMenu(this);
    mnuTray_->setObjectName(QStringLiteral("mnuTray"));
    connect(mnuTray_->addAction(tr("Restore Fretlore Pro")), &QAction::triggered, this, [this] {
        setWindowState(Qt::WindowNoState);
        show();
    });
}

// Chart files: open from anywhere, export, rename and delete the current chart; songs of the
// fretboard or the chart as MIDI or WAV files.
void frmMain::BuildFileMenu() {
    documents_ = new ChartDocumentActions(*chartControl_, *this);
    mnuFile_ = mnuHidden_->addMenu(tr("&File"));
    mnuFile_->setObjectName(QStringLiteral("mnuFile"));
    QAction* open = mnuFile_->addAction(tr("&Open..."));
    QAction* exportChart = mnuFile_->addAction(tr("&Export..."));
    QAction* rename = mnuFile_->addAction(tr("&Rename..."));
    QAction* remove = mnuFile_->addAction(tr("&Delete"));
    mnuFile_->addSeparator();
    // What the fretboard shows, or the whole chart, as a song file.
    auto* sounds =
        new SoundExport(*controller_, neck_->Board(), *display_, *midi_, *chartControl_, *this);
    sounds->AddTo(*mnuFile_);
    mnuFile_->addSeparator();
    QAction* preview = mnuFile_->addAction(tr("Print Pre&view..."));
    connect(open, &QAction::triggered, this,
            [this] { OpenChartFiles(documents_->ChooseChartFiles()); });
    connect(exportChart, &QAction::triggered, documents_, &ChartDocumentActions::ExportChart);
    connect(rename, &QAction::triggered, documents_, &ChartDocumentActions::RenameChart);
    connect(remove, &QAction::triggered, documents_, &ChartDocumentActions::DeleteChart);
    // The current chart's sheet opens with the preview of its printed pages over it.
    connect(preview, &QAction::triggered, this, [this] {
        ShowChart(ChartSelection::File(chartControl_->ChartFile(), chartControl_->ChartName()));
        if (chartView_ && chartView_->ChartForm() != nullptr) {
            chartView_->ChartForm()->PrintPreview();
        }
    });
    // What needs a current chart, or charts that are not playing, is offered only then.
    connect(mnuFile_, &QMenu::aboutToShow, this, [=, this] {
        const bool free = !controller_->Playing();
        open->setEnabled(free);
        exportChart->setEnabled(documents_->HasChart());
        rename->setEnabled(free && documents_->HasChart());
        remove->setEnabled(free && documents_->HasChart());
        preview->setEnabled(documents_->HasChart());
    });
}

void frmMain::OpenChartFiles(const QStringList& paths) {
    if (!activated_) {
        pendingChartFiles_ << paths;
        return;
    }
    if (documents_->OpenChartFiles(paths) == 0) {
        return;
    }
    // The chart just opened shows with its items, unless a chart mode shows it already.
    if (!controller_->InMode(WindowMode::ChartManager) &&
        !controller_->InMode(WindowMode::ChartPlay)) {
        modeItems_[static_cast<std::size_t>(WindowMode::ChartManager)]->trigger();
    }
}

// Chart files dragged from a file manager or a mail reader are taken in when dropped.
void frmMain::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); })) {
        event->acceptProposedAction();
    }
}

void frmMain::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) {
            paths << url.toLocalFile();
        }
    }
    if (paths.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    OpenChartFiles(paths);
}

// A mode already checked is left alone, so the key and selection stay as they are.
void frmMain::OnModeItem(QAction* item, WindowMode mode) {
    if (item == checkedModeItem_) {
        item->setChecked(true);
        return;
    }
    for (QAction* other : modeItems_) {
        other->setChecked(other == item);
    }
    checkedModeItem_ = item;
    controller_->SetMode(mode);
}

void frmMain::Load() {
    // The chart list is not on show in the chord dictionary the window opens in, so a first
    // start's default charts are written once the window is painted, then listed.
    firstStart_ = FirstStartCheck() == 1;
    controller_->StartPlayer(*lstDevices_);
    StartCharts();
    controller_->Start();
    ConnectControls();
    controller_->SetMode(WindowMode::ChordDictionary);
    chordExt_->Enable();
    modeItems_[static_cast<std::size_t>(WindowMode::ChordDictionary)]->setChecked(true);
    checkedModeItem_ = modeItems_[static_cast<std::size_t>(WindowMode::ChordDictionary)];
}

// The first activation runs once the window has been painted: the tablature window and the tip
// of the day then open over a window the user already sees, and a desktop without a window
// manager, which never activates a window, still gets them.
bool frmMain::event(QEvent* event) {
    if (event->type() == QEvent::Paint && !activated_ && !activationQueued_) {
        activationQueued_ = true;
        QMetaObject::invokeMethod(this, &frmMain::FirstActivation, Qt::QueuedConnection);
    }
    return QWidget::event(event);
}

void frmMain::FirstActivation() {
    if (activated_) {
        return;
    }
    activated_ = true;
    CreateTabWindow();
    // Everything the window remembered while it was built goes to the settings file at once.
    ActiveSettings().WriteGathered();
    if (std::exchange(firstStart_, false)) {
        charts::WriteDefaultCharts();
        // The chart list and the current chart follow what is on the disk now.
        StartCharts();
    }
    // The window is on screen: now the MIDI devices may take their time to open.
    controller_->StartDevices();
    if (tabWindow_) {
        tabWindow_->setVisible(settings::Bool(settings::kTabWindow));
        tabWindow_->lower();
        dock_->Check(settings::Int(settings::kTabWinDock));
        PlaceTabWindow();
    }
    chartControl_->SetInitialized(true);
    if (!pendingChartFiles_.isEmpty()) {
        OpenChartFiles(std::exchange(pendingChartFiles_, {}));
    }
    if (settings::Int(settings::kTOD) == 1) {
        ShowTips();
    }
}

// The tablature window is made once the main window is painted: nothing can have been drawn on
// the neck before, so it starts empty, showing what the mode shows and the chart's items.
void frmMain::CreateTabWindow() {
    if (tabWindow_) {
        return;
    }
    tabWindow_ = std::make_unique<frmTabWindow>();
    dock_->SetTabWindow(tabWindow_.get());
    connect(tabWindow_.get(), &frmTabWindow::ButtonClick, this, &frmMain::OnTabButtonClick);
    connect(tabWindow_.get(), &frmTabWindow::TextGotFocus, this, &frmMain::FocusNeck);
    chartControl_->AttachItemView(tabWindow_->lstChartItems());
    ShowTabWindowForMode();
}

void frmMain::PlaceTabWindow() {
    dock_->Place();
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
    if (folder.isEmpty()) {
        ActivePrompter().Message(
            tr("Unable to display Help Contents. The Help file is missing.").toStdString(),
            windowTitle().toStdString(), MessageIcon::Information, MessageButtons::Ok);
        return;
    }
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
    FocusNeck();
}

frmHelp* frmMain::HelpWindow() const {
    return help_.data();
}

void frmMain::FocusNeck() {
    neck_->setFocus();
}

void frmMain::Minimise() {
    FocusNeck();
    setWindowState(windowState() | Qt::WindowMinimized);
    if (tabWindow_ && tabWindow_->isVisible()) {
        tabWindow_->hide();
    }
}

void frmMain::ComeForward() {
    if (isMinimized() || !isVisible()) {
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
    const bool minimised = (windowState() & Qt::WindowMinimized) != 0;
    const bool wasMinimised = minimised_;
    minimised_ = minimised;
    if (minimised) {
        // The desktop may report the same state again; only going down counts.
        if (!wasMinimised) {
            tabWasVisible_ = tabWindow_ && tabWindow_->isVisible();
        }
        if (QSystemTrayIcon::isSystemTrayAvailable()) {
            if (tray_ == nullptr) {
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
    if (controller_->Unloaded()) {
        return;
    }
    controller_->Unload();
    if (tray_ != nullptr) {
        tray_->hide();
    }
    // A window closed before it was ever painted keeps the remembered choice.
    if (tabWindow_) {
        settings::WriteBool(settings::kTabWindow, tabWindow_->isVisible());
    }
    tabWindow_.reset();
    if (!help_.isNull()) {
        help_->close();
    }
    emit Unloaded();
}

void frmMain::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    dock_->Follow();
}

void frmMain::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient brushed(0, 0, width(), height());
    brushed.setColorAt(0.0, QColor(76, 80, 92));
    brushed.setColorAt(0.5, QColor(52, 54, 64));
    brushed.setColorAt(1.0, QColor(30, 30, 36));
    painter.fillRect(rect(), brushed);
    painter.setPen(QColor(140, 144, 156));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // The rule under the title.
    painter.setPen(QColor(128, 132, 144));
    painter.drawLine(ZoomedPixels(240), ZoomedPixels(420), ZoomedPixels(2280), ZoomedPixels(420));
}

// The calculator's results go to the read-out, the fretboard, the position control and the
// tablature window.
void frmMain::ConnectController() {
    connect(controller_, &MainController::MatchesCleared, this, &frmMain::ClearMatches);
    connect(controller_, &MainController::MatchAdded, this,
            [this](const QString& key, const QString& extension) {
                lstMatches_->addItem(key + QLatin1Char(' ') + extension);
            });
    connect(controller_, &MainController::DisplayChanged, this,
            [this](const QString& line1, const QString& line2, const QString& line3) {
                display_->SetDisplay(1, line1);
                display_->SetDisplay(2, line2);
                display_->SetDisplay(3, line3);
            });
    connect(controller_, &MainController::ChordChosen, this,
            [this](const QString& code) { neck_->Board().WriteChord(code.toStdString()); });
    connect(controller_, &MainController::ScaleChosen, this,
            [this](const QString& code, const QString& tip) {
                neck_->Board().WriteScale(code.toStdString());
                if (tabWindow_) {
                    tabWindow_->lblTip()->setText(tip);
                }
            });
    connect(controller_, &MainController::VariationsChanged, this,
            [this](int count, int variation) {
                pos_->SetVariationCount(count);
                pos_->SetVariation(variation);
            });
    connect(controller_, &MainController::ChordNotFound, this, [this](const QString& text) {
        neck_->Board().PrintNoChord(tr("Not Available").toStdString(), text.toStdString());
        midi_->PlayButtons(2);
    });
    connect(controller_, &MainController::ModeChanged, this, &frmMain::ConfigureMode);
    connect(controller_, &MainController::ScaleTypeChanged, this, [this](int type) {
        scaleExt_->SetSubTypes(type);
        ClearNeck();
    });
    connect(controller_, &MainController::ChartChanged, this, [this](const QString& name) {
        lblChart_->setText(tr("Chart:") + QLatin1Char(' ') + name);
    });
    connect(controller_, &MainController::ChartPlayLine, this,
            [this](const QString& text) { display_->SetDisplay(1, text); });
}

void frmMain::ConnectControls() {
    connect(key_, &ctlKey::KeyChange, controller_, &MainController::ChooseKey);
    connect(chordExt_, &ctlChordExt::Change, controller_, &MainController::ChooseChordType);
    // Clear starts afresh: the keypad forgets its key as the calculator does.
    connect(chordExt_, &ctlChordExt::Clear, this, [this] {
        key_->ClearKey();
        controller_->ClearChordType();
    });
    connect(scaleExt_, &ctlScaleExt::Change, controller_, &MainController::ChooseScale);
    connect(pos_, &ctlPosition::OnType, this, [this](int type) {
        if (tabWindow_) {
            tabWindow_->lblTip()->clear();
        }
        controller_->ChoosePositionType(type);
    });
    connect(pos_, &ctlPosition::OnVariation, controller_, &MainController::ChooseVariation);
    connect(buttons_, &ctlButtons::Click, this, &frmMain::OnSideButton);

    // After a click on a selector the fretboard takes the keyboard again.
    connect(key_, &ctlKey::MouseUp, this, &frmMain::FocusNeck);
    connect(chordExt_, &ctlChordExt::MouseUp, this, &frmMain::FocusNeck);
    connect(pos_, &ctlPosition::MouseUp, this, &frmMain::FocusNeck);
    connect(buttons_, &ctlButtons::MouseUp, this, &frmMain::FocusNeck);
}

bool frmMain::CanPlayIn(WindowMode lastMode) const {
    const std::optional<WindowMode> mode = controller_->Mode();
    return mode && *mode <= lastMode && !controller_->Playing();
}

void frmMain::ConnectNeck() {
    // What the fretboard draws is written out as tablature in the tablature window.
    const auto showTab = [this](const std::string& tab) {
        if (tabWindow_) {
            tabWindow_->SetTabText(Q(tab));
        }
    };
    // Something drawn that can be played enables Play, unless a Play is running already.
    connect(neck_, &ctlNeck::OnChord, this, [this, showTab] {
        showTab(neck_->Board().ChordTab());
        if (CanPlayIn(WindowMode::ChartPlay)) {
            midi_->PlayButtons(0);
        }
    });
    connect(neck_, &ctlNeck::OnScale, this, [this, showTab] {
        showTab(neck_->Board().ScaleTab());
        if (CanPlayIn(WindowMode::ChordGenerator)) {
            midi_->PlayButtons(0);
        }
    });
    // A note map has nothing to play. During a chart play a map item passes by like any other,
    // and Stop must stay pressable for the rest of the chart.
    connect(neck_, &ctlNeck::OnMap, this, [this] {
        if (!controller_->Playing()) {
            midi_->PlayButtons(2);
        }
    });
    connect(neck_, &ctlNeck::NoChord, this,
            [this, showTab] { showTab(neck_->Board().ChordTab()); });
    for (const auto changed : {&ctlNeck::OnChord, &ctlNeck::OnScale, &ctlNeck::OnMap,
                               &ctlNeck::NoChord, &ctlNeck::Cleared}) {
        connect(neck_, changed, this, &frmMain::DescribeNeck);
    }
}

// A guitarist picks the key, the chord type or scale, the family and the variation and plays
// it from the keyboard. The keys reach the window when no focused control uses them itself;
// after every click the fretboard has the focus, and it uses none.
void frmMain::keyPressEvent(QKeyEvent* event) {
    const WindowKey key =
        WindowKeyOf(event->key(), event->text(), event->modifiers(), key_->HasLetter());
    const std::optional<WindowMode> mode = controller_->Mode();
    const bool chords = mode == WindowMode::ChordDictionary;
    const bool dictionary = chords || mode == WindowMode::ScaleDictionary;
    switch (key.kind) {
    case WindowKey::Kind::None:
        QWidget::keyPressEvent(event);
        return;
    case WindowKey::Kind::KeyPad:
        if (dictionary) {
            key_->Press(key.index);
        }
        break;
    case WindowKey::Kind::PreviousType:
    case WindowKey::Kind::NextType: {
        const int steps = key.kind == WindowKey::Kind::NextType ? 1 : -1;
        if (chords) {
            chordExt_->Step(steps);
        } else if (dictionary) {
            scaleExt_->Step(steps);
        }
        break;
    }
    case WindowKey::Kind::PreviousFamily:
    case WindowKey::Kind::NextFamily:
        if (dictionary) {
            pos_->StepList(key.kind == WindowKey::Kind::NextFamily ? 1 : -1);
        }
        break;
    case WindowKey::Kind::Variation:
        if (dictionary) {
            pos_->PressVariation(key.index);
        }
        break;
    case WindowKey::Kind::Play:
    case WindowKey::Kind::Stop: {
        const QString name = key.kind == WindowKey::Kind::Play ? QStringLiteral("cmdPlay")
                                                               : QStringLiteral("cmdStop");
        if (auto* button = midi_->findChild<QToolButton*>(name); button && button->isEnabled()) {
            button->click();
        }
        break;
    }
    }
    event->accept();
}

// The empty neck and an empty tablature window go together.
void frmMain::ClearNeck() {
    neck_->Board().Clear();
    if (tabWindow_) {
        tabWindow_->SetTabText(QString());
    }
}

void frmMain::ConfigureMode(WindowMode mode) {
    ClearNeck();
    midi_->PlayButtons(2);
    ShowTabWindowForMode();
    key_->show();
    pos_->show();
    hScroll1_->show();
    lblTune_->show();
    lblMode_->setText(tr(ModeCaption(mode)));
    if (mode == WindowMode::ChartPlay || mode == WindowMode::ChartManager) {
        ConfigureChartMode(mode);
        return;
    }
    if (mode == WindowMode::ChordGenerator) {
        ConfigureGeneratorMode();
        return;
    }
    const bool chords = mode == WindowMode::ChordDictionary;
    chartControl_->hide();
    cmdEnter_->hide();
    cmdClearFretboard_->hide();
    lstMatches_->hide();
    chordExt_->setVisible(chords);
    scaleExt_->setVisible(!chords);
    display_->SetDisplayTitle(1, chords ? tr("Chord:") : tr("Scale:"));
    display_->SetDisplayTitle(2, chords ? tr("Formula:") : tr("Construction:"));
    display_->SetDisplayTitle(3, tr("Notes:"));
    if (chords) {
        pos_->LoadChordTypes();
    } else {
        pos_->LoadScaleTypes();
    }
}

void frmMain::ShowTabWindowForMode() {
    if (const std::optional<WindowMode> mode = controller_->Mode(); tabWindow_ && mode) {
        tabWindow_->ShowForMode(*mode, controller_->TipShown());
    }
}

void frmMain::OnSideButton(int index) {
    Fretboard& board = neck_->Board();
    switch (index) {
    case ctlButtons::kAdd:
        AddToChart();
        break;
    case ctlButtons::kNoteMap:
        if (const auto map = controller_->NextNoteMap()) {
            board.MapNotes(map->notes, map->withNames);
        }
        break;
    case ctlButtons::kFretNumbers:
        neck_->SetFretNumbers(!board.FretNumbers());
        break;
    case ctlButtons::kStringNumbers:
        neck_->SetStringNumbers(!board.StringNumbers());
        break;
    default:
        break;
    }
}

// In scale mode the small button switches the tablature window between the tablature on white
// and the scale's usage tip in green on black.
void frmMain::OnTabButtonClick() {
    const WindowMode mode = controller_->Mode().value_or(WindowMode::ChordDictionary);
    const bool tipShown = controller_->TipShown();
    if (mode == WindowMode::ChordDictionary) {
        tabWindow_->txtTab()->setVisible(tipShown);
    } else if (mode == WindowMode::ScaleDictionary) {
        tabWindow_->lblTip()->setVisible(!tipShown);
        tabWindow_->txtTab()->setVisible(tipShown);
    }
    controller_->SetTipShown(!tipShown);
    FocusNeck();
    raise();
    activateWindow();
}

// The player strip plays through the controller; the tuning bar and the hidden device list
// follow it.
void frmMain::ConnectPlayer() {
    connect(midi_, &ctlMIDI::OnPlay, this, [this] {
        FocusNeck();
        controller_->Play();
    });
    connect(midi_, &ctlMIDI::OnStop, controller_, &MainController::StopChart);
    connect(midi_, &ctlMIDI::OnNeckFocus, this, &frmMain::FocusNeck);
    connect(midi_, &ctlMIDI::OnTune, this, [this](const QString& caption, int tune) {
        lblTune_->setText(caption);
        hScroll1_->setValue(tune);
        settings::WriteInt(settings::kTune, tune);
    });
    connect(hScroll1_, &QScrollBar::valueChanged, this, [this](int value) {
        if (midi_->Tune() != value) {
            midi_->SetTune(value);
        }
    });
    connect(lstDevices_, &QListWidget::currentRowChanged, this, [this] {
        if (QListWidgetItem* item = lstDevices_->currentItem()) {
            controller_->OpenMidiDevice(item->data(Qt::UserRole).toInt());
        }
    });
    if (auto* devices = midi_->findChild<QToolButton*>(QStringLiteral("cmdDevices"))) {
        connect(devices, &QToolButton::clicked, controller_,
                &MainController::GiveDeviceTheInstrument);
    }
}

void frmMain::ConnectCharts() {
    connect(chartControl_, &ctlChartControls::ChartSelected, this, [this] {
        if (CanPlayIn(WindowMode::ChartPlay)) {
            midi_->PlayButtons(2);
        }
    });
    connect(chartControl_, &ctlChartControls::OnNoChart, this,
            [this] { mnuViewChart_->setEnabled(false); });
    connect(chartControl_, &ctlChartControls::OnItemShown, this, [this](const QString& name) {
        if (controller_->InMode(WindowMode::ChartPlay)) {
            display_->SetDisplay(1, name.trimmed());
        }
    });
    connect(chartControl_, &ctlChartControls::OnChartClick, this, &frmMain::OnChartClick);
    connect(chartControl_, &ctlChartControls::OnChartView, this, &frmMain::ShowChart);
    connect(chartControl_, &ctlChartControls::ShowChartMap, this,
            [this](const QString& code, bool named, bool third) {
                neck_->Board().MapNotes(code.toStdString(), named, third);
            });
    connect(chartControl_, &ctlChartControls::ShowChartScale, this,
            [this](const QString& code) { neck_->Board().WriteScale(code.toStdString()); });
    connect(chartControl_, &ctlChartControls::ShowChartChord, this,
            [this](const QString& code) { neck_->Board().WriteChord(code.toStdString()); });
    connect(mnuViewChart_, &QAction::triggered, this, &frmMain::ViewCurrentChart);
}

// The remembered chart becomes the current one when its file is still there; the chart
// manager starts on it, and its items fill the tablature window's list.
void frmMain::StartCharts() {
    controller_->StartChart(firstStart_);
    chartControl_->ShowItemsIn(tabWindow_ ? tabWindow_->lstChartItems() : nullptr);
    QString startChart = lblChart_->text();
    startChart.remove(tr("Chart:"));
    chartControl_->SetStartChart(startChart.trimmed());
}

void frmMain::ConfigureChartMode(WindowMode mode) {
    chartControl_->show();
    chartControl_->raise();
    chartControl_->ShowButtons(mode == WindowMode::ChartManager);
    chartControl_->ShowItem();
    cmdEnter_->hide();
    cmdClearFretboard_->hide();
    lstMatches_->hide();
    chordExt_->hide();
    scaleExt_->hide();
    display_->SetDisplayTitle(1, mode == WindowMode::ChartPlay ? tr("Chart Play:") : tr("Chart:"));
    display_->SetDisplayTitle(2, tr("Total Charts:"));
    display_->SetDisplayTitle(3, tr("Items In Selected Chart:"));
    display_->SetDisplay(1, chartControl_->ChartName());
    display_->SetDisplay(2, QString::number(chartControl_->ChartCount()));
    display_->SetDisplay(3, QString::number(chartControl_->ItemCount()));
}

// Adds what the fretboard shows (a chord grid, a scale position or a note map) to the end of
// the current chart, in its file and in the chart manager's list alike.
void frmMain::AddToChart() {
    const std::optional<WindowMode> mode = controller_->Mode();
    if (mode == WindowMode::ChartPlay) {
        return;
    }
    if (controller_->ChartFile().isEmpty()) {
        ActivePrompter().Inform(tr("You must select \"Options -> Manage Charts\" and \n"
                                   "select or create a chart before you can save grids.")
                                    .toStdString(),
                                MessageIcon::Information);
        return;
    }
    const Fretboard& board = neck_->Board();
    const QString variation = QString::number(pos_->Variation());
    QString title;
    std::string code;
    if (mode == WindowMode::ChordDictionary && board.IsMap()) {
        title = QStringLiteral("Map: ") + display_->Display(1);
        code = board.MapCode();
    } else if (mode == WindowMode::ChordDictionary) {
        if (ToLower(Trimmed(board.ChordCode())) == "not available") {
            ActivePrompter().Inform(tr("No chord available to add!").toStdString(),
                                    MessageIcon::Warning);
            return;
        }
        // Chart files keep their English captions in every language, so a chart saved here
        // still plays in another language's window.
        title = QStringLiteral("Chord:") + QLatin1Char(' ') + display_->Display(1) +
                QStringLiteral(" (") + variation + QLatin1Char(')');
        code = board.ChordCode();
    } else if (mode == WindowMode::ScaleDictionary) {
        if (board.ScaleCode().empty()) {
            return;
        }
        title = QStringLiteral("Scale:") + QLatin1Char(' ') + display_->Display(1) +
                QStringLiteral(" (") + variation + QLatin1Char(')');
        code = board.ScaleCode();
    } else {
        return;
    }
    title = title.trimmed();
    if (const std::error_code error = controller_->AddToChart({title.toStdString(), code})) {
        // The list keeps matching the file: nothing is added that the file did not take.
        ActivePrompter().Inform(tr("\"%1\" could not be added to the chart (%2).")
                                    .arg(title, Q(error.message()))
                                    .toStdString(),
                                MessageIcon::Critical);
        return;
    }
    chartControl_->AddToChart(title, Q(code));
    ActivePrompter().Inform(
        tr("%1 added to \"%2\" chart.").arg(title, chartControl_->ChartName()).toStdString(),
        MessageIcon::Information);
}

void frmMain::OnChartClick(const QString& chartFile, const QString& chartName) {
    controller_->ChooseChart(chartFile, chartName);
    display_->SetDisplay(1, chartName);
    display_->SetDisplay(2, QString::number(chartControl_->ChartCount()));
    display_->SetDisplay(3, QString::number(chartControl_->ItemCount()));
    mnuViewChart_->setEnabled(!chartFile.isEmpty());
    // A chart without items, a new one say, shows an empty neck in every mode.
    if (chartControl_->ItemCount() == 0) {
        ClearNeck();
    }
    if (controller_->InMode(WindowMode::ChartManager) || chartControl_->ItemCount() == 0) {
        midi_->PlayButtons(2);
    } else {
        midi_->PlayButtons(0);
    }
}

// Each chart view is let go when its window closes, or at once when it showed nothing.
void frmMain::ShowChart(const ChartSelection& chart) {
    auto* view = new clsChart(this);
    chartView_ = view;
    connect(view, &clsChart::OnUnload, this, [view] { view->deleteLater(); });
    view->ShowChart(chart);
    if (view->ChartForm() == nullptr) {
        view->deleteLater();
    }
    FocusNeck();
}

clsChart* frmMain::ChartView() const {
    return chartView_.data();
}

void frmMain::ViewCurrentChart() {
    // The chart folder's file of the current chart's name, never a path from the settings.
    const QString& file = controller_->ChartFile();
    ShowChart(ChartSelection::File(file, file.isEmpty() ? QString() : controller_->ChartName()));
}

// The chord generator names the chords that clicked or typed frets form.
void frmMain::ConnectGenerator() {
    connect(neck_, &ctlNeck::GenerateChord, controller_, &MainController::GenerateChord);
    connect(neck_, &ctlNeck::MouseDown, this, [this](float x, float y) {
        if (controller_->InMode(WindowMode::ChordGenerator)) {
            neck_->Board().ReleaseOver(x, y);
        }
    });
    connect(noteInput_, &HeldChordInput::NotesHeld, this, &frmMain::ShowHeldChord);
    connect(cmdEnter_, &QPushButton::clicked, this, &frmMain::EnterChordTab);
    connect(cmdClearFretboard_, &QPushButton::clicked, this, &frmMain::ClearFretboard);
}

void frmMain::ConfigureGeneratorMode() {
    cmdClearFretboard_->show();
    cmdEnter_->show();
    lstMatches_->show();
    chartControl_->hide();
    chordExt_->hide();
    scaleExt_->hide();
    key_->hide();
    pos_->hide();
    hScroll1_->hide();
    lblTune_->hide();
    display_->SetDisplayTitle(1, tr("Chord:"));
    display_->SetDisplayTitle(2, tr("Formula:"));
    display_->SetDisplayTitle(3, tr("Total Possibilities:"));
    display_->SetDisplay(1, QString());
    display_->SetDisplay(2, QString());
    display_->SetDisplay(3, tr(kGeneratorPrompt));
    neck_->Board().InitDraw();
}

void frmMain::ClearMatches() {
    lstMatches_->clear();
    display_->SetDisplay(1, QString());
    display_->SetDisplay(2, QString());
    display_->SetDisplay(3, tr(kGeneratorPrompt));
}

// The typed chord is drawn as a fresh chord and named as soon as the dialog hands it over.
void frmMain::EnterChordTab() {
    frmEnterTab enterTab(this);
    connect(&enterTab, &frmEnterTab::SetChord, this, [this](const QString& chordCode) {
        neck_->Board().InitDraw();
        neck_->Board().WriteChord(chordCode.toStdString(), true);
    });
    RunModal(enterTab);
    FocusNeck();
}

// A chord held on a keyboard or MIDI guitar is drawn and named as a typed one is; in the other
// modes the neck keeps what the guitarist chose there.
void frmMain::ShowHeldChord(const std::vector<int>& notes) {
    if (!controller_->InMode(WindowMode::ChordGenerator)) {
        return;
    }
    // Placed on the neck as if their frets had been clicked.
    const std::string fingeringCode = VoicingOfHeldNotes(notes);
    if (fingeringCode.empty()) {
        return;
    }
    neck_->Board().InitDraw();
    neck_->Board().WriteChord(fingeringCode, true);
}

MidiInputListener& frmMain::NoteInput() const {
    return *noteInput_;
}

void frmMain::ClearFretboard() {
    noteInput_->Forget();
    neck_->Board().InitDraw();
    ClearMatches();
}

} // namespace fretlore
