/*
 * Gives the main window its object name, the product title and a fixed size of 4470 by 6765 twips
 * turned into pixels.
 */
#include "app/FrmMain.h"

#include "Version.h"
#include "common/Twips.h"

namespace fretlore {

FrmMain::FrmMain(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromUtf8(kProductName));
    setFixedSize(TwipsToPixelsRounded(4470), TwipsToPixelsRounded(6765));
}

} // namespace fretlore
