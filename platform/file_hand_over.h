#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

#include "result.h"

class QLocalServer;
class QLocalSocket;

namespace eh {

// Where the running instance of applicationName takes files from later
// starts: beside its lock, in the same folder only the user can write to.
Result<QString> handOverSocketPath(const QString &applicationName);

// The running instance's end: a local socket that takes one file path per
// connection and answers whether it was taken.
class FileHandOverServer : public QObject {
    Q_OBJECT
public:
    explicit FileHandOverServer(QObject *parent = nullptr);
    ~FileHandOverServer() override;

    // Only for the holder of the instance lock: a socket file left by a
    // crashed instance is removed before listening, which would otherwise
    // fail on it.
    Status listen(const QString &socketPath);

    // Decides, at once, whether a file is taken; the sender hears the
    // answer. Without one every file is taken.
    void setTaker(std::function<bool(const QString &)> taker) { taker_ = std::move(taker); }

Q_SIGNALS:
    // A file that was taken.
    void fileReceived(const QString &path);

private:
    void accept();
    void read(QLocalSocket *socket);

    QLocalServer *server_;
    std::function<bool(const QString &)> taker_;
};

// The later start's end: sends path to the instance listening at
// socketPath. True once that instance took it; false if it refused it or
// did not answer. An instance that has
// just taken the lock may not listen yet, so connecting is tried again
// until patience runs out.
bool sendFileToRunningInstance(const QString &socketPath, const QString &path,
                               std::chrono::milliseconds patience);

}  // namespace eh
