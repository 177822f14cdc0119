// Handing a file to the running instance over a real local socket.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <QDeadlineTimer>
#include <QScopeGuard>

#include <cstring>
#include <future>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "file_hand_over.h"
#include "file_name.h"
#include "qt_services.h"

using namespace eh;
using namespace std::chrono_literals;

namespace {

// The sender blocks until acknowledged, so it runs beside the event loop
// that lets the server answer.
std::future<bool> sendInBackground(const QString &socketPath, const QString &file,
                                   std::chrono::milliseconds patience = 5s)
{
    return std::async(std::launch::async,
                      [=] { return sendFileToRunningInstance(socketPath, file, patience); });
}

// Runs the event loop, for the server, until the sender is done; false if it
// is not done after ten seconds.
bool finishes(std::future<bool> &sent)
{
    const QDeadlineTimer deadline(10s);
    while (sent.wait_for(5ms) != std::future_status::ready && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return sent.wait_for(0s) == std::future_status::ready;
}

// What a listener that died leaves behind: a socket file nobody listens on.
void leaveDeadSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    QVERIFY(static_cast<std::size_t>(native.size()) < sizeof(address.sun_path));
    std::memcpy(address.sun_path, native.constData(), static_cast<std::size_t>(native.size()));
    QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)), 0);
    ::close(fd);
}

mode_t modeOf(const QString &path)
{
    struct stat info { };
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode;
}

}  // namespace

class FileHandOverTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void file_reachesTheListeningInstance_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << QStringLiteral("/home/ann/ann.eih");
        QTest::newRow("spaces, letters and a line break")
            << QStringLiteral("/tmp/Renée Zoë/\u8aad\u307f/a\nb.eih");
        QTest::newRow("long") << QStringLiteral("/") + QString(4000, QLatin1Char('x'));
        // Written under a Latin-1 locale: its bytes arrive as they were.
        QTest::newRow("not UTF-8") << decodeFileName("/home/ren\xe9"
                                                     "e/caf\xe9 \xff.eih");
    }
    void file_reachesTheListeningInstance()
    {
        QFETCH(QString, file);
        QTemporaryDir dir;
        const QString socketPath = dir.filePath(QStringLiteral("eighthouse.socket"));
        FileHandOverServer server;
        QVERIFY(server.listen(socketPath));
        QSignalSpy received(&server, &FileHandOverServer::fileReceived);

        std::future<bool> sent = sendInBackground(socketPath, file);
        QVERIFY(finishes(sent));
        QVERIFY(sent.get());
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.constFirst().constFirst().toString(), file);
    }

    void refusedFile_isReportedToTheSender()
    {
        QTemporaryDir dir;
        const QString socketPath = dir.filePath(QStringLiteral("eighthouse.socket"));
        FileHandOverServer server;
        QStringList offered;
        server.setTaker([&](const QString &file) {
            offered << file;
            return false;
        });
        QVERIFY(server.listen(socketPath));
        QSignalSpy received(&server, &FileHandOverServer::fileReceived);
        std::future<bool> sent = sendInBackground(socketPath, QStringLiteral("/a.eih"));
        QVERIFY(finishes(sent));
        QVERIFY(!sent.get());
        QCOMPARE(offered, QStringList{QStringLiteral("/a.eih")});
        QCOMPARE(received.size(), 0);
    }

    void socket_isOnlyForItsUser()
    {
        QTemporaryDir dir;
        const QString socketPath = dir.filePath(QStringLiteral("eighthouse.socket"));
        FileHandOverServer server;
        QVERIFY(server.listen(socketPath));
        const mode_t mode = modeOf(socketPath);
        QVERIFY(S_ISSOCK(mode));
        QCOMPARE(mode & 077, mode_t{0});
    }

    void socketLeftByACrash_isReplaced_data()
    {
        QTest::addColumn<bool>("socketFile");
        QTest::newRow("a dead socket") << true;
        QTest::newRow("a plain file") << false;
    }
    void socketLeftByACrash_isReplaced()
    {
        QFETCH(bool, socketFile);
        QTemporaryDir dir;
        const QString socketPath = dir.filePath(QStringLiteral("eighthouse.socket"));
        if (socketFile) {
            leaveDeadSocket(socketPath);
            QVERIFY(S_ISSOCK(modeOf(socketPath)));
        } else {
            QFile file(socketPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Nobody listens: the sender gives up and says so.
        std::future<bool> refused = sendInBackground(socketPath, QStringLiteral("/a.eih"), 300ms);
        QVERIFY(finishes(refused));
        QVERIFY(!refused.get());

        FileHandOverServer server;
        QVERIFY(server.listen(socketPath));
        QSignalSpy received(&server, &FileHandOverServer::fileReceived);
        std::future<bool> sent = sendInBackground(socketPath, QStringLiteral("/b.eih"));
        QVERIFY(finishes(sent));
        QVERIFY(sent.get());
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.constFirst().constFirst().toString(), QStringLiteral("/b.eih"));
    }

    void instanceStillStarting_isWaitedFor()
    {
        // The lock is taken a moment before the socket listens.
        QTemporaryDir dir;
        const QString socketPath = dir.filePath(QStringLiteral("eighthouse.socket"));
        std::future<bool> sent = sendInBackground(socketPath, QStringLiteral("/late.eih"));
        QTest::qWait(300);
        FileHandOverServer server;
        QSignalSpy received(&server, &FileHandOverServer::fileReceived);
        QVERIFY(server.listen(socketPath));
        QVERIFY(finishes(sent));
        QVERIFY(sent.get());
        QCOMPARE(received.size(), 1);
    }

    void overlongClaim_isCutOffAndTheServerGoesOn()
    {
        QTemporaryDir dir;
        const QString socketPath = dir.filePath(QStringLiteral("eighthouse.socket"));
        FileHandOverServer server;
        QVERIFY(server.listen(socketPath));
        QSignalSpy received(&server, &FileHandOverServer::fileReceived);
        {
            QLocalSocket socket;
            socket.connectToServer(socketPath);
            QVERIFY(socket.waitForConnected(5000));
            socket.write(QByteArray::fromHex("7fffffff") + QByteArray(16, 'x'));
            QVERIFY(socket.waitForBytesWritten(5000) || socket.bytesToWrite() == 0);
            QTRY_COMPARE(socket.state(), QLocalSocket::UnconnectedState);
        }
        QCOMPARE(received.size(), 0);
        std::future<bool> sent = sendInBackground(socketPath, QStringLiteral("/next.eih"));
        QVERIFY(finishes(sent));
        QVERIFY(sent.get());
        QCOMPARE(received.size(), 1);
    }

    void services_handTheFileFromTheSecondStartToTheFirst()
    {
        QTemporaryDir runtime;
        QVERIFY(
            QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        const auto restore = qScopeGuard([&] {
            if (hadRuntime)
                qputenv("XDG_RUNTIME_DIR", oldRuntime);
            else
                qunsetenv("XDG_RUNTIME_DIR");
        });
        const QString name = QStringLiteral("eighthouse-handover-test");

        QStringList received;
        {
            QtServices first(name);
            first.onFileHandedOver([&](const QString &file) {
                received << file;
                return true;
            });
            QVERIFY(first.claimSingleInstance());
            const QString socketPath = QDir(runtime.path()).filePath(name + QStringLiteral(".socket"));
            QVERIFY(S_ISSOCK(modeOf(socketPath)));

            QtServices second(name);
            const Status claim = second.claimSingleInstance();
            QVERIFY(!claim);
            QCOMPARE(claim.error().message, std::string("Application is already running"));
            // The loser never touches the winner's socket.
            QVERIFY(S_ISSOCK(modeOf(socketPath)));
            std::future<bool> sent = std::async(std::launch::async, [&second] {
                return second.handOverFile(QStringLiteral("/home/ann/second.eih"));
            });
            QVERIFY(finishes(sent));
            QVERIFY(sent.get());
            QCOMPARE(received, QStringList{QStringLiteral("/home/ann/second.eih")});

            // A program that takes no more files (it is ending) says so.
            first.onFileHandedOver({});
            std::future<bool> refused = std::async(std::launch::async, [&second] {
                return second.handOverFile(QStringLiteral("/home/ann/third.eih"));
            });
            QVERIFY(finishes(refused));
            QVERIFY(!refused.get());
            QCOMPARE(received.size(), 1);
        }
        // Closed with the program: nothing is left to connect to.
        QVERIFY(!QFileInfo::exists(QDir(runtime.path()).filePath(name + QStringLiteral(".socket"))));
        QtServices later(name);
        QVERIFY(later.claimSingleInstance());
    }
};

QTEST_MAIN(FileHandOverTest)
#include "file_hand_over_test.moc"
