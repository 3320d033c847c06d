/*
 * Reads local help pages and pictures through ReadHelpFile, and leaves other URLs to
 * QTextBrowser's own loader.
 */
#include "app/HelpBrowser.h"

#include "common/FileReader.h"

#include <QUrl>

namespace fretlore {

QByteArray ReadHelpFile(const QString& path) {
    std::string bytes;
    // Any truthy result from ReadRegularFile gives an empty array.
    if (ReadRegularFile(path.toStdString(), kPageCap, bytes)) {
        return {};
    }
    return QByteArray::fromStdString(bytes);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    if (!name.isLocalFile()) {
        return QTextBrowser::loadResource(type, name);
    }
    const QByteArray bytes = ReadHelpFile(name.toLocalFile());
    // An empty read returns a null QVariant, so nothing is shown; HTML and stylesheets become
    // UTF-8 text, and other resources stay as raw bytes.
    if (bytes.isEmpty()) {
        return {};
    }
    if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource) {
        return QString::fromUtf8(bytes);
    }
    return bytes;
}

} // namespace fretlore
