/*
 * The main window's player strip: it lays out five icon buttons over a tempo bar with a tempo
 * label beside them, and hands chords, scales, tempo, strum and instrument to a MidiPlayer. That
 * player runs on the clock passed in, or on the strip's own event-loop clock. Devices open in the
 * background through a DeviceOpener, and only the last outcome is reported: in the Play tip, in a
 * notice and through DeviceOpened. The choosers run modally from OpenChooser, and their answers
 * are written back to the settings so the next start begins where the guitarist left off.
 */
#include "midi/qt/ctlMIDI.h"

#include "common/SettingsRegistry.h"
#include "common/qt/TranslatedCoreMessage.h"
#include "common/qt/TwipsLayout.h"
#include "midi/MidiOut.h"
#include "midi/qt/DeviceErrorBox.h"
#include "midi/qt/ListWidgetDeviceList.h"
#include "midi/qt/PlayerIcons.h"
#include "midi/qt/frmMaint.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QToolButton>

namespace fretlore {

namespace {

constexpr int kWidthTwips = 1850;
constexpr int kHeightTwips = 390;

} // namespace

ctlMIDI::ctlMIDI(QWidget* parent, PlayerClock* clock)
    : QWidget(parent), player_(clock != nullptr ? *clock : clock_),
      cmdDevices_(AddButton("cmdDevices", tr("MIDI Devices"), MidiDevicesIcon())),
      cmdSound_(AddButton("cmdSound", tr("Instrument Select"), InstrumentIcon())),
      cmdStrum_(AddButton("cmdStrum", tr("Strum Pattern"), StrumIcon())),
      cmdStop_(AddButton("cmdStop", tr("Stop"), StopIcon())),
      cmdPlay_(AddButton("cmdPlay", tr("Play"), PlayIcon())),
      hsbTempo_(new QScrollBar(Qt::Horizontal, this)), lblTempo_(new QLabel(this)) {
    setObjectName(QStringLiteral("ctlMIDI"));
    setFocusPolicy(Qt::StrongFocus);
    FixSizeTwips(this, kWidthTwips, kHeightTwips);
    hsbTempo_->setObjectName(QStringLiteral("hsbTempo"));
    lblTempo_->setObjectName(QStringLiteral("lblTempo"));
    lblTempo_->setToolTip(tr("Play Tempo"));
    lblTempo_->setAlignment(Qt::AlignCenter);
    LayOut();

    // The range is set before any value, so neither the default nor the remembered tempo is
    // clamped to the scroll bar's own default range.
    hsbTempo_->setRange(kMinTempo, kMaxTempo);
    hsbTempo_->setPageStep(1);
    hsbTempo_->setValue(kDefaultTempo);
    connect(hsbTempo_, &QScrollBar::valueChanged, this, &ctlMIDI::TempoChanged);
    // It is connected first, so a remembered tempo that differs from the default goes through
    // TempoChanged and reaches the label, the player and the settings.
    hsbTempo_->setValue(settings::Int(settings::kTempo));
    // Whether or not the remembered tempo moved the bar, the label and the step follow it.
    lblTempo_->setNum(hsbTempo_->value());
    player_.SetTempo(hsbTempo_->value());
    player_.SetStrum(StrumPatternOfText(settings::Text(settings::kStrum)));

    player_.onTune = [this](const std::string& caption, int tune) {
        emit OnTune(TranslatedCoreText(caption), tune);
    };
    player_.onFocusButtons = [this] { setFocus(Qt::OtherFocusReason); };

    connect(cmdPlay_, &QToolButton::clicked, this, &ctlMIDI::OnPlay);
    connect(cmdStop_, &QToolButton::clicked, this, &ctlMIDI::StopClicked);
    connect(cmdDevices_, &QToolButton::clicked, this, [this] { OpenChooser(frmMaint::kDevices); });
    connect(cmdSound_, &QToolButton::clicked, this, [this] { OpenChooser(frmMaint::kSounds); });
    connect(cmdStrum_, &QToolButton::clicked, this, [this] { OpenChooser(frmMaint::kStrums); });
    connect(&opener_, &DeviceOpener::Opened, this, &ctlMIDI::TakeOpenedDevice);
    // The strip starts idle: Play on, Stop off.
    PlayButtons(0);
}

ctlMIDI::~ctlMIDI() {
    player_.RequestStop();
}

// The strip is laid out again whenever the window's zoom gives it another size.
void ctlMIDI::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

void ctlMIDI::LayOut() {
    const int stripHeight = height();
    const int buttonHeight = stripHeight * 2 / 3;
    const int labelWidth = ZoomedPixels(250);
    // The five buttons share what the label leaves. With a width of 303 and a label of 50, each
    // button is 50 wide and the label takes the 53 left over, remainder included.
    const int buttonWidth = (width() - labelWidth) / 5;
    QToolButton* buttons[] = {cmdDevices_, cmdSound_, cmdStrum_, cmdStop_, cmdPlay_};
    for (int i = 0; i < 5; ++i) {
        buttons[i]->setGeometry(i * buttonWidth, 0, buttonWidth, buttonHeight);
        // The icon is 4 pixels smaller than the button each way.
        buttons[i]->setIconSize(QSize(buttonHeight - 4, buttonHeight - 4));
    }
    // The tempo bar fills the lower third under the buttons only, and the label runs the strip's
    // full height.
    hsbTempo_->setGeometry(0, buttonHeight, 5 * buttonWidth, stripHeight - buttonHeight);
    lblTempo_->setGeometry(5 * buttonWidth, 0, width() - 5 * buttonWidth, stripHeight);
}

QToolButton* ctlMIDI::AddButton(const char* name, const QString& tip, const QIcon& icon) {
    auto* button = new QToolButton(this);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(tip);
    button->setIcon(icon);
    button->setAutoRaise(true);
    // The buttons never take focus, so keyboard focus stays on the strip itself, which StopClicked
    // and onFocusButtons give it.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

bool ctlMIDI::InitDev(QListWidget* list) {
    ListWidgetDeviceList devices(*list);
    MIDI_OUT::FillDeviceList(devices);
    if (list->count() == 0) {
        return false;
    }
    list->setCurrentRow(0);
    return true;
}

void ctlMIDI::OpenDevice(int deviceId, bool asked) {
    // Once any open still on its way was asked for, the flag stays set until TakeOpenedDevice
    // reports the last outcome and clears it.
    openAsked_ = openAsked_ || asked;
    opener_.Open(deviceId);
}

void ctlMIDI::TakeOpenedDevice(const MidiDeviceResult& result) {
    // A device the guitarist chose in the chooser starts on its own instrument.
    if (result.Ok() && !openAsked_) {
        // This is sent for every successful open, even one that a later open supersedes.
        MIDI_OUT::ProgramChange(0, 0, player_.Sound());
    }
    // A later device is on its way: only the last one's outcome counts.
    if (opener_.Busy()) {
        return;
    }
    silentReason_ = fretlore::SilentReason(result);
    ShowPlayTip();
    ShowDeviceNotice(window(), result, openAsked_);
    // The flag is cleared before the signal, so a handler that opens another device starts from a
    // plain open.
    openAsked_ = false;
    emit DeviceOpened(result);
}

// The Play button says why it is off, and why nothing will be heard.
void ctlMIDI::ShowPlayTip() {
    QString tip = tr("Play");
    if (playState_ == 2) {
        tip += tr(" (nothing to play)");
    }
    if (!silentReason_.isEmpty()) {
        tip += tr(" - no sound: ") + silentReason_;
    }
    cmdPlay_->setToolTip(tip);
}

void ctlMIDI::PlayChord(const QString& code) {
    player_.PlayChord(code.toStdString());
}

void ctlMIDI::PlayScale(const QString& code) {
    player_.PlayScale(code.toStdString());
}

void ctlMIDI::Pause() {
    player_.Pause();
}

void ctlMIDI::PlayButtons(int state) {
    // A state outside 0 to 2 changes neither the remembered state, the tip nor the buttons.
    if (state >= 0 && state <= 2) {
        playState_ = state;
        ShowPlayTip();
    }
    switch (state) {
    case 0:
        cmdPlay_->setEnabled(true);
        cmdStop_->setEnabled(false);
        break;
    case 1:
        cmdPlay_->setEnabled(false);
        cmdStop_->setEnabled(true);
        break;
    case 2:
        cmdPlay_->setEnabled(false);
        cmdStop_->setEnabled(false);
        break;
    default:
        break;
    }
}

void ctlMIDI::EnableDeviceButtons(bool enabled) {
    cmdDevices_->setEnabled(enabled);
    cmdSound_->setEnabled(enabled);
    cmdStrum_->setEnabled(enabled);
}

int ctlMIDI::Tempo() const {
    return hsbTempo_->value();
}

void ctlMIDI::TempoChanged(int tempo) {
    lblTempo_->setNum(tempo);
    player_.SetTempo(tempo);
    settings::WriteInt(settings::kTempo, tempo);
}

void ctlMIDI::StopClicked() {
    setFocus(Qt::OtherFocusReason);
    player_.RequestStop();
    emit OnStop();
}

void ctlMIDI::OpenChooser(frmMaint::ListMode mode) {
    emit OnNeckFocus();
    // The strum chooser lets a sounding chord ring; the other two silence every note first.
    if (mode != frmMaint::kStrums) {
        MIDI_CMD::AllNotesOff();
    }
    if (mode == frmMaint::kDevices) {
        // Waiting first makes the device state read below the settled one, not one still opening.
        WaitForDevice(); // the list shows while no device is open, nor opening
    }
    const bool deviceWasOpen = MIDI_OUT::IsDeviceOpen();
    const int deviceWas = MIDI_OUT::OpenDeviceId();
    auto* chooser = new frmMaint(window());
    frmMaint_ = chooser;
    // frmMaint_ is cleared when the chooser unloads, and the QPointer also clears itself when the
    // dialog is deleted.
    connect(chooser, &frmMaint::OnUnload, this, [this] { frmMaint_ = nullptr; });
    connect(chooser, &frmMaint::OnPlayTestChord, this, [this] { player_.PlayTestChord(); });
    connect(chooser, &frmMaint::SaveSound, this, &ctlMIDI::TakeSound);
    connect(chooser, &frmMaint::SaveStrum, this, &ctlMIDI::SaveStrum);
    connect(chooser, &frmMaint::SaveDevice, this, &ctlMIDI::SaveDevice);
    if (mode == frmMaint::kDevices) {
        chooser->LoadDevices();
    } else if (mode == frmMaint::kSounds) {
        chooser->LoadSounds(midiFile_, player_.Sound());
    } else {
        chooser->LoadStrums();
    }
    const int answer = chooser->exec();
    delete chooser;
    // LoadDevices closed the open device, so Cancel has to reopen it here.
    if (mode == frmMaint::kDevices && answer == QDialog::Rejected && deviceWasOpen) {
        OpenDevice(deviceWas); // Cancel: the device the guitarist had plays on
    }
}

void ctlMIDI::SaveDevice(int deviceId, int row) {
    // asked is true, so the chosen device keeps its own instrument and its notice always shows.
    OpenDevice(deviceId, true);
    settings::WriteInt(settings::kDev, row);
}

void ctlMIDI::SetSound(int sound) {
    player_.SetSound(sound);
    settings::WriteInt(settings::kLastSound, sound);
}

void ctlMIDI::TakeSound(int sound) {
    player_.TakeSound(sound);
    settings::WriteInt(settings::kLastSound, sound);
}

void ctlMIDI::SaveStrum(int row) {
    player_.SetStrum(row);
    settings::WriteInt(settings::kStrum, row);
}

} // namespace fretlore
