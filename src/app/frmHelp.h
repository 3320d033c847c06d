#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace fretlore {

// The folder of the help book: $FRETLORE_HELP_DIR when set, else the book installed beside the
// program (<prefix>/bin/fretlore reads <prefix>/share/fretlore-pro/help). Empty when it holds
// no "index.html".
QString HelpBookFolder();

// The help book: a page on the right, and on the left a search box over all its pages with
// the pages that contain every word typed.
class frmHelp : public QWidget {
    Q_OBJECT
public:
    explicit frmHelp(const QString& bookFolder, QWidget* parent = nullptr);

    void ShowContents();
    void ShowSearch();
    // Titles of the pages that contain every word of `words`, in contents order.
    QStringList Search(const QString& words) const;
    QString CurrentPage() const;

private:
    struct Page {
        QString file;
        QString title;
        QString text;
    };
    void LoadPages();
    void FillResults(const QString& words);

    QString folder_;
    QList<Page> pages_;
    QLineEdit* txtSearch_;
    QListWidget* lstTopics_;
    QTextBrowser* txtPage_;
};

} // namespace fretlore
