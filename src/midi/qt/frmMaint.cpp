#include "midi/qt/frmMaint.h"

#include "common/SettingsRegistry.h"
#include "common/qt/ScreenPlacement.h"
#include "common/qt/TwipsLayout.h"
#include "midi/InstrumentList.h"
#include "midi/MidiOut.h"
#include "midi/MidiPlayer.h"
#include "midi/SynthOptions.h"
#include "midi/qt/AudioSettingsPage.h"
#include "midi/qt/DeviceErrorBox.h"
#include "midi/qt/ListWidgetDeviceList.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <vector>

namespace fretlore {

namespace {

// The player's channel and the General MIDI bank: the instrument heard while choosing is the one
// the player then strums.
constexpr int kPlayerChannel = 0;
constexpr int kGeneralMidiBank = 0;

// The test chord: an open C major, from the fifth string's C up to the open first string.
constexpr int kTestChord[] = {48, 52, 55, 60, 64};
constexpr int kTestVelocity = 127;
constexpr int kTestChordMilliseconds = 2000;

// The chooser's own size; the device chooser is a row of buttons taller for its Cancel.
constexpr int kWidthTwips = 3675;
constexpr int kHeightTwips = 3660;
constexpr int kDeviceHeightTwips = 4140;

void SelectRow(QListWidget& list, int row) {
    list.setCurrentRow(row >= 0 && row < list.count() ? row : -1);
}

} // namespace

frmMaint::frmMaint(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), lblCaption_(new QLabel(this)),
      lst_(new QListWidget(this)), btnOk_(new QPushButton(tr("OK"), this)),
      btnPreview_(new QPushButton(tr("Preview"), this)),
      btnAudio_(new QPushButton(tr("&Audio..."), this)),
      btnCancel_(new QPushButton(tr("&Cancel"), this)), audioPage_(new AudioSettingsPage(this)),
      testChordEnd_(new QTimer(this)) {
    setObjectName(QStringLiteral("frmMaint"));
    setModal(true);
    FixSizeTwips(this, kWidthTwips, kHeightTwips);

    lblCaption_->setObjectName(QStringLiteral("lblCaption"));
    PlaceTwips(lblCaption_, 240, 240, 3180, 255);
    lblCaption_->setFont(ListFont(true));
    lblCaption_->installEventFilter(this);

    lst_->setObjectName(QStringLiteral("lst"));
    PlaceTwips(lst_, 240, 480, 3180, 2400);
    lst_->setFont(ListFont(false));
    lst_->setAccessibleName(tr("Choices"));

    audioPage_->setAccessibleName(tr("Audio settings"));
    PlaceTwips(audioPage_, 240, 480, 3180, 2400);
    audioPage_->hide();

    btnOk_->setObjectName(QStringLiteral("btnOk"));
    PlaceTwips(btnOk_, 1960, 3000, 1475, 375);
    btnOk_->setFlat(true);
    btnOk_->setAccessibleName(tr("OK"));
    btnOk_->setDefault(true);

    btnPreview_->setObjectName(QStringLiteral("btnPreview"));
    PlaceTwips(btnPreview_, 240, 3000, 1475, 375);
    btnPreview_->setFlat(true);
    btnPreview_->setAccessibleName(tr("Preview the instrument"));
    btnPreview_->setAutoDefault(false);
    btnPreview_->hide();

    btnAudio_->setObjectName(QStringLiteral("btnAudio"));
    btnAudio_->setAccessibleName(tr("Audio settings"));
    PlaceTwips(btnAudio_, 240, 3000, 1475, 375);
    btnAudio_->setFlat(true);
    btnAudio_->setAutoDefault(false);
    btnAudio_->hide();

    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    PlaceTwips(btnCancel_, 1960, 3480, 1475, 375);
    btnCancel_->setFlat(true);
    btnCancel_->setAccessibleName(tr("Cancel"));
    btnCancel_->setAutoDefault(false);
    btnCancel_->hide();

    // The keyboard goes through the list or the page first, then the buttons in their rows.
    QWidget* previous = lst_;
    std::vector<QWidget*> order = audioPage_->KeyboardOrder();
    order.insert(order.end(), {btnPreview_, btnAudio_, btnOk_, btnCancel_});
    for (QWidget* next : order) {
        setTabOrder(previous, next);
        previous = next;
    }

    testChordEnd_->setSingleShot(true);
    testChordEnd_->setInterval(kTestChordMilliseconds);

    connect(lst_, &QListWidget::currentRowChanged, this, &frmMaint::ListRowChanged);
    connect(lst_, &QListWidget::itemDoubleClicked, this, &frmMaint::OkClicked);
    connect(btnOk_, &QPushButton::clicked, this, &frmMaint::OkClicked);
    connect(btnPreview_, &QPushButton::pressed, this, &frmMaint::OnPlayTestChord);
    connect(btnPreview_, &QPushButton::released, this, [] { MIDI_CMD::AllNotesOff(); });
    connect(btnAudio_, &QPushButton::clicked, this, [this] { ShowAudioPage(!AudioPageShown()); });
    connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(audioPage_->TestChordButton(), &QPushButton::clicked, this, &frmMaint::PlayTestChord);
    connect(&testOpener_, &DeviceOpener::Opened, this, &frmMaint::TestDeviceOpened);
    connect(testChordEnd_, &QTimer::timeout, this, &frmMaint::ReleaseTestChord);

    CentreOnPrimaryScreen(*this);
}

void frmMaint::LoadDevices() {
    ShowDeviceNotice(parentWidget(), MIDI_OUT::CloseDevice(), true);
    lblCaption_->setText(tr(" Device List:"));
    ListWidgetDeviceList list(*lst_);
    MIDI_OUT::FillDeviceList(list);
    SelectRow(*lst_, settings::Int(settings::kDev));
    listMode_ = kDevices;
    audioPage_->ShowSaved();
    FixSizeTwips(this, kWidthTwips, kDeviceHeightTwips);
    btnAudio_->show();
    btnCancel_->show();
    CentreOnPrimaryScreen(*this);
}

bool frmMaint::AudioPageShown() const {
    return !audioPage_->isHidden();
}

// The audio page takes the list's place; the device chosen in the list stays chosen.
void frmMaint::ShowAudioPage(bool show) {
    lst_->setVisible(!show);
    audioPage_->setVisible(show);
    lblCaption_->setText(show ? tr(" Audio Settings:") : tr(" Device List:"));
    btnAudio_->setText(show ? tr("De&vices...") : tr("&Audio..."));
    btnAudio_->setAccessibleName(show ? tr("Device list") : tr("Audio settings"));
    if (show) {
        audioPage_->FirstControl()->setFocus(Qt::OtherFocusReason);
    } else {
        lst_->setFocus(Qt::OtherFocusReason);
    }
}

void frmMaint::LoadStrums() {
    lblCaption_->setText(tr(" Chord Strum Patterns:"));
    lst_->clear();
    for (const std::string& name : StrumPatternNames()) {
        lst_->addItem(QString::fromStdString(name));
    }
    SelectRow(*lst_, settings::Int(settings::kStrum));
    listMode_ = kStrums;
}

void frmMaint::LoadSounds(const QString& path, int row) {
    lblCaption_->setText(tr(" Instrument Select:"));
    lst_->clear();
    for (const std::string& line : ReadInstrumentList(path.toStdString())) {
        lst_->addItem(QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())));
    }
    SelectRow(*lst_, row); // still in the device mode: this selection sends nothing
    listMode_ = kSounds;
    btnPreview_->show();
}

void frmMaint::ListRowChanged(int row) {
    if (listMode_ == kSounds && row >= 0) {
        // The guitarist hears each instrument as soon as it is picked.
        MIDI_OUT::ProgramChange(kPlayerChannel, kGeneralMidiBank, row);
    }
}

void frmMaint::OkClicked() {
    if (listMode_ == kDevices && !ApplyAudioSettings()) {
        return; // the guitarist puts the SoundFont right, or cancels
    }
    const int row = lst_->currentRow();
    if (row >= 0) {
        switch (listMode_) {
        case kDevices:
            emit SaveDevice(lst_->item(row)->data(Qt::UserRole).toInt(), row);
            break;
        case kStrums:
            emit SaveStrum(row);
            break;
        case kSounds:
            emit SaveSound(row);
            break;
        default:
            break;
        }
    }
    accept();
}

// The page's settings are saved and handed to the synthesizer, which takes them when the
// chosen device opens. A SoundFont that cannot be used is refused and nothing is saved.
bool frmMaint::ApplyAudioSettings() {
    if (!audioPage_->CheckSoundFont()) {
        ShowAudioPage(true);
        return false;
    }
    EndTestChord();
    audioPage_->Store();
    MIDI_OUT::UseSynthOptions(audioPage_->ChosenOptions());
    optionsHanded_ = false; // what was handed over is now what is saved
    return true;
}

// The chord sounds through the built-in synthesizer opened with the page's settings, as the
// guitarist would hear the player after OK.
void frmMaint::PlayTestChord() {
    if (!audioPage_->CheckSoundFont()) {
        return;
    }
    ReleaseTestChord();
    ending_ = false;
    MIDI_OUT::UseSynthOptions(audioPage_->ChosenOptions());
    optionsHanded_ = true;
    testDeviceOpen_ = false;
    testOpener_.Open(kSynthesizerDevice);
}

void frmMaint::TestDeviceOpened(const MidiDeviceResult& result) {
    if (testOpener_.Busy()) {
        return; // pressed again: the later opening plays
    }
    testDeviceOpen_ = result.Ok();
    if (ending_) {
        return; // the chooser is closing: nothing to play and nobody to tell
    }
    if (!result.Ok()) {
        ShowDeviceNotice(this, result, true);
        return;
    }
    MIDI_OUT::ProgramChange(kPlayerChannel, kGeneralMidiBank, settings::Int(settings::kLastSound));
    for (const int note : kTestChord) {
        MIDI_CMD::NoteOn(kPlayerChannel, note, kTestVelocity);
    }
    testChordEnd_->start();
}

void frmMaint::ReleaseTestChord() {
    if (testChordEnd_->isActive() || testDeviceOpen_) {
        testChordEnd_->stop();
        for (const int note : kTestChord) {
            MIDI_CMD::NoteOff(kPlayerChannel, note);
        }
    }
}

// The chooser found no device open and leaves none: the player opens the one chosen.
void frmMaint::EndTestChord() {
    ending_ = true;
    testOpener_.WaitUntilDone();
    testChordEnd_->stop();
    if (testDeviceOpen_) {
        testDeviceOpen_ = false;
        MIDI_CMD::AllNotesOff();
        static_cast<void>(MIDI_OUT::CloseDevice());
    }
}

void frmMaint::done(int result) {
    EndTestChord();
    if (result == QDialog::Rejected && optionsHanded_) {
        // Cancel: the synthesizer opens again with the settings as saved.
        MIDI_OUT::UseSynthOptions(SynthOptionsFromSettings());
        optionsHanded_ = false;
    }
    QDialog::done(result);
    if (!unloaded_) {
        unloaded_ = true;
        emit OnUnload();
    }
}

void frmMaint::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient shade(rect().topLeft(), rect().bottomLeft());
    shade.setColorAt(0.0, palette().color(QPalette::Light));
    shade.setColorAt(1.0, palette().color(QPalette::Mid));
    painter.fillRect(rect(), shade);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void frmMaint::StartMove() {
    if (QWindow* window = windowHandle()) {
        window->startSystemMove();
    }
}

void frmMaint::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        StartMove();
    }
    QDialog::mousePressEvent(event);
}

bool frmMaint::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblCaption_ && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        StartMove();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace fretlore
