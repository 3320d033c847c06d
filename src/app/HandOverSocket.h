#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <map>

class QSocketNotifier;

namespace fretlore {

// The local socket through which a later start of the program talks to the running copy. It is
// a plain Unix socket watched by the toolkit's socket notifier, so the start never loads the
// toolkit's network module and the libraries that come with it.
class HandOverListener final : public QObject {
    Q_OBJECT
public:
    // Every caller ends its message with the line `lastLine` (given without its line end).
    explicit HandOverListener(QByteArray lastLine, QObject* parent = nullptr);
    ~HandOverListener() override;
    HandOverListener(const HandOverListener&) = delete;
    HandOverListener& operator=(const HandOverListener&) = delete;

    // Listens at `path`, replacing a socket file left there by a copy that crashed; only this
    // user may connect. False when the socket cannot be made there.
    bool Listen(const QString& path);
    void Close();

signals:
    // A caller's lines, trimmed, up to its last line, which has just come; the caller is then
    // hung up. A caller that hangs up first hands over nothing.
    void MessageReceived(const QList<QByteArray>& lines);

private:
    struct Caller {
        QSocketNotifier* notifier = nullptr;
        QByteArray unread;
        QList<QByteArray> lines;
    };
    void Accept();
    void Read(int socket);
    void HangUp(int socket);

    QByteArray lastLine_;
    QString path_;
    int listening_ = -1;
    QSocketNotifier* acceptor_ = nullptr;
    std::map<int, Caller> callers_;
};

// Hands `message` to the listener at `path`; false when nobody listens there or the message
// cannot go out within `timeoutMs`.
bool SendHandOver(const QString& path, const QByteArray& message, int timeoutMs);

} // namespace fretlore
