#pragma once

#include <QUrl>
#include <functional>

// The product web page, opened from the menu and the about box in the user's browser.
namespace fretlore {

QUrl ProductWebPage();

// Opens the product web page; failures are ignored.
void OpenProductWebPage();

// Replaces the desktop's opener, so tests can see the request without starting a browser; an
// empty function restores it.
void InstallUrlOpener(std::function<void(const QUrl&)> opener);

} // namespace fretlore
