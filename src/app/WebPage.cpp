/*
 * Opens the product web page in the desktop's browser, unless a function set through
 * InstallUrlOpener receives the address instead.
 */
#include "app/WebPage.h"

#include "Version.h"

#include <QDesktopServices>

namespace fretlore {

namespace {
std::function<void(const QUrl&)>& Opener() {
    // A function-local static, so it exists on first use whatever order statics are set up in.
    static std::function<void(const QUrl&)> opener;
    return opener;
}
} // namespace

QUrl ProductWebPage() {
    return QUrl(QString::fromLatin1(kProductWebAddress));
}

void OpenProductWebPage() {
    if (Opener()) {
        Opener()(ProductWebPage());
        return;
    }
    QDesktopServices::openUrl(ProductWebPage());
}

void InstallUrlOpener(std::function<void(const QUrl&)> opener) {
    Opener() = std::move(opener);
}

} // namespace fretlore
