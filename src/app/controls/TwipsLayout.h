#pragma once

// The main window's files still reach the twips layout, the fonts, the pad button and the
// colours through this one header; new code includes what it uses directly.
#include "app/controls/PadButton.h"
#include "app/controls/WidgetColours.h"
#include "common/qt/TwipsLayout.h"
