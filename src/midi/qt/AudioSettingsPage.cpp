/*
 * A settings page that edits four stored audio settings: sound system, sound card, buffer size and
 * SoundFont path. It uses three combo boxes and a line edit. Each combo entry carries its stored
 * value as item data, so the current item's data is what Store writes and what ChosenOptions turns
 * into SynthOptions. ShowSaved fills the sound card list and loads the stored values. Store and
 * ChosenOptions only read the controls. CheckSoundFont is a separate check that Store does not
 * run.
 */
#include "midi/qt/AudioSettingsPage.h"

#include "common/Prompter.h"
#include "common/SettingsRegistry.h"
#include "common/qt/TranslatedCoreMessage.h"
#include "common/qt/TwipsLayout.h"
#include "midi/SoundCards.h"
#include "midi/SoundFontCheck.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace fretlore {

namespace {

// The stored value meaning "automatic", used as item data by all three combo boxes.
const QString kAutomatic = QString::fromLatin1(kAutomaticAudio);

// Selects the entry whose stored value is `value`; one that the list lacks is added as
// `missingLabel` so that the saved choice shows and is kept.
void SelectValue(QComboBox& box, const QString& value, const QString& missingLabel) {
    // findData matches item data, that is the stored value, not the visible label.
    int index = box.findData(value);
    if (index < 0) {
        box.addItem(missingLabel, value);
        index = box.count() - 1;
    }
    box.setCurrentIndex(index);
}

// Reads a setting as text, the form in which the combo boxes hold their values.
QString Stored(const settings::Key& key) {
    return QString::fromStdString(settings::Text(key));
}

} // namespace

// Every child widget gets this page as parent, so Qt deletes them with it; their places in the
// grid are set below.
AudioSettingsPage::AudioSettingsPage(QWidget* parent)
    : QWidget(parent), cboDriver_(new QComboBox(this)), cboDevice_(new QComboBox(this)),
      cboBuffer_(new QComboBox(this)), txtSoundFont_(new QLineEdit(this)),
      btnBrowse_(new QPushButton(tr("&Browse..."), this)),
      btnAutomatic_(new QPushButton(tr("A&utomatic"), this)),
      btnTestChord_(new QPushButton(tr("&Test Chord"), this)) {
    setObjectName(QStringLiteral("audioPage"));
    // The default picker is the desktop's open-file dialog, which returns an empty string on
    // cancel.
    pickSoundFont = [](QWidget* owner) {
        return QFileDialog::getOpenFileName(owner, tr("Choose a SoundFont"), QString(),
                                            tr("SoundFonts (*.sf2 *.sf3);;All files (*)"));
    };

    struct Control {
        QWidget* widget;
        const char* name;
        QString accessibleName;
        QString tip;
    };
    // One table gives each control its object name, its screen-reader name and its tool tip, so
    // the three cannot drift apart.
    const Control controls[] = {
        {cboDriver_, "cboAudioDriver", tr("Sound system"),
         tr("The sound system the built-in synthesizer plays through; Automatic tries each "
            "in turn")},
        {cboDevice_, "cboAudioDevice", tr("Sound card"),
         tr("The sound card used when the sound goes straight to ALSA")},
        {cboBuffer_, "cboAudioBuffer", tr("Buffer size"),
         tr("Frames handed to the sound system at a time: raise it if the sound crackles")},
        {txtSoundFont_, "txtSoundFont", tr("SoundFont file"),
         tr("The SoundFont of instrument sounds; empty finds the system's General MIDI one")},
        {btnBrowse_, "btnBrowseSoundFont", tr("Browse for a SoundFont"),
         tr("Choose a SoundFont file")},
        {btnAutomatic_, "btnAutomaticSoundFont", tr("Automatic SoundFont"),
         tr("Use the system's General MIDI SoundFont")},
        {btnTestChord_, "btnTestChord", tr("Test Chord"),
         tr("Plays an open C major chord with these settings")},
    };
    for (const Control& control : controls) {
        control.widget->setObjectName(QLatin1String(control.name));
        control.widget->setAccessibleName(control.accessibleName);
        control.widget->setToolTip(control.tip);
        control.widget->setFont(ListFont(false));
    }
    // Keeps these buttons from becoming the default button when focused, so Enter in a field does
    // not press Browse or Test Chord.
    for (QPushButton* button : {btnBrowse_, btnAutomatic_, btnTestChord_}) {
        button->setAutoDefault(false);
    }

    // Labels are translated, but the item data, which is what gets saved, is not.
    cboDriver_->addItem(tr("Automatic"), kAutomatic);
    cboDriver_->addItem(tr("PulseAudio"), QStringLiteral("pulseaudio"));
    cboDriver_->addItem(tr("JACK"), QStringLiteral("jack"));
    cboDriver_->addItem(tr("PipeWire"), QStringLiteral("pipewire"));
    cboDriver_->addItem(tr("ALSA"), QStringLiteral("alsa"));
    cboBuffer_->addItem(tr("Automatic"), kAutomatic);
    // Each buffer size is stored as its frame count in decimal text.
    for (const int frames : kChoosableAudioBuffers) {
        cboBuffer_->addItem(tr("%1 frames").arg(frames), QString::number(frames));
    }
    // An empty field shows "Automatic", matching CheckSoundFont, which accepts an empty path.
    txtSoundFont_->setPlaceholderText(tr("Automatic"));
    txtSoundFont_->setClearButtonEnabled(true);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    // Each caption is made the buddy of its field, so the caption's & mnemonic moves focus to that
    // field.
    const auto addRow = [&](int row, const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption, this);
        label->setFont(ListFont(false));
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
    };
    addRow(0, tr("&Driver:"), cboDriver_);
    addRow(1, tr("&Output:"), cboDevice_);
    addRow(2, tr("Bu&ffer:"), cboBuffer_);
    addRow(3, tr("&SoundFont:"), txtSoundFont_);
    auto* soundFontButtons = new QHBoxLayout;
    soundFontButtons->addWidget(btnBrowse_);
    soundFontButtons->addWidget(btnAutomatic_);
    grid->addLayout(soundFontButtons, 4, 1);
    grid->addWidget(btnTestChord_, 5, 0, 1, 2);
    // Row 6 takes the spare height so the rows stay at the top, and column 1 takes the spare
    // width.
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(1, 1);

    // Fires for ShowSaved's selections too, whenever they change the index.
    connect(cboDriver_, &QComboBox::currentIndexChanged, this, &AudioSettingsPage::DriverChanged);
    connect(btnBrowse_, &QPushButton::clicked, this, &AudioSettingsPage::BrowseSoundFont);
    // Clearing the path is the automatic choice, because an empty field means automatic.
    connect(btnAutomatic_, &QPushButton::clicked, txtSoundFont_, &QLineEdit::clear);
}

QWidget* AudioSettingsPage::FirstControl() const {
    return cboDriver_;
}

// Same top-to-bottom order as the grid rows.
std::vector<QWidget*> AudioSettingsPage::KeyboardOrder() const {
    return {cboDriver_, cboDevice_,    cboBuffer_,   txtSoundFont_,
            btnBrowse_, btnAutomatic_, btnTestChord_};
}

void AudioSettingsPage::ShowSaved() {
    const QString driver = Stored(settings::kAudioDriver);
    // A stored driver that is not choosable selects Automatic. The raw value is added as a label
    // only for a choosable driver that the box lacks.
    SelectValue(*cboDriver_, IsChoosableAudioDriver(driver.toStdString()) ? driver : kAutomatic,
                driver);

    // Rebuilt on each call, so cards plugged in since the last showing appear.
    cboDevice_->clear();
    cboDevice_->addItem(tr("Automatic"), kAutomatic);
    for (const SoundCard& card : ListSoundCards()) {
        cboDevice_->addItem(QString::fromStdString(card.name), QString::fromStdString(card.id));
    }
    const QString card = Stored(settings::kAudioDevice);
    // A card id that IsSoundCardId accepts but that is absent from the list is added as "(not
    // connected)" and stays selected; any other id selects Automatic.
    SelectValue(*cboDevice_, IsSoundCardId(card.toStdString()) ? card : kAutomatic,
                tr("%1 (not connected)").arg(card));

    const QString buffer = Stored(settings::kAudioBufferSize);
    const int frames = AudioBufferFrames(buffer.toStdString());
    // A non-positive frame count from AudioBufferFrames selects Automatic. A positive count
    // missing from kChoosableAudioBuffers is added, so a stored 300 would show as "300 frames".
    SelectValue(*cboBuffer_, frames > 0 ? QString::number(frames) : kAutomatic,
                tr("%1 frames").arg(frames));

    txtSoundFont_->setText(Stored(settings::kSoundFont));
    // Called directly because currentIndexChanged is not emitted when the selection did not
    // change.
    DriverChanged();
}

// The sound card matters only where the sound goes to ALSA: chosen, or tried last.
void AudioSettingsPage::DriverChanged() {
    const QString driver = DriverChoice();
    cboDevice_->setEnabled(driver == kAutomatic || driver == QLatin1String("alsa"));
}

QString AudioSettingsPage::DriverChoice() const {
    return cboDriver_->currentData().toString();
}

QString AudioSettingsPage::DeviceChoice() const {
    return cboDevice_->currentData().toString();
}

QString AudioSettingsPage::BufferChoice() const {
    return cboBuffer_->currentData().toString();
}

bool AudioSettingsPage::CheckSoundFont() {
    // Trimmed just as Store and ChosenOptions trim, so stray spaces neither fail the check nor get
    // saved.
    const QString path = txtSoundFont_->text().trimmed();
    if (path.isEmpty()) {
        return true;
    }
    const std::string problem = SoundFontProblem(path.toStdString());
    if (problem.empty()) {
        return true;
    }
    ActivePrompter().Inform(TranslatedCoreMessage(problem), MessageIcon::Exclamation);
    // Focus returns to the field so the path can be corrected at once.
    txtSoundFont_->setFocus(Qt::OtherFocusReason);
    return false;
}

void AudioSettingsPage::BrowseSoundFont() {
    // A null pickSoundFont behaves like a cancel.
    const QString path = pickSoundFont ? pickSoundFont(window()) : QString();
    if (path.isEmpty()) {
        return;
    }
    const std::string problem = SoundFontProblem(path.toStdString());
    if (!problem.empty()) {
        // The file picked before stays: a wrong pick loses nothing.
        ActivePrompter().Inform(TranslatedCoreMessage(problem), MessageIcon::Exclamation);
        return;
    }
    txtSoundFont_->setText(path);
}

SynthOptions AudioSettingsPage::ChosenOptions() const {
    // Built from what the controls show, not from saved settings, so choices can be tried before
    // they are stored.
    return SynthOptionsOfChoices(DriverChoice().toStdString(), DeviceChoice().toStdString(),
                                 BufferChoice().toStdString(),
                                 txtSoundFont_->text().trimmed().toStdString());
}

void AudioSettingsPage::Store() const {
    settings::WriteText(settings::kAudioDriver, DriverChoice().toStdString());
    settings::WriteText(settings::kAudioDevice, DeviceChoice().toStdString());
    settings::WriteText(settings::kAudioBufferSize, BufferChoice().toStdString());
    // The same trimmed path that CheckSoundFont checked.
    settings::WriteText(settings::kSoundFont, txtSoundFont_->text().trimmed().toStdString());
}

} // namespace fretlore
