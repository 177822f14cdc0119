#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>

#include "result.h"
#include "services.h"

class QLocalServer;
class QLocalSocket;

namespace eh {

// Where the running instance of applicationName takes files from later
// starts: beside its lock, in the same folder only the user can write to.
// Refused when the folder's name is too long for a local socket.
Result<QString> handOverSocketPath(const QString &applicationName);

// The running instance's end: a local socket that takes one file path per
// connection and answers whether it was taken.
//
// Anything on the machine that runs as the user can connect, so a
// connection is held only until it has sent its request (a few seconds at
// most), and only so many are held at once: when all are in use, the one
// that has waited longest for its request makes way, or, when every one has
// sent its request and waits for the answer, the newcomer is turned away to
// try again. The listener itself is kept alive while the object lives: a
// socket file that disappears or is replaced, or a listener that stops
// (accepting fails when the process runs out of descriptors), is replaced
// by a fresh one.
class FileHandOverServer : public QObject {
    Q_OBJECT
public:
    // Connections held at once, well below any limit of open files.
    static constexpr int kMostConnections = 16;
    // How long a connection may take to send its whole request.
    static constexpr std::chrono::milliseconds kRequestTime{3000};
    // How often the listener is checked for having gone.
    static constexpr std::chrono::milliseconds kListenerCheck{1000};

    explicit FileHandOverServer(QObject *parent = nullptr);
    ~FileHandOverServer() override;

    // Only for the holder of the instance lock: a socket file left by a
    // crashed instance is removed before listening, which would otherwise
    // fail on it. When listening fails it is tried again, as when the
    // listener goes, until it works.
    Status listen(const QString &socketPath);
    bool isListening() const;

    // Decides whether a file is taken, at once or later, through the reply;
    // the sender waits for it. Without a taker every file is taken.
    void setTaker(std::function<void(const QString &, FileReply)> taker) { taker_ = std::move(taker); }

    // Connections now held, whether still sending or waiting for a reply.
    int connectionCount() const { return static_cast<int>(held_.size()); }

Q_SIGNALS:
    // A file that was taken.
    void fileReceived(const QString &path);

private:
    void accept();
    void read(QLocalSocket *socket);
    // Closes a connection and forgets it; its answer, if any, was sent.
    void drop(QLocalSocket *socket);
    void forget(QLocalSocket *socket);
    // Listens afresh unless the listener is up and the socket file is the
    // one it made.
    void keepListening();
    bool socketFileIsOurs() const;

    QLocalServer *server_;
    QString socketPath_;
    // The socket file's identity when it was made.
    quint64 socketDevice_ = 0;
    quint64 socketInode_ = 0;
    QTimer listenerCheck_;
    std::function<void(const QString &, FileReply)> taker_;
    QSet<QLocalSocket *> held_;
    // Held connections that have not sent their whole request, oldest first.
    QList<QLocalSocket *> sending_;
};

// The later start's end: sends path to the instance listening at
// socketPath and waits, however long that takes, for its answer. Whenever
// an attempt ends without the file taken (nothing listens yet, the
// connection was turned away or dropped, or the instance refused the file
// because it is ending) instanceRunning is asked; while it answers true, a
// later attempt follows, after a pause that grows to a second. Taken, or
// NoInstance once instanceRunning answers false; Unreachable for a path no
// request can carry.
HandOver sendFileToRunningInstance(const QString &socketPath, const QString &path,
                                   const std::function<bool()> &instanceRunning);

}  // namespace eh
