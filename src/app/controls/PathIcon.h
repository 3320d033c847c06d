#pragma once

#include "common/qt/PathIcon.h"

#include <QIcon>

namespace fretlore {

// The side buttons' and the tablature window's pictures, in dark ink for a light face.
QIcon AddToChartIcon();
QIcon MapNotesIcon();
QIcon FretNumbersIcon();
QIcon StringNumbersIcon();
QIcon ScaleTipIcon();

} // namespace fretlore
