#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <QStringList>
#include <future>
#include <memory>

class QLockFile;
class QWidget;

namespace fretlore {

class HandOverListener;

// Counts starts up to 2: the first start returns 1 (and writes the default charts), every later
// start 2.
int FirstStartCheck();

// The program's icon, for the windows and the desktop's task list.
QIcon ProgramIcon();

// The version as shown on the splash and the about box: major.minor.revision.
QString VersionText();

// Lets the system move a borderless window with the mouse until the button is released.
void StartSystemDrag(QWidget* window);

class EarlyLock;

// One running copy per user: the first start holds a lock file and listens on a local socket
// beside it; a later start finds the lock held, asks the first to come to the front, and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // The user's runtime folder, or the temporary folder where there is none.
    static QString DefaultFolder();

    explicit SingleInstance(const QString& folder = DefaultFolder());
    // Goes on from the lock that `early` has been taking; Claim() waits for it.
    explicit SingleInstance(EarlyLock& early);
    ~SingleInstance() override;

    // False only when another copy is running and alive; this start then hands over to it.
    // True when this is the only running copy, which then listens for later starts, and also
    // when the lock cannot be made or read (a full runtime folder, a folder or junk in the
    // lock's place): the program starts anyway and LockProblem() says why.
    bool Claim();
    const QString& LockProblem() const { return lockProblem_; }
    // Asks the running copy to open the chart files (absolute paths) and come to the front;
    // false when it could not be reached.
    bool WakeFirst(const QStringList& chartFiles = {}) const;

signals:
    // A later start handed over chart files to open; ComeForward follows.
    void OpenChartFiles(const QStringList& chartFiles);
    void ComeForward();

private:
    QString lockPath_;
    QString socketPath_;
    std::unique_ptr<QLockFile> lock_;
    std::future<bool> lockedEarly_;
    HandOverListener* listener_ = nullptr;
    QString lockProblem_;
};

// The single-copy lock, taken on a thread of its own from before the toolkit starts: writing the
// lock file through to the disk then overlaps the toolkit's start instead of following it. A
// SingleInstance made from it afterwards answers whether this copy runs alone.
class EarlyLock {
public:
    explicit EarlyLock(const QString& folder);
    ~EarlyLock();
    EarlyLock(const EarlyLock&) = delete;
    EarlyLock& operator=(const EarlyLock&) = delete;

private:
    friend class SingleInstance;
    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    std::future<bool> locked_; // declared after the lock, so it is waited for first
};

// The message a start with the word "fromebook" shows when another copy is running.
QString AlreadyRunningMessage();

// The chart files named on the command line ("fretlore song.cht", or file: addresses as a
// desktop passes them), as absolute paths: everything after the program but options, up to a
// "--" after which every word is a file, and the lone word "fromebook".
QStringList ChartFileArguments(const QStringList& arguments);

// A later start with another copy running: the word "fromebook" (the whole command line after
// the program) first shows the already-running message; then the running copy is handed the
// chart files of the command line and asked to come to the front.
void HandOverToRunningCopy(const SingleInstance& instance, const QStringList& arguments);

} // namespace fretlore
