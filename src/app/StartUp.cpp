/*
 * Handles program start: a start counter kept in the settings, the icon, the version text, window
 * dragging, and one running copy per user. EarlyLock begins taking the lock file on a worker
 * thread. A SingleInstance built from it takes over both the lock and the pending result. Claim()
 * then waits for that result; when the lock is held, it listens on a socket in the same folder. A
 * later start whose Claim() returns false calls HandOverToRunningCopy, and WakeFirst sends the
 * running copy a short line-based message through that socket.
 */
#include "app/StartUp.h"

#include "Version.h"
#include "app/HandOverSocket.h"
#include "common/Prompter.h"
#include "common/SettingsRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLockFile>
#include <QPixmap>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <system_error>
#include <utility>

namespace fretlore {

namespace {
// Passed to SendHandOver as its timeout in milliseconds when a later start tries to reach the
// running copy.
constexpr int kWakeTimeoutMs = 1000;
// A later start speaks in lines: "open " and a percent-encoded path for each chart file, then
// "come-forward", which ends its message.
const QByteArray kComeForward = QByteArrayLiteral("come-forward");
const QByteArray kOpen = QByteArrayLiteral("open ");
// Compared with the whole command line after the program name, joined by single spaces, not with
// any one word.
const QString kFromEbook = QStringLiteral("fromebook");

// Used by both SingleInstance and EarlyLock, so both name the same lock file in the same folder.
QString LockPathIn(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("fretlore-pro.lock"));
}
} // namespace

// Stops counting at 2. A stored 0 becomes 1 and returns 1, a stored 1 becomes 2 and returns 2, and
// 2 or more is left as it is.
int FirstStartCheck() {
    const int starts = settings::Int(settings::kFirst);
    if (starts < 2) {
        settings::WriteInt(settings::kFirst, starts + 1);
    }
    return settings::Int(settings::kFirst);
}

QIcon ProgramIcon() {
    // Read as the PNG it is: an icon left to find out its file's format loads every image
    // plug-in on the way to the first window.
    QImageReader reader(QStringLiteral(":/fretlore/fretlore-pro.png"), "png");
    reader.setAutoDetectImageFormat(false);
    // A failed read gives a null image, so the icon is then null rather than an error.
    return QIcon(QPixmap::fromImage(reader.read()));
}

QString VersionText() {
    return QString::fromLatin1(kVersion);
}

// Moves the top-level window that holds `window`; one without a native handle yet is not moved.
void StartSystemDrag(QWidget* window) {
    if (window == nullptr) {
        return;
    }
    if (QWindow* handle = window->window()->windowHandle()) {
        handle->startSystemMove();
    }
}

QString AlreadyRunningMessage() {
    return QCoreApplication::translate("StartUp",
                                       "Fretlore Pro is already running!\r\n\r\n(Check behind "
                                       "the ebook or in your tray...)");
}

QStringList ChartFileArguments(const QStringList& arguments) {
    QStringList files;
    // Drops the program name. For example, "fretlore -v song.cht -- -odd.cht" gives the absolute
    // paths of song.cht and -odd.cht.
    const QStringList words = arguments.mid(1);
    // Only "fromebook" alone is skipped; in "fromebook song.cht" both words are taken as files.
    if (words.join(QLatin1Char(' ')) == kFromEbook) {
        return files;
    }
    bool optionsEnded = false;
    for (const QString& word : words) {
        if (!optionsEnded && word == QStringLiteral("--")) {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && word.startsWith(QLatin1Char('-'))) {
            continue;
        }
        const QString path =
            word.startsWith(QStringLiteral("file:")) ? QUrl(word).toLocalFile() : word;
        if (!path.isEmpty()) {
            files << QFileInfo(path).absoluteFilePath();
        }
    }
    return files;
}

void HandOverToRunningCopy(const SingleInstance& instance, const QStringList& arguments) {
    // The warning is shown before the hand-over, so the running copy is asked to come forward only
    // after it.
    if (arguments.mid(1).join(QLatin1Char(' ')) == kFromEbook) {
        ActivePrompter().Message(AlreadyRunningMessage().toStdString(), kMessageTitle,
                                 MessageIcon::Warning, MessageButtons::Ok);
    }
    instance.WakeFirst(ChartFileArguments(arguments));
}

QString SingleInstance::DefaultFolder() {
    // Qt returns an empty string when the platform has no runtime folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    return folder;
}

// Only names the lock and the socket; nothing is locked or opened until Claim().
SingleInstance::SingleInstance(const QString& folder)
    : lockPath_(LockPathIn(folder)),
      socketPath_(QDir(folder).filePath(QStringLiteral("fretlore-pro.socket"))),
      lock_(std::make_unique<QLockFile>(lockPath_)) {}

SingleInstance::SingleInstance(EarlyLock& early) : SingleInstance(early.folder_) {
    // The lambda running in EarlyLock holds the raw QLockFile pointer, and moving the unique_ptr
    // keeps that object in place. lock_ is declared before lockedEarly_, so the future is
    // destroyed first and waits for the worker before the lock file object goes.
    lock_ = std::move(early.lock_);
    lockedEarly_ = std::move(early.locked_);
}

EarlyLock::EarlyLock(const QString& folder)
    : folder_(folder), lock_(std::make_unique<QLockFile>(LockPathIn(folder))) {
    QLockFile* lock = lock_.get();
    try {
        // tryLock(0) does not wait for another holder. If std::async cannot start a thread,
        // locked_ stays invalid and Claim() falls back to calling tryLock itself.
        locked_ = std::async(std::launch::async, [lock] { return lock->tryLock(0); });
    } catch (const std::system_error&) {
        // No thread to spare: Claim() takes the lock itself.
    }
}

EarlyLock::~EarlyLock() = default;

SingleInstance::~SingleInstance() = default;

bool SingleInstance::Claim() {
    // A lock left by a copy that crashed is found stale (its process is gone) and taken over.
    const bool locked = lockedEarly_.valid() ? lockedEarly_.get() : lock_->tryLock(0);
    if (!locked) {
        qint64 pid = 0;
        QString host;
        QString application;
        // Another copy counts as running only when the lock failed and its holder's information
        // can be read. Any other failure records lockProblem_ and lets this copy start. "read"
        // names the case where the lock was held but its information was unreadable; "made" names
        // any other error.
        if (lock_->error() == QLockFile::LockFailedError &&
            lock_->getLockInfo(&pid, &host, &application)) {
            return false;
        }
        lockProblem_ =
            tr("Fretlore Pro could not check for another running copy: the lock %1 "
               "could not be %2. It starts anyway.")
                .arg(lockPath_,
                     lock_->error() == QLockFile::LockFailedError ? tr("read") : tr("made"));
        return true;
    }
    // Only the holder of the lock may replace a socket file left behind by a crash.
    listener_ = new HandOverListener(kComeForward, this);
    connect(listener_, &HandOverListener::MessageReceived, this,
            [this](const QList<QByteArray>& lines) {
                QStringList chartFiles;
                for (const QByteArray& line : lines) {
                    if (line.startsWith(kOpen)) {
                        // The prefix is cut, the rest is percent-decoded, and the bytes are read
                        // as UTF-8. For example, "open %2Fa%20b.cht" gives "/a b.cht". Lines
                        // without the prefix are ignored.
                        chartFiles << QString::fromUtf8(
                            QByteArray::fromPercentEncoding(line.mid(kOpen.size())));
                    }
                }
                if (!chartFiles.isEmpty()) {
                    emit OpenChartFiles(chartFiles);
                }
                // Emitted for every message, even one with no files, and always after
                // OpenChartFiles.
                emit ComeForward();
            });
    // Called after the connection is made, so a message arriving at once still reaches the
    // handler.
    listener_->Listen(socketPath_);
    return true;
}

bool SingleInstance::WakeFirst(const QStringList& chartFiles) const {
    QByteArray message;
    for (const QString& file : chartFiles) {
        // Percent-encoding turns any newline in a path into %0A, so each file stays on its own
        // line.
        message += kOpen + file.toUtf8().toPercentEncoding() + '\n';
    }
    message += kComeForward + '\n';
    return SendHandOver(socketPath_, message, kWakeTimeoutMs);
}

} // namespace fretlore
