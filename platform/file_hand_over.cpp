#include "file_hand_over.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <optional>

#include "file_name.h"
#include "instance_lock.h"
#include "socket_file.h"

namespace eh {

namespace {

// One message: the path's length in bytes (4 bytes, big-endian), then the
// path's bytes as the file system has them (UTF-8 unless it is not). The answer is one byte.
constexpr qsizetype kLengthBytes = 4;
// No path comes near this; a longer claim is not a file name.
constexpr quint32 kLongestPath = 64 * 1024;
constexpr char kAcknowledged = '\x06';
constexpr char kRefused = '\x15';

// The sender's pauses between attempts: short while the instance is
// probably just starting to listen, then no busier than once a second.
constexpr std::chrono::milliseconds kFirstPause{50};
constexpr std::chrono::milliseconds kLongestPause{1000};
// How long one wait of the sender lasts before it looks again whether its
// connection is still there; it waits as many of these as it takes.
constexpr int kSenderWaitMs = 1000;

enum class Attempt { Taken, NotTaken };

Attempt sendOnce(const QString &socketPath, const QByteArray &message)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(kSenderWaitMs))
        return Attempt::NotTaken;
    socket.write(message);
    // A busy instance may take long to read the request and longer to
    // answer; the connection staying open is its promise to answer.
    while (socket.bytesToWrite() > 0) {
        if (socket.state() != QLocalSocket::ConnectedState)
            return Attempt::NotTaken;
        socket.waitForBytesWritten(kSenderWaitMs);
    }
    for (;;) {
        // An answer written just before the connection closed is still read.
        if (socket.bytesAvailable() > 0)
            return socket.read(1) == QByteArray(1, kAcknowledged) ? Attempt::Taken : Attempt::NotTaken;
        if (socket.state() != QLocalSocket::ConnectedState)
            return Attempt::NotTaken;
        socket.waitForReadyRead(kSenderWaitMs);
    }
}

}  // namespace

Result<QString> handOverSocketPath(const QString &applicationName)
{
    const Result<QString> folder = instanceFolder(applicationName);
    if (!folder)
        return folder.error();
    const QString path = QDir(*folder).filePath(applicationName + QStringLiteral(".socket"));
    // The name must fit a socket address.
    if (static_cast<std::size_t>(QFile::encodeName(path).size()) > longestSocketPath())
        return failure("The name of the socket " + path.toStdString() + " is too long");
    return path;
}

FileHandOverServer::FileHandOverServer(QObject *parent)
    : QObject(parent)
    , server_(new QLocalServer(this))
{
    // The folder already keeps other users out; the socket's own mode does too.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &FileHandOverServer::accept);
    // A stopped listener sends no signal, and a removed socket file nothing
    // at all, so the listener is looked at now and then.
    listenerCheck_.setInterval(kListenerCheck);
    connect(&listenerCheck_, &QTimer::timeout, this, &FileHandOverServer::keepListening);
}

// Connections still held close with the server, their sockets being its
// children; a sender waiting for an answer then tries again and finds the
// instance gone.
FileHandOverServer::~FileHandOverServer() = default;

Status FileHandOverServer::listen(const QString &socketPath)
{
    socketPath_ = socketPath;
    listenerCheck_.start();
    server_->close();
    QLocalServer::removeServer(socketPath);
    if (!server_->listen(socketPath))
        return failure("Cannot listen on " + socketPath.toStdString() + ": "
                       + server_->errorString().toStdString());
    if (const std::optional<FileIdentity> identity = socketFileIdentity(socketPath)) {
        socketDevice_ = identity->device;
        socketInode_ = identity->file;
    }
    return Done{};
}

bool FileHandOverServer::isListening() const
{
    return server_->isListening() && socketFileIsOurs();
}

bool FileHandOverServer::socketFileIsOurs() const
{
    const std::optional<FileIdentity> identity = socketFileIdentity(socketPath_);
    return identity && *identity == FileIdentity{socketDevice_, socketInode_};
}

void FileHandOverServer::keepListening()
{
    if (socketPath_.isEmpty() || isListening())
        return;
    // Fails while the process has no descriptor to spare; the next check
    // tries again.
    static_cast<void>(listen(socketPath_));
}

void FileHandOverServer::accept()
{
    while (QLocalSocket *socket = server_->nextPendingConnection()) {
        if (held_.size() >= kMostConnections) {
            if (sending_.isEmpty()) {
                // Every connection held waits for its answer: this one's
                // sender tries again later.
                socket->abort();
                socket->deleteLater();
                continue;
            }
            drop(sending_.constFirst());
        }
        held_.insert(socket);
        sending_.append(socket);
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { forget(socket); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        QTimer::singleShot(kRequestTime, socket, [this, socket] {
            if (sending_.contains(socket))
                drop(socket);
        });
        read(socket);
    }
}

void FileHandOverServer::read(QLocalSocket *socket)
{
    // One request per connection; anything after it is not read.
    if (!sending_.contains(socket) || socket->bytesAvailable() < kLengthBytes)
        return;
    const QByteArray header = socket->peek(kLengthBytes);
    const auto length = qFromBigEndian<quint32>(header.constData());
    if (length == 0 || length > kLongestPath) {
        drop(socket);
        return;
    }
    if (socket->bytesAvailable() < kLengthBytes + static_cast<qsizetype>(length))
        return;
    socket->skip(kLengthBytes);
    // The name's own bytes, which need not be UTF-8.
    const QString path = decodeFileName(socket->read(length));
    sending_.removeOne(socket);
    FileReply reply([self = QPointer(this), connection = QPointer(socket), path](bool taken) {
        if (connection && connection->state() == QLocalSocket::ConnectedState) {
            connection->write(QByteArray(1, taken ? kAcknowledged : kRefused));
            // Closes once the answer is written, which ends the connection.
            connection->disconnectFromServer();
        }
        if (taken && self)
            Q_EMIT self->fileReceived(path);
    });
    if (taker_)
        taker_(path, std::move(reply));
    else
        reply.take();
}

void FileHandOverServer::drop(QLocalSocket *socket)
{
    forget(socket);
    socket->abort();
}

void FileHandOverServer::forget(QLocalSocket *socket)
{
    if (!held_.remove(socket))
        return;
    sending_.removeOne(socket);
    socket->deleteLater();
}

HandOver sendFileToRunningInstance(const QString &socketPath, const QString &path,
                                   const std::function<bool()> &instanceRunning)
{
    const QByteArray name = encodeFileName(path);
    if (name.isEmpty() || name.size() > static_cast<qsizetype>(kLongestPath))
        return HandOver::Unreachable;
    QByteArray message(kLengthBytes, '\0');
    qToBigEndian(static_cast<quint32>(name.size()), message.data());
    message += name;

    for (std::chrono::milliseconds pause = kFirstPause;; pause = std::min(pause * 2, kLongestPause)) {
        if (sendOnce(socketPath, message) == Attempt::Taken)
            return HandOver::Taken;
        if (!instanceRunning())
            return HandOver::NoInstance;
        QThread::msleep(static_cast<unsigned long>(pause.count()));
    }
}

}  // namespace eh
