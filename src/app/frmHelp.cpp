/*
 * Finds the help book folder and shows the book in a window: a search box and topic list on the
 * left, a page browser on the right. At construction, LoadPages reads index.html and the local
 * pages it links to, keeping each page's file, title and plain text. FillResults rebuilds the
 * topic list from Search whenever the search text changes. Choosing a topic looks its page up by
 * title and shows that file. ShowContents and ShowSearch bring the window forward, and CurrentPage
 * names the file on show.
 */
#include "app/frmHelp.h"

#include "app/HelpBrowser.h"
#include "common/qt/TwipsLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace fretlore {

namespace {

// A folder counts as a book only if it holds index.html.
bool HoldsBook(const QString& folder) {
    return !folder.isEmpty() && QFile::exists(QDir(folder).filePath(QStringLiteral("index.html")));
}

QString ReadPage(const QString& path) {
    return QString::fromUtf8(ReadHelpFile(path));
}

} // namespace

QString HelpBookFolder() {
    const QByteArray configured = qgetenv("FRETLORE_HELP_DIR");
    // isNull rather than isEmpty: a variable that is set but empty still wins, gives an empty
    // folder and so no book, and the installed copy is then not tried.
    if (!configured.isNull()) {
        const QString folder = QString::fromLocal8Bit(configured);
        return HoldsBook(folder) ? folder : QString();
    }
    // Found from where the program runs, so an installed copy moved to another prefix (or
    // unpacked anywhere) still finds its book; a build tree lays the book out the same way.
    const QString folder =
        QDir::cleanPath(QDir(QCoreApplication::applicationDirPath())
                            .filePath(QStringLiteral("../share/fretlore-pro/help")));
    return HoldsBook(folder) ? folder : QString();
}

frmHelp::frmHelp(const QString& bookFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(bookFolder), txtSearch_(new QLineEdit),
      lstTopics_(new QListWidget), txtPage_(new HelpBrowser) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr("Fretlore Pro Help"));
    ResizeTwips(this, 11400, 7800);
    txtSearch_->setObjectName(QStringLiteral("txtSearch"));
    txtSearch_->setPlaceholderText(tr("Search for..."));
    txtSearch_->setClearButtonEnabled(true);
    lstTopics_->setObjectName(QStringLiteral("lstTopics"));
    txtPage_->setObjectName(QStringLiteral("txtPage"));
    txtPage_->setSearchPaths({folder_});
    txtPage_->setOpenExternalLinks(true);

    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(tr("&Search:")));
    side->addWidget(txtSearch_);
    side->addWidget(lstTopics_, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(side, 1);
    layout->addWidget(txtPage_, 3);
    // Item 0 is the label added first; as its buddy, the search box takes the focus on the label's
    // Alt+S.
    qobject_cast<QLabel*>(side->itemAt(0)->widget())->setBuddy(txtSearch_);

    // Pages are loaded before the first fill, and an empty search matches every page, so the list
    // starts with every title.
    LoadPages();
    FillResults(QString());
    connect(txtSearch_, &QLineEdit::textChanged, this, &frmHelp::FillResults);
    connect(lstTopics_, &QListWidget::currentRowChanged, this, [this](int row) {
        // A cleared list gives row -1 and an empty title; since a page's title falls back to its
        // file name, no page matches and the shown page stays. With duplicate titles, the first
        // page wins.
        const QString title = row >= 0 ? lstTopics_->item(row)->text() : QString();
        for (const Page& page : pages_) {
            if (page.title == title) {
                txtPage_->setSource(QUrl::fromLocalFile(QDir(folder_).filePath(page.file)));
                return;
            }
        }
    });
}

// Pages are searched in the order the contents page lists them.
void frmHelp::LoadPages() {
    const QString contents = ReadPage(QDir(folder_).filePath(QStringLiteral("index.html")));
    QStringList files = {QStringLiteral("index.html")};
    // Captures link targets ending in .html. A link with a fragment, such as "a.html#x", does not
    // match, because the class stops at '#'.
    static const QRegularExpression link(QStringLiteral("href=\"([^\"#]+\\.html)\""));
    for (auto it = link.globalMatch(contents); it.hasNext();) {
        const QString file = it.next().captured(1);
        // Only pages beside index.html are kept, each once, after index.html itself.
        if (!files.contains(file) && !file.contains(QLatin1Char('/'))) {
            files << file;
        }
    }
    for (const QString& file : files) {
        const QString html = ReadPage(QDir(folder_).filePath(file));
        // An unreadable or empty page is left out of the search.
        if (html.isEmpty()) {
            continue;
        }
        QTextDocument document;
        document.setHtml(html);
        QString title = document.metaInformation(QTextDocument::DocumentTitle);
        // A page without a title is listed under its file name.
        pages_.push_back({file, title.isEmpty() ? file : title, document.toPlainText()});
    }
}

QStringList frmHelp::Search(const QString& words) const {
    // "  chord   minor " splits into "chord" and "minor". Each word must appear, ignoring case, in
    // the page's text or title.
    const QStringList wanted = words.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList titles;
    for (const Page& page : pages_) {
        const bool all = std::all_of(wanted.begin(), wanted.end(), [&](const QString& word) {
            return page.text.contains(word, Qt::CaseInsensitive) ||
                   page.title.contains(word, Qt::CaseInsensitive);
        });
        if (all) {
            titles << page.title;
        }
    }
    return titles;
}

void frmHelp::FillResults(const QString& words) {
    // The blocker keeps the rebuild from emitting currentRowChanged, so the shown page stays while
    // the user types.
    const QSignalBlocker quiet(lstTopics_);
    lstTopics_->clear();
    lstTopics_->addItems(Search(words));
}

void frmHelp::ShowContents() {
    txtPage_->setSource(QUrl::fromLocalFile(QDir(folder_).filePath(QStringLiteral("index.html"))));
    show();
    raise();
    activateWindow();
}

void frmHelp::ShowSearch() {
    // The contents page is loaded only when nothing is shown yet; otherwise the page the user was
    // reading stays.
    if (txtPage_->source().isEmpty()) {
        txtPage_->setSource(
            QUrl::fromLocalFile(QDir(folder_).filePath(QStringLiteral("index.html"))));
    }
    show();
    raise();
    activateWindow();
    txtSearch_->setFocus();
    txtSearch_->selectAll();
}

QString frmHelp::CurrentPage() const {
    // Only the file name is returned, for example "index.html", without its folder.
    return QFileInfo(txtPage_->source().toLocalFile()).fileName();
}

} // namespace fretlore
