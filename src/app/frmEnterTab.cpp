/*
 * Builds a frameless modal dialog of six dashed string labels, each with a two-character grey box
 * over it, plus an Ok button. The dialog filters the labels' and boxes' events, so a click on a
 * string focuses its box and a focused box selects its text. OkClicked collects the six texts,
 * turns them into a fingering code with ChordCodeOfTabEntry, emits SetChord, sets done_ and
 * accepts. Until done_ is set, closeEvent refuses to close, and reject does nothing.
 */
#include "app/frmEnterTab.h"

#include "app/controls/WidgetColours.h"
#include "common/qt/ScreenPlacement.h"
#include "common/qt/SolidPanel.h"
#include "common/qt/TwipsLayout.h"
#include "engine/TabEntry.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace fretlore {

namespace {

// Row r lies at 720 + 240 * r twips: row 0 at 720, row 5 at 1920.
constexpr int kRowSpacingTwips = 240;
constexpr int kFirstRowTwips = 720;
constexpr int kDashesLeftTwips = 360;
constexpr int kBoxLeftTwips = 1700;

} // namespace

frmEnterTab::frmEnterTab(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmEnterTab"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    FixSizeTwips(this, kWidthTwips, kHeightTwips);
    CentreOnPrimaryScreen(*this);
    FillWith(this, QColor(64, 64, 72));

    auto* lblTitle = new QLabel(tr(" Enter Tablature:"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setFont(CaptionFont(8.25, true));
    lblTitle->setAutoFillBackground(true);
    QPalette band = lblTitle->palette();
    band.setColor(QPalette::Window, Qt::black);
    band.setColor(QPalette::WindowText, QColor(224, 224, 224));
    lblTitle->setPalette(band);
    PlaceTwips(lblTitle, 120, 120, 3435, 255);

    auto* panel = SolidPanel(this, QStringLiteral("picPanel"), Qt::white);
    PlaceTwips(panel, 120, 480, 3435, 2280);
    // The panel is created before the labels and boxes but is lowered so it lies beneath them.
    panel->lower();

    const QString dashes(26, QLatin1Char('-'));
    for (int row = 0; row < 6; ++row) {
        const int top = kFirstRowTwips + row * kRowSpacingTwips;
        auto* strings = new QLabel(dashes, this);
        strings->setObjectName(QStringLiteral("lblString%1").arg(row));
        strings->setFont(EntryFont());
        SetTextColour(strings, Qt::black); // on the white panel
        PlaceTwips(strings, kDashesLeftTwips, top, 2955, 240);
        // The filter sees this label's mouse presses.
        strings->installEventFilter(this);
        lblString_[static_cast<std::size_t>(row)] = strings;

        auto* box = new QLineEdit(QStringLiteral("--"), this);
        box->setObjectName(QStringLiteral("txt%1").arg(row));
        box->setFont(EntryFont());
        box->setFrame(false);
        box->setAlignment(Qt::AlignCenter);
        // The "--" start text already fills both characters, so a box selected on focus is typed
        // over in full.
        box->setMaxLength(2);
        QPalette grey = box->palette();
        grey.setColor(QPalette::Base, QColor(192, 192, 192));
        grey.setColor(QPalette::Text, Qt::black);
        box->setPalette(grey);
        // Each box sits 20 twips above its dashes and is taller than them, so it covers them.
        PlaceTwips(box, kBoxLeftTwips, top - 20, 230, 285);
        box->installEventFilter(this);
        txt_[static_cast<std::size_t>(row)] = box;
    }

    cmdOk_ = new QPushButton(tr("Ok"), this);
    cmdOk_->setObjectName(QStringLiteral("cmdOk"));
    cmdOk_->setToolTip(tr("Ok"));
    cmdOk_->setFont(CaptionFont());
    // Enter in a box presses Ok.
    cmdOk_->setDefault(true);
    PlaceTwips(cmdOk_, 1237, 2940, 1200, 375);
    connect(cmdOk_, &QPushButton::clicked, this, &frmEnterTab::OkClicked);
}

// A click on a string's dashes moves to its box; a box that takes the focus offers its whole
// text for typing over.
bool frmEnterTab::eventFilter(QObject* watched, QEvent* event) {
    for (std::size_t row = 0; row < 6; ++row) {
        // Returning true consumes the press, so the label itself does nothing with it.
        if (watched == lblString_[row] && event->type() == QEvent::MouseButtonPress) {
            txt_[row]->setFocus(Qt::MouseFocusReason);
            return true;
        }
        if (watched == txt_[row] && event->type() == QEvent::FocusIn) {
            QLineEdit* box = txt_[row];
            // The selection is deferred to the event loop so that it comes after the box has
            // handled the focus and any mouse press that gave it; that press would otherwise place
            // the cursor and drop the selection. The FocusIn is not consumed.
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmEnterTab::closeEvent(QCloseEvent* event) {
    // Only OkClicked sets done_, so any close before Ok is ignored.
    if (done_) {
        event->accept();
    } else {
        event->ignore();
    }
}

void frmEnterTab::OkClicked() {
    TabEntryBoxes boxes;
    for (std::size_t row = 0; row < 6; ++row) {
        // Box 0 fills the first entry, box 5 the last, in the order the header gives.
        boxes[row] = txt_[row]->text().toStdString();
    }
    // done_ is set before accepting, so any close that follows is allowed through.
    done_ = true;
    emit SetChord(QString::fromStdString(ChordCodeOfTabEntry(boxes)));
    accept();
}

} // namespace fretlore
