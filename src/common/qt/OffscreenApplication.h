#pragma once

#include <QGuiApplication>
#include <memory>

namespace fretlore {

// Drawing text and writing PDF pages need a Gui application; the command line runs without a
// screen, so one is made on the offscreen platform for the length of the call. Nothing is made
// when an application exists already. Qt's notes about the desktop session are kept off
// standard error; critical messages still come through.
std::unique_ptr<QGuiApplication> MakeOffscreenApplication();

} // namespace fretlore
