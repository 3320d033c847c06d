#pragma once

#include <QString>
#include <QTextBrowser>

namespace fretlore {

// The help window's page view. Pages and their pictures are read only when they are regular
// files of sensible size, so a help page replaced by a pipe or a device shows nothing instead
// of holding the window for good.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override;
};

// The bytes of a help page or picture; empty when it is missing or no regular file.
QByteArray ReadHelpFile(const QString& path);

} // namespace fretlore
