// Handing a file to the running instance over a real local socket.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "environment_value.h"
#include "file_hand_over.h"
#include "file_name.h"
#include "qt_services.h"

using namespace eh;
using namespace std::chrono_literals;

namespace {

// Whether the running instance is still there, as the sender asks between
// attempts: always, or never.
bool alwaysRunning()
{
    return true;
}
bool neverRunning()
{
    return false;
}

// The sender blocks until answered, so it runs on a thread of its own
// beside the event loop that lets the server answer. The thread is left to
// itself: a sender that a failing test leaves waiting holds up nothing.
std::future<HandOver> sendInBackground(const QString &socketPath, const QString &file,
                                       std::function<bool()> instanceRunning = alwaysRunning)
{
    std::packaged_task<HandOver()> task(
        [=] { return sendFileToRunningInstance(socketPath, file, instanceRunning); });
    std::future<HandOver> sent = task.get_future();
    std::thread(std::move(task)).detach();
    return sent;
}

// Runs the event loop, for the server, until the sender is done; false if it
// is not done after twenty seconds.
template <typename T> bool finishes(std::future<T> &sent)
{
    const QDeadlineTimer deadline(20s);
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

using eh::test::EnvironmentValue;

// A request as a sender writes it: the length, then the path.
QByteArray request(const QByteArray &path)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(static_cast<quint32>(path.size()), bytes.data());
    return bytes + path;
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

        std::future<HandOver> sent = sendInBackground(socketPath, file);
        QVERIFY(finishes(sent));
        QCOMPARE(sent.get(), HandOver::Taken);
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.constFirst().constFirst().toString(), file);
    }

    // An instance that refuses a file is ending: the sender tries again
    // while it is there, and stops once it is gone.
    void refusedFile_isOfferedAgainWhileTheInstanceRuns()
    {
        QTemporaryDir dir;
        const QString socketPath = dir.filePath(QStringLiteral("eighthouse.socket"));
        FileHandOverServer server;
        QStringList offered;
        bool refusing = true;
        server.setTaker([&](const QString &file, FileReply reply) {
            offered << file;
            if (refusing)
                reply.refuse();
            else
                reply.take();
        });
        QVERIFY(server.listen(socketPath));
        QSignalSpy received(&server, &FileHandOverServer::fileReceived);

        const auto asked = std::make_shared<std::atomic<int>>(0);
        std::future<HandOver> gone
            = sendInBackground(socketPath, QStringLiteral("/a.eih"), [asked] { return ++*asked < 3; });
        QVERIFY(finishes(gone));
        QCOMPARE(gone.get(), HandOver::NoInstance);
        QCOMPARE(asked->load(), 3);
        QCOMPARE(offered, QStringList(3, QStringLiteral("/a.eih")));
        QCOMPARE(received.size(), 0);

        // A reply dropped unanswered refuses too.
        offered.clear();
        server.setTaker([&](const QString &file, FileReply) { offered << file; });
        *asked = 0;
        std::future<HandOver> dropped
            = sendInBackground(socketPath, QStringLiteral("/b.eih"), [asked] { return ++*asked < 2; });
        QVERIFY(finishes(dropped));
        QCOMPARE(dropped.get(), HandOver::NoInstance);
        QCOMPARE(offered, QStringList(2, QStringLiteral("/b.eih")));
    }

    void reply_isGivenOnceAndRefusesWhenDroppedUnanswered()
    {
        QList<bool> sent;
        {
            FileReply reply([&sent](bool taken) { sent << taken; });
            const FileReply copy = reply;
            reply.take();
            reply.refuse();
        }
        QCOMPARE(sent, QList<bool>{true});
        sent.clear();
        {
            FileReply reply([&sent](bool taken) { sent << taken; });
            const FileReply kept = reply;
            {
                const FileReply gone = std::move(reply);
            }
            QVERIFY(sent.isEmpty());  // a copy is still held
        }
        QCOMPARE(sent, QList<bool>{false});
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
        // Nobody listens, and no instance holds the lock: the sender says so.
        std::future<HandOver> refused = sendInBackground(socketPath, QStringLiteral("/a.eih"), neverRunning);
        QVERIFY(finishes(refused));
        QCOMPARE(refused.get(), HandOver::NoInstance);

        FileHandOverServer server;
        QVERIFY(server.listen(socketPath));
        QSignalSpy received(&server, &FileHandOverServer::fileReceived);
        std::future<HandOver> sent = sendInBackground(socketPath, QStringLiteral("/b.eih"));
        QVERIFY(finishes(sent));
        QCOMPARE(sent.get(), HandOver::Taken);
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.constFirst().constFirst().toString(), QStringLiteral("/b.eih"));
    }

    void instanceStillStarting_isWaitedFor()
    {
        // The lock is taken a moment before the socket listens.
        QTemporaryDir dir;
        const QString socketPath = dir.filePath(QStringLiteral("eighthouse.socket"));
        const auto asked = std::make_shared<std::atomic<int>>(0);
        std::future<HandOver> sent = sendInBackground(socketPath, QStringLiteral("/late.eih"), [asked] {
            ++*asked;
            return true;
        });
        QTRY_VERIFY(*asked >= 3);
        FileHandOverServer server;
        QSignalSpy received(&server, &FileHandOverServer::fileReceived);
        QVERIFY(server.listen(socketPath));
        QVERIFY(finishes(sent));
        QCOMPARE(sent.get(), HandOver::Taken);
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
        std::future<HandOver> sent = sendInBackground(socketPath, QStringLiteral("/next.eih"));
        QVERIFY(finishes(sent));
        QCOMPARE(sent.get(), HandOver::Taken);
        QCOMPARE(received.size(), 1);
    }

    // Anything running as the user can connect and then say nothing, or
    // half a request. Such connections take no more than a few places, go
    // after a few seconds, and never keep a real sender out.
    void idleAndHalfWrittenConnections_neverKeepASenderOut()
    {
        QTemporaryDir dir;
        const QString socketPath = dir.filePath(QStringLiteral("eighthouse.socket"));
        FileHandOverServer server;
        QVERIFY(server.listen(socketPath));
        QSignalSpy received(&server, &FileHandOverServer::fileReceived);

        const QList<QByteArray> partial{
            {},  // nothing at all
            request("/flood.eih").left(2),  // half the length
            request("/flood.eih").left(8),  // the length, half the path
        };
        std::vector<std::unique_ptr<QLocalSocket>> flood;
        for (int i = 0; i < 4 * FileHandOverServer::kMostConnections; ++i) {
            auto socket = std::make_unique<QLocalSocket>();
            socket->connectToServer(socketPath);
            QVERIFY(socket->waitForConnected(5000));
            socket->write(partial.at(i % partial.size()));
            socket->flush();
            flood.push_back(std::move(socket));
            QCoreApplication::processEvents();
            QVERIFY(server.connectionCount() <= FileHandOverServer::kMostConnections);
        }

        // While every one of them is still open on its side.
        std::future<HandOver> sent = sendInBackground(socketPath, QStringLiteral("/real.eih"));
        QVERIFY(finishes(sent));
        QCOMPARE(sent.get(), HandOver::Taken);
        QCOMPARE(received.size(), 1);
        QVERIFY(server.connectionCount() <= FileHandOverServer::kMostConnections);

        // The server lets go of every one of them.
        QTRY_COMPARE_WITH_TIMEOUT(server.connectionCount(), 0, 10000);
        for (const auto &socket : flood)
            QTRY_COMPARE(socket->state(), QLocalSocket::UnconnectedState);
        QCOMPARE(received.size(), 1);
        QVERIFY(server.isListening());
    }

    // Senders whose files wait for the program hold their places; one that
    // finds every place taken is turned away, comes back, and each file is
    // offered exactly once.
    void sendersWaitingForTheirAnswer_keepTheirPlaces()
    {
        QTemporaryDir dir;
        const QString socketPath = dir.filePath(QStringLiteral("eighthouse.socket"));
        FileHandOverServer server;
        QStringList offered;
        std::vector<FileReply> waiting;
        bool holding = true;
        server.setTaker([&](const QString &file, FileReply reply) {
            offered << file;
            if (holding)
                waiting.push_back(std::move(reply));
            else
                reply.take();
        });
        QVERIFY(server.listen(socketPath));

        const int senders = FileHandOverServer::kMostConnections + 4;
        std::vector<std::future<HandOver>> sent;
        for (int i = 0; i < senders; ++i)
            sent.push_back(sendInBackground(socketPath, QStringLiteral("/%1.eih").arg(i)));
        QTRY_COMPARE_WITH_TIMEOUT(offered.size(), FileHandOverServer::kMostConnections, 20000);
        QCOMPARE(server.connectionCount(), FileHandOverServer::kMostConnections);

        holding = false;
        for (FileReply &reply : waiting)
            reply.take();
        waiting.clear();
        for (auto &one : sent) {
            QVERIFY(finishes(one));
            QCOMPARE(one.get(), HandOver::Taken);
        }
        QCOMPARE(offered.size(), senders);
        QCOMPARE(QSet<QString>(offered.cbegin(), offered.cend()).size(), senders);
    }

    // Accepting fails while the process has no descriptor to spare, and Qt
    // then closes the listener and removes its socket file. A fresh one
    // takes its place once descriptors are free again.
    void listenerStoppedForWantOfDescriptors_comesBack()
    {
        QTemporaryDir dir;
        const QString socketPath = dir.filePath(QStringLiteral("eighthouse.socket"));
        FileHandOverServer server;
        QVERIFY(server.listen(socketPath));
        QSignalSpy received(&server, &FileHandOverServer::fileReceived);

        // A connection waits to be accepted...
        QLocalSocket waiting;
        waiting.connectToServer(socketPath);
        QVERIFY(waiting.waitForConnected(5000));
        // ...while every descriptor is in use.
        rlimit limit{};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &limit), 0);
        const rlimit before = limit;
        limit.rlim_cur = std::min<rlim_t>(limit.rlim_cur, 1024);
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &limit), 0);
        std::vector<int> taken;
        const auto giveBack = qScopeGuard([&] {
            for (const int fd : taken)
                ::close(fd);
            ::setrlimit(RLIMIT_NOFILE, &before);
        });
        for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;)
            taken.push_back(fd);
        QCOMPARE(errno, EMFILE);

        QTRY_VERIFY(!server.isListening());
        for (const int fd : taken)
            ::close(fd);
        taken.clear();

        QTRY_VERIFY(server.isListening());
        QVERIFY(S_ISSOCK(modeOf(socketPath)));
        std::future<HandOver> sent = sendInBackground(socketPath, QStringLiteral("/after.eih"));
        QVERIFY(finishes(sent));
        QCOMPARE(sent.get(), HandOver::Taken);
        QCOMPARE(received.size(), 1);
    }

    // The socket file removed, or something else put in its place, while
    // the program runs: the next start still reaches it.
    void socketFileGoneWhileRunning_isMadeAgain_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("removed") << false;
        QTest::newRow("replaced by a plain file") << true;
    }
    void socketFileGoneWhileRunning_isMadeAgain()
    {
        QFETCH(bool, replaced);
        QTemporaryDir dir;
        const QString socketPath = dir.filePath(QStringLiteral("eighthouse.socket"));
        FileHandOverServer server;
        QVERIFY(server.listen(socketPath));
        QSignalSpy received(&server, &FileHandOverServer::fileReceived);
        QVERIFY(QFile::remove(socketPath));
        if (replaced) {
            QFile file(socketPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(!server.isListening());

        QTRY_VERIFY(S_ISSOCK(modeOf(socketPath)));
        QVERIFY(server.isListening());
        std::future<HandOver> sent = sendInBackground(socketPath, QStringLiteral("/again.eih"));
        QVERIFY(finishes(sent));
        QCOMPARE(sent.get(), HandOver::Taken);
        QCOMPARE(received.size(), 1);
    }

    void socketNameTooLongForASocket_isRefused()
    {
        QTemporaryDir dir;
        const QString runtime = dir.filePath(QString(120, QLatin1Char('r')));
        QVERIFY(QDir().mkdir(runtime));
        QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const EnvironmentValue variable("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        const Result<QString> path = handOverSocketPath(QStringLiteral("eighthouse"));
        QVERIFY(!path);
        QVERIFY(QString::fromStdString(path.error().message).contains(QStringLiteral("too long")));
    }

    void services_handTheFileFromTheSecondStartToTheFirst()
    {
        QTemporaryDir runtime;
        QVERIFY(
            QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const EnvironmentValue variable("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        const QString name = QStringLiteral("eighthouse-handover-test");
        const QString socketPath = QDir(runtime.path()).filePath(name + QStringLiteral(".socket"));

        QStringList received;
        auto first = std::make_unique<QtServices>(name);
        first->onFileHandedOver([&](const QString &file, FileReply reply) {
            received << file;
            reply.take();
        });
        QVERIFY(first->claimSingleInstance());
        QVERIFY(S_ISSOCK(modeOf(socketPath)));

        QtServices second(name);
        const Status claim = second.claimSingleInstance();
        QVERIFY(!claim);
        QCOMPARE(claim.error().message, std::string("Application is already running"));
        // The loser never touches the winner's socket.
        QVERIFY(S_ISSOCK(modeOf(socketPath)));
        std::future<HandOver> sent = std::async(std::launch::async, [&second] {
            return second.handOverFile(QStringLiteral("/home/ann/second.eih"));
        });
        QVERIFY(finishes(sent));
        QCOMPARE(sent.get(), HandOver::Taken);
        QCOMPARE(received, QStringList{QStringLiteral("/home/ann/second.eih")});

        // A program that takes no more files is ending: the later start
        // waits for it to go, and then holds the lock itself.
        first->onFileHandedOver({});
        std::future<HandOver> waited = std::async(std::launch::async, [&second] {
            return second.handOverFile(QStringLiteral("/home/ann/third.eih"));
        });
        QCOMPARE(waited.wait_for(0s), std::future_status::timeout);
        QTest::qWait(200);
        first.reset();
        QVERIFY(finishes(waited));
        QCOMPARE(waited.get(), HandOver::NoInstance);
        QCOMPARE(received.size(), 1);
        QVERIFY(second.claimSingleInstance());

        // It takes files from later starts in turn.
        second.onFileHandedOver([&](const QString &file, FileReply reply) {
            received << file;
            reply.take();
        });
        QtServices third(name);
        QVERIFY(!third.claimSingleInstance());
        std::future<HandOver> toSecond = std::async(std::launch::async, [&third] {
            return third.handOverFile(QStringLiteral("/home/ann/fourth.eih"));
        });
        QVERIFY(finishes(toSecond));
        QCOMPARE(toSecond.get(), HandOver::Taken);
        QCOMPARE(received.constLast(), QStringLiteral("/home/ann/fourth.eih"));
    }

    void services_closedWithTheProgram_leaveNothingToConnectTo()
    {
        QTemporaryDir runtime;
        QVERIFY(
            QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const EnvironmentValue variable("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        const QString name = QStringLiteral("eighthouse-handover-test");
        {
            QtServices first(name);
            QVERIFY(first.claimSingleInstance());
            QVERIFY(S_ISSOCK(modeOf(QDir(runtime.path()).filePath(name + QStringLiteral(".socket")))));
        }
        QVERIFY(!QFileInfo::exists(QDir(runtime.path()).filePath(name + QStringLiteral(".socket"))));
        QtServices later(name);
        QVERIFY(later.claimSingleInstance());
    }
};

QTEST_MAIN(FileHandOverTest)
#include "file_hand_over_test.moc"
