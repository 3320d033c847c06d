/*
 * Builds a fixed-size about dialog on a white background. It holds a bold product-and-version
 * label, a label showing the product web address that opens the page when clicked, and an OK
 * button that accepts the dialog. ProductText returns the product label's text.
 */
#include "app/frmAbout.h"

#include "app/StartUp.h"
#include "app/WebPage.h"
#include "app/controls/ctlButton.h"
#include "common/qt/TwipsLayout.h"

#include <QLabel>
#include <QMouseEvent>

namespace fretlore {

namespace {

// A label that opens the product web page when clicked; the pointer becomes a hand over it.
class WebLinkLabel : public QLabel {
public:
    explicit WebLinkLabel(QWidget* parent) : QLabel(parent) {
        setCursor(Qt::PointingHandCursor);
        setStyleSheet(QStringLiteral("color: #0000ff; text-decoration: underline;"));
        setText(ProductWebPage().toString());
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Only a left-button release inside the label counts, so pressing and dragging off it
        // opens nothing.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            OpenProductWebPage();
        }
    }
};

} // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      lblProduct_(new QLabel(this)) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About Fretlore"));
    setFont(CaptionFont());
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    setAutoFillBackground(true);
    // PlaceTwips gives the dialog its size, which setFixedSize then locks.
    PlaceTwips(this, 0, 0, 5100, 2300);
    setFixedSize(size());

    lblProduct_->setObjectName(QStringLiteral("lblProduct"));
    lblProduct_->setFont(CaptionFont(9.75, true));
    // The version text fills %1 after translation, so translators keep the placeholder.
    lblProduct_->setText(tr("Fretlore Pro Version %1\nChords, scales and charts for the "
                            "guitar.")
                             .arg(VersionText()));
    PlaceTwips(lblProduct_, 360, 300, 4400, 700);

    auto* link = new WebLinkLabel(this);
    link->setObjectName(QStringLiteral("lblWebsite"));
    PlaceTwips(link, 360, 1100, 4400, 300);

    auto* ok = new ctlButton(this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->SetCaption(tr("OK"));
    PlaceTwips(ok, 3600, 1650, 1230, 390);
    // ctlButton reports with its own Click signal.
    connect(ok, &ctlButton::Click, this, &QDialog::accept);
}

QString frmAbout::ProductText() const {
    return lblProduct_->text();
}

} // namespace fretlore
