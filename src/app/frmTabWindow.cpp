/*
 * Builds the borderless tool window beside the main window from stacked children: a coloured
 * backing rectangle, a green tip label, a chart item list, a read-only tablature box and a small
 * toggle button. ShowForMode picks which of them show for the main window's mode, and the button
 * flips the backing between white and black as it emits ButtonClick. Tablature text is kept as
 * given and converted only for display, and closing always reports OnUnload first.
 */
#include "app/frmTabWindow.h"

#include "app/controls/PathIcon.h"
#include "app/controls/WidgetColours.h"
#include "common/qt/TwipsLayout.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QListView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

namespace fretlore {

frmTabWindow::frmTabWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), shpShape_(new QWidget(this)),
      lblTip_(new QLabel(this)), lstChartItems_(new QListView(this)),
      txtTab_(new QPlainTextEdit(this)), cmdButton_(new QPushButton(this)) {
    setObjectName(QStringLiteral("frmTabWindow"));
    setWindowTitle(tr("Tab Window"));
    FixSizeTwips(this, kWidthTwips, kHeightTwips);

    shpShape_->setObjectName(QStringLiteral("shpShape"));
    // Auto-fill makes the widget paint its palette Window colour, which is how SetShapeFill's
    // colour becomes visible.
    shpShape_->setAutoFillBackground(true);
    PlaceTwips(shpShape_, 240, 240, 4030, 1720);
    SetShapeFill(Qt::white);

    lblTip_->setObjectName(QStringLiteral("lblTip"));
    lblTip_->setFont(CaptionFont(8.25, true));
    SetTextColour(lblTip_, QColor(0, 255, 0));
    lblTip_->setWordWrap(true);
    lblTip_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(lblTip_, 240, 285, 4005, 1695);
    // The tip, the tablature box and the button all start hidden until ShowForMode chooses which
    // to show.
    lblTip_->hide();

    lstChartItems_->setObjectName(QStringLiteral("lstChartItems"));
    lstChartItems_->setFont(CaptionFont());
    PlaceTwips(lstChartItems_, 240, 240, 4020, 1785);

    txtTab_->setObjectName(QStringLiteral("txtTab"));
    txtTab_->setReadOnly(true);
    txtTab_->setFrameStyle(0);
    txtTab_->setFont(TablatureFont());
    txtTab_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // With no wrapping and no scroll bars, lines wider than the box are cut off at its edge.
    txtTab_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtTab_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The tablature is black on the white sheet behind it, in any desktop theme.
    QPalette paper = txtTab_->palette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        paper.setColor(group, QPalette::Base, Qt::white);
        paper.setColor(group, QPalette::Text, Qt::black);
    }
    txtTab_->setPalette(paper);
    PlaceTwips(txtTab_, 240, 420, 4020, 1545);
    txtTab_->hide();

    cmdButton_->setObjectName(QStringLiteral("cmdButton"));
    cmdButton_->setToolTip(tr("Show the scale's usage tip or its tablature"));
    cmdButton_->setAccessibleName(tr("Scale tip or tablature"));
    cmdButton_->setIcon(ScaleTipIcon());
    IconSizeTwips(cmdButton_, 180, 180);
    cmdButton_->setFocusPolicy(Qt::NoFocus);
    SetButtonFace(cmdButton_, QColor(224, 224, 224));
    PlaceTwips(cmdButton_, 3970, 1975, 300, 215);
    cmdButton_->hide();
    connect(cmdButton_, &QPushButton::clicked, this, [this] {
        emit ButtonClick();
        // ButtonClick goes out before the fill flips, so a listener reading ShapeFill still sees
        // the old colour; white becomes black and any other colour becomes white.
        SetShapeFill(shapeFill_ == QColor(Qt::white) ? QColor(Qt::black) : QColor(Qt::white));
    });

    // The list, the text and the button lie over the tip, and the tip over the white or black
    // rectangle it is read on.
    shpShape_->lower();
    lblTip_->raise();
    lstChartItems_->raise();
    txtTab_->raise();
    cmdButton_->raise();
}

void frmTabWindow::ShowForMode(WindowMode mode, bool tipShown) {
    // A mode with no case here leaves every part as it was.
    switch (mode) {
    case WindowMode::ChordDictionary:
    case WindowMode::ChordGenerator:
        lstChartItems_->hide();
        SetShapeFill(Qt::white);
        txtTab_->show();
        lblTip_->hide();
        cmdButton_->hide();
        break;
    case WindowMode::ScaleDictionary:
        lstChartItems_->hide();
        // Black backing goes with the green tip and white with the tablature, so with tipShown
        // only the tip shows, otherwise only the tablature.
        SetShapeFill(tipShown ? Qt::black : Qt::white);
        txtTab_->setVisible(!tipShown);
        lblTip_->setVisible(tipShown);
        cmdButton_->show();
        break;
    case WindowMode::ChartPlay:
        lstChartItems_->show();
        SetShapeFill(Qt::black);
        txtTab_->hide();
        lblTip_->setText(tr("This is the instructions on how to play charts..."));
        lblTip_->show();
        cmdButton_->hide();
        break;
    // The backing keeps whatever colour the previous mode gave it.
    case WindowMode::ChartManager:
        lstChartItems_->show();
        txtTab_->hide();
        lblTip_->hide();
        cmdButton_->hide();
        break;
    }
}

QString frmTabWindow::TabText() const {
    return tabText_;
}

// Tablature lines end in CR LF; the text box wants bare line feeds.
void frmTabWindow::SetTabText(const QString& text) {
    // The original with its CR LF endings is stored, so TabText returns exactly what was set; only
    // the shown copy changes, so A, CR LF, B shows as two lines.
    tabText_ = text;
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtTab_->setPlainText(shown);
}

void frmTabWindow::SetShapeFill(const QColor& fill) {
    // The button's toggle compares against this stored colour, so a fill set on the palette
    // directly would not be seen by it.
    shapeFill_ = fill;
    QPalette palette = shpShape_->palette();
    palette.setColor(QPalette::Window, fill);
    shpShape_->setPalette(palette);
}

void frmTabWindow::closeEvent(QCloseEvent* event) {
    emit OnUnload();
    event->accept();
}

void frmTabWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The gradient runs from the top-left corner to the bottom-right; the outline rectangle is
    // pulled in one pixel on the right and bottom so it lands inside the widget.
    QLinearGradient frame(0, 0, width(), height());
    frame.setColorAt(0.0, QColor(96, 96, 104));
    frame.setColorAt(1.0, QColor(40, 40, 48));
    painter.fillRect(rect(), frame);
    painter.setPen(QColor(20, 20, 24));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace fretlore
