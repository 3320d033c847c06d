#include "midi/qt/frmMaint.h"

#include "common/SettingsRegistry.h"
#include "common/qt/ScreenPlacement.h"
#include "common/qt/TwipsLayout.h"
#include "midi/InstrumentList.h"
#include "midi/MidiOut.h"
#include "midi/MidiPlayer.h"
#include "midi/qt/DeviceErrorBox.h"
#include "midi/qt/ListWidgetDeviceList.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWindow>

namespace fretlore {

namespace {

// The player's channel and the General MIDI bank: the instrument heard while choosing is the one
// the player then strums.
constexpr int kPlayerChannel = 0;
constexpr int kGeneralMidiBank = 0;

void SelectRow(QListWidget& list, int row) {
    list.setCurrentRow(row >= 0 && row < list.count() ? row : -1);
}

} // namespace

frmMaint::frmMaint(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), lblCaption_(new QLabel(this)),
      lst_(new QListWidget(this)), btnOk_(new QPushButton(tr("OK"), this)),
      btnPreview_(new QPushButton(tr("Preview"), this)) {
    setObjectName(QStringLiteral("frmMaint"));
    setModal(true);
    FixSizeTwips(this, 3675, 3660);

    lblCaption_->setObjectName(QStringLiteral("lblCaption"));
    PlaceTwips(lblCaption_, 240, 240, 3180, 255);
    lblCaption_->setFont(ListFont(true));
    lblCaption_->installEventFilter(this);

    lst_->setObjectName(QStringLiteral("lst"));
    PlaceTwips(lst_, 240, 480, 3180, 2400);
    lst_->setFont(ListFont(false));

    btnOk_->setObjectName(QStringLiteral("btnOk"));
    PlaceTwips(btnOk_, 1960, 3000, 1475, 375);
    btnOk_->setFlat(true);
    btnOk_->setDefault(true);

    btnPreview_->setObjectName(QStringLiteral("btnPreview"));
    PlaceTwips(btnPreview_, 240, 3000, 1475, 375);
    btnPreview_->setFlat(true);
    btnPreview_->setAutoDefault(false);
    btnPreview_->hide();

    connect(lst_, &QListWidget::currentRowChanged, this, &frmMaint::ListRowChanged);
    connect(lst_, &QListWidget::itemDoubleClicked, this, &frmMaint::OkClicked);
    connect(btnOk_, &QPushButton::clicked, this, &frmMaint::OkClicked);
    connect(btnPreview_, &QPushButton::pressed, this, &frmMaint::OnPlayTestChord);
    connect(btnPreview_, &QPushButton::released, this, [] { MIDI_CMD::AllNotesOff(); });

    CentreOnPrimaryScreen(*this);
}

void frmMaint::LoadDevices() {
    ShowDeviceNotice(parentWidget(), MIDI_OUT::CloseDevice(), true);
    lblCaption_->setText(tr(" Device List:"));
    ListWidgetDeviceList list(*lst_);
    MIDI_OUT::FillDeviceList(list);
    SelectRow(*lst_, settings::Int(settings::kDev));
    listMode_ = kDevices;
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

void frmMaint::done(int result) {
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
