/*
 * Lets a later start of the program pass lines to the running copy over a non-blocking Unix stream
 * socket. HandOverListener binds the socket and watches it with a QSocketNotifier. Accept takes
 * each pending caller into callers_, keyed by descriptor and given its own notifier. Read collects
 * that caller's newline-ended lines until lastLine_ arrives, then hangs up and emits them.
 * SendHandOver is the sending side: it connects and writes the message, both within one deadline.
 */
#include "app/HandOverSocket.h"

#include <QFile>
#include <QSocketNotifier>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace fretlore {

namespace {

// The socket's address, or nothing when the path is too long for one (a deep runtime folder).
bool AddressOf(const QString& path, sockaddr_un& address) {
    const QByteArray bytes = QFile::encodeName(path);
    // sun_path must also hold a terminating NUL, so the path has to be strictly shorter; with
    // Linux's 108-byte sun_path, 107 bytes fit and 108 do not.
    if (bytes.isEmpty() || static_cast<std::size_t>(bytes.size()) >= sizeof(address.sun_path)) {
        return false;
    }
    // Zeroing first leaves a NUL after the copied path.
    address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

// A socket for the address of `path`, or -1.
int StreamSocketFor(const QString& path, sockaddr_un& address) {
    if (!AddressOf(path, address)) {
        return -1;
    }
    // Non-blocking sockets make connect, send and read report EAGAIN instead of waiting, which
    // every loop below depends on.
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

using Clock = std::chrono::steady_clock;

int MillisecondsLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // Clamped at 0 because poll treats a negative timeout as waiting forever.
    return left > 0 ? static_cast<int>(left) : 0;
}

// A listener whose queue of callers is full answers "try again": it is alive, so it is tried
// again until the deadline.
bool ConnectBefore(int socket, const sockaddr_un& address, Clock::time_point deadline) {
    for (;;) {
        if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
            return true;
        }
        if (errno == EINTR) {
            continue;
        }
        // Any other error, such as no listener at the path, fails at once.
        if (errno != EAGAIN || MillisecondsLeft(deadline) == 0) {
            return false;
        }
        // Retries every 5 ms, so a 1000 ms timeout allows about 200 attempts.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool SendBefore(int socket, const QByteArray& message, Clock::time_point deadline) {
    qsizetype sent = 0;
    // A partial send moves the offset on: if 6 of 10 bytes go out, the next call sends the last 4
    // from offset 6.
    while (sent < message.size()) {
        // MSG_NOSIGNAL turns a vanished listener into an EPIPE error instead of a SIGPIPE that
        // would end this process.
        const ssize_t written =
            ::send(socket, message.constData() + sent,
                   static_cast<std::size_t>(message.size() - sent), MSG_NOSIGNAL);
        if (written > 0) {
            sent += written;
            continue;
        }
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0 && errno != EAGAIN) {
            return false;
        }
        // A zero return or EAGAIN waits for the socket to become writable, at most until the
        // deadline.
        pollfd ready{socket, POLLOUT, 0};
        if (::poll(&ready, 1, MillisecondsLeft(deadline)) <= 0) {
            return false;
        }
    }
    return true;
}

} // namespace

HandOverListener::HandOverListener(QByteArray lastLine, QObject* parent)
    : QObject(parent), lastLine_(std::move(lastLine)) {}

HandOverListener::~HandOverListener() {
    Close();
}

bool HandOverListener::Listen(const QString& path) {
    // A second Listen first drops the previous socket and all its callers.
    Close();
    sockaddr_un address{};
    const int socket = StreamSocketFor(path, address);
    if (socket < 0) {
        return false;
    }
    ::unlink(address.sun_path);
    // Callers are refused until listen(), so the socket is made the user's own before that.
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(socket, SOMAXCONN) != 0) {
        ::close(socket);
        return false;
    }
    // Members are set only after bind, chmod and listen have all succeeded.
    listening_ = socket;
    path_ = path;
    acceptor_ = new QSocketNotifier(socket, QSocketNotifier::Read, this);
    connect(acceptor_, &QSocketNotifier::activated, this, &HandOverListener::Accept);
    return true;
}

void HandOverListener::Close() {
    // HangUp erases each entry, so the loop ends; callers are dropped even when no socket is
    // listening.
    while (!callers_.empty()) {
        HangUp(callers_.begin()->first);
    }
    if (listening_ < 0) {
        return;
    }
    delete acceptor_;
    acceptor_ = nullptr;
    ::close(std::exchange(listening_, -1));
    ::unlink(QFile::encodeName(path_).constData());
}

void HandOverListener::Accept() {
    for (;;) {
        // Drains every pending connection until accept4 reports EAGAIN or another error.
        const int socket = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (socket < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        Caller& caller = callers_[socket];
        caller.notifier = new QSocketNotifier(socket, QSocketNotifier::Read, this);
        // The lambda captures only the descriptor, and Read looks it up again, so a signal
        // arriving after the hang-up is ignored.
        connect(caller.notifier, &QSocketNotifier::activated, this,
                [this, socket] { Read(socket); });
    }
}

void HandOverListener::Read(int socket) {
    const auto found = callers_.find(socket);
    if (found == callers_.end()) {
        return;
    }
    Caller& caller = found->second;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(socket, buffer, sizeof(buffer));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0 && errno == EAGAIN) {
            return;
        }
        // End of stream or a read error hangs up and discards lines without a last line.
        if (got <= 0) {
            HangUp(socket);
            return;
        }
        caller.unread.append(buffer, got);
        // Only complete lines are taken: from "a\nb", "a" is handled and "b" waits for more bytes.
        for (qsizetype end = caller.unread.indexOf('\n'); end >= 0;
             end = caller.unread.indexOf('\n')) {
            const QByteArray line = caller.unread.left(end).trimmed();
            caller.unread.remove(0, end + 1);
            if (line == lastLine_) {
                // The lines are moved out before HangUp destroys the Caller, and the method
                // returns at once because `caller` then dangles; bytes after the last line are
                // dropped.
                const QList<QByteArray> lines = std::move(caller.lines);
                HangUp(socket);
                emit MessageReceived(lines);
                return;
            }
            caller.lines << line;
        }
    }
}

void HandOverListener::HangUp(int socket) {
    const auto found = callers_.find(socket);
    if (found == callers_.end()) {
        return;
    }
    // The notifier may be the one whose signal is being answered right now.
    found->second.notifier->setEnabled(false);
    // Deferred deletion, because this notifier may still be inside its activated signal.
    found->second.notifier->deleteLater();
    callers_.erase(found);
    ::close(socket);
}

bool SendHandOver(const QString& path, const QByteArray& message, int timeoutMs) {
    sockaddr_un address{};
    const int socket = StreamSocketFor(path, address);
    if (socket < 0) {
        return false;
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // One deadline bounds connect and send together, and the send is tried only after a successful
    // connect.
    const bool sent =
        ConnectBefore(socket, address, deadline) && SendBefore(socket, message, deadline);
    ::close(socket);
    return sent;
}

} // namespace fretlore
