/*
 * Builds the fixed-size tip-of-the-day dialog: a white panel with an icon, a heading and the tip
 * text, a startup check box, and Next Tip and OK buttons. OK, Escape and closing the window all
 * end in Unload, which reports the check box state through OKClick and finishes the dialog as
 * accepted. SetTipText and SetLoadTipsAtStartup fill the label and the box, and Next Tip is handed
 * to NextTip.
 */
#include "app/frmTips.h"

#include "common/qt/SkinColours.h"
#include "common/qt/TwipsLayout.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace fretlore {

frmTips::frmTips(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      lblTipText_(new QLabel), chkLoadTipsAtStartup_(new QCheckBox(tr("&Show Tips At Startup"))) {
    setObjectName(QStringLiteral("frmTips"));
    setWindowTitle(tr("Tip Of The Day"));
    setFont(CaptionFont());
    FixSizeTwips(this, 5265, 3285);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("picPanel"));
    // The tip is read in black on white paper, in any desktop theme.
    PaintFace(panel, Qt::white, Qt::black);
    PlaceTwips(panel, 240, 240, 4815, 2415);

    auto* picture = new QLabel(panel);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(24, 24));
    PlaceTwips(picture, 60, 120, 420, 420);
    auto* heading = new QLabel(tr("Did you know..."), panel);
    heading->setFont(CaptionFont(9.0, true));
    PlaceTwips(heading, 540, 180, 3000, 300);
    lblTipText_->setParent(panel);
    lblTipText_->setObjectName(QStringLiteral("lblTipText"));
    lblTipText_->setWordWrap(true);
    lblTipText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text keeps tip strings from being read as markup, so angle brackets show as written.
    lblTipText_->setTextFormat(Qt::PlainText);
    PlaceTwips(lblTipText_, 180, 720, 4335, 1515);

    chkLoadTipsAtStartup_->setParent(this);
    chkLoadTipsAtStartup_->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));
    chkLoadTipsAtStartup_->setToolTip(tr("Check to show tips at startup."));
    PlaceTwips(chkLoadTipsAtStartup_, 120, 2880, 1860, 340);

    auto* next = new QPushButton(tr("&Next Tip"), this);
    next->setObjectName(QStringLiteral("cmdNextTip"));
    next->setToolTip(tr("Show next tip."));
    // Next Tip never becomes default on focus, so Enter goes to OK even while Next Tip has focus.
    next->setAutoDefault(false);
    PlaceTwips(next, 1980, 2880, 1500, 340);
    connect(next, &QPushButton::clicked, this, &frmTips::NextTip);

    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setToolTip(tr("Ok"));
    ok->setDefault(true);
    PlaceTwips(ok, 3600, 2880, 1560, 340);
    connect(ok, &QPushButton::clicked, this, &frmTips::OnOK);
}

void frmTips::SetTipText(const QString& text) {
    lblTipText_->setText(text);
}

QString frmTips::TipText() const {
    return lblTipText_->text();
}

void frmTips::SetLoadTipsAtStartup(bool show) {
    chkLoadTipsAtStartup_->setChecked(show);
}

int frmTips::LoadTipsAtStartup() const {
    // The check state goes out as 1 or 0 rather than as a bool.
    return chkLoadTipsAtStartup_->isChecked() ? 1 : 0;
}

void frmTips::OnOK() {
    emit OKClick(LoadTipsAtStartup());
    Unload();
}

// Escape works as OK, which is also the window's cancel button.
void frmTips::reject() {
    // The dialog therefore ends as Accepted, never Rejected.
    OnOK();
}

void frmTips::Unload() {
    // Once the flag is set, later calls return at once, so the OKClick here and done run only the
    // first time; nothing here clears the flag.
    if (unloaded_) {
        return;
    }
    unloaded_ = true;
    emit OKClick(LoadTipsAtStartup());
    done(QDialog::Accepted);
}

void frmTips::closeEvent(QCloseEvent* event) {
    Unload();
    event->accept();
}

} // namespace fretlore
