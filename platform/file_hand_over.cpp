#include "file_hand_over.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QtEndian>

#include "file_name.h"
#include "instance_lock.h"

namespace eh {

namespace {

// One message: the path's length in bytes (4 bytes, big-endian), then the
// path's bytes as the file system has them (UTF-8 unless it is not). The answer is one byte.
constexpr qsizetype kLengthBytes = 4;
// No path comes near this; a longer claim is not a file name.
constexpr quint32 kLongestPath = 64 * 1024;
constexpr char kAcknowledged = '\x06';
constexpr char kRefused = '\x15';

}  // namespace

Result<QString> handOverSocketPath(const QString &applicationName)
{
    const Result<QString> folder = instanceFolder(applicationName);
    if (!folder)
        return folder.error();
    return QDir(*folder).filePath(applicationName + QStringLiteral(".socket"));
}

FileHandOverServer::FileHandOverServer(QObject *parent)
    : QObject(parent)
    , server_(new QLocalServer(this))
{
    // The folder already keeps other users out; the socket's own mode does too.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &FileHandOverServer::accept);
}

FileHandOverServer::~FileHandOverServer() = default;

Status FileHandOverServer::listen(const QString &socketPath)
{
    QLocalServer::removeServer(socketPath);
    if (!server_->listen(socketPath))
        return failure("Cannot listen on " + socketPath.toStdString() + ": "
                       + server_->errorString().toStdString());
    return Done{};
}

void FileHandOverServer::accept()
{
    while (QLocalSocket *socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        read(socket);
    }
}

void FileHandOverServer::read(QLocalSocket *socket)
{
    if (socket->bytesAvailable() < kLengthBytes)
        return;
    const QByteArray header = socket->peek(kLengthBytes);
    const auto length = qFromBigEndian<quint32>(header.constData());
    if (length == 0 || length > kLongestPath) {
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < kLengthBytes + static_cast<qsizetype>(length))
        return;
    socket->skip(kLengthBytes);
    // The name's own bytes, which need not be UTF-8.
    const QString path = decodeFileName(socket->read(length));
    const bool taken = !taker_ || taker_(path);
    socket->write(QByteArray(1, taken ? kAcknowledged : kRefused));
    socket->flush();
    if (taken)
        Q_EMIT fileReceived(path);
}

bool sendFileToRunningInstance(const QString &socketPath, const QString &path,
                               std::chrono::milliseconds patience)
{
    const QByteArray name = encodeFileName(path);
    if (name.isEmpty() || name.size() > static_cast<qsizetype>(kLongestPath))
        return false;
    QByteArray message(kLengthBytes, '\0');
    qToBigEndian(static_cast<quint32>(name.size()), message.data());
    message += name;

    const QDeadlineTimer deadline(patience);
    const auto remaining
        = [&deadline] { return static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)); };
    for (;;) {
        QLocalSocket socket;
        socket.connectToServer(socketPath);
        if (socket.waitForConnected(remaining())) {
            socket.write(message);
            while (socket.bytesToWrite() > 0)
                if (!socket.waitForBytesWritten(remaining()))
                    return false;
            while (socket.bytesAvailable() < 1)
                if (!socket.waitForReadyRead(remaining()))
                    return false;
            return socket.read(1) == QByteArray(1, kAcknowledged);
        }
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
}

}  // namespace eh
