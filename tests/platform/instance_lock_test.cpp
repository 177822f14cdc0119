// The single-instance lock on real files: what a crashed start leaves
// behind, and the folder the lock lives in when the session has none.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "environment_value.h"
#include "instance_lock.h"
#include "private_folder.h"
#include "qt_services.h"

using namespace eh;

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

void setAge(const QString &path, int seconds)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(
        file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime));
}

mode_t modeOf(const QString &path)
{
    struct stat info { };
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 07777;
}

using eh::test::EnvironmentValue;

}  // namespace

class InstanceLockTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lockWithoutOwner_isTakenOverOnlyOnceOld_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("age");
        QTest::addColumn<bool>("claimed");
        const QByteArray binary("\xff\xfe\x00\x01", 4);
        for (const auto &[name, content] :
             {std::pair{"empty", QByteArray()}, std::pair{"garbage", QByteArray("not a process id\n")},
              std::pair{"binary", binary}}) {
            QTest::addRow("%s, just written", name) << content << 0 << false;
            QTest::addRow("%s, a minute old", name) << content << 60 << true;
            QTest::addRow("%s, a day old", name) << content << 86400 << true;
        }
    }
    void lockWithoutOwner_isTakenOverOnlyOnceOld()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, age);
        QFETCH(bool, claimed);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("eighthouse.lock"));
        writeFile(path, content);
        setAge(path, age);

        InstanceLock lock(path);
        const Status claim = lock.claim();
        QCOMPARE(claim.ok(), claimed);
        QCOMPARE(lock.isHeld(), claimed);
        if (!claimed) {
            QCOMPARE(claim.error().message, std::string("Application is already running"));
            QVERIFY(QFileInfo::exists(path));
            return;
        }
        // The lock now names this process, so the next start is refused.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readLine().trimmed(), QByteArray::number(QCoreApplication::applicationPid()));
        InstanceLock second(path);
        QVERIFY(!second.claim());
    }

    void lockOfARunningInstance_neverExpires()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("eighthouse.lock"));
        InstanceLock first(path);
        QVERIFY(first.claim());
        setAge(path, 86400);
        InstanceLock second(path);
        const Status claim = second.claim();
        QVERIFY(!claim);
        QCOMPARE(claim.error().message, std::string("Application is already running"));
        QVERIFY(first.isHeld());
    }

    void oldLockWithoutOwner_stillHeldOpen_isRefused()
    {
        // An instance holds its lock file locked from the moment it creates
        // it, before its process id is written.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("eighthouse.lock"));
        writeFile(path, {});
        setAge(path, 60);
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR);
        QVERIFY(fd >= 0);
        const auto closeFd = qScopeGuard([fd] { ::close(fd); });
        QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);

        InstanceLock lock(path);
        QVERIFY(!lock.claim());
        QVERIFY(QFileInfo::exists(path));
    }

    void privateFolder_acceptsOnlyTheUsersOwnUnwritableByOthers_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("ownerOffset");  // added to the user's id for the check
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing: made") << QStringLiteral("missing") << 0 << true << QString();
        QTest::newRow("own, 0700") << QStringLiteral("0700") << 0 << true << QString();
        QTest::newRow("own, 0755") << QStringLiteral("0755") << 0 << true << QString();
        QTest::newRow("group may write")
            << QStringLiteral("0770") << 0 << false << QStringLiteral("Other users can write");
        QTest::newRow("all may write, like /tmp")
            << QStringLiteral("1777") << 0 << false << QStringLiteral("Other users can write");
        QTest::newRow("another user's")
            << QStringLiteral("0700") << 1 << false << QStringLiteral("belongs to another user");
        QTest::newRow("a file") << QStringLiteral("file") << 0 << false << QStringLiteral("is not a folder");
        QTest::newRow("a link to a private folder")
            << QStringLiteral("link") << 0 << false << QStringLiteral("symbolic link");
    }
    void privateFolder_acceptsOnlyTheUsersOwnUnwritableByOthers()
    {
        QFETCH(QString, setup);
        QFETCH(int, ownerOffset);
        QFETCH(bool, accepted);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("eighthouse-1000"));
        const QString target = dir.filePath(QStringLiteral("elsewhere"));
        if (setup == QStringLiteral("file")) {
            writeFile(path, "x");
        } else if (setup == QStringLiteral("link")) {
            QVERIFY(QDir().mkdir(target));
            QVERIFY(QFile::setPermissions(
                target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
            QVERIFY(QFile::link(target, path));
        } else if (setup != QStringLiteral("missing")) {
            QVERIFY(QDir().mkdir(path));
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), setup.toUInt(nullptr, 8)), 0);
        }

        const Status checked = ensurePrivateFolder(path, ::geteuid() + static_cast<uint>(ownerOffset));
        QCOMPARE(checked.ok(), accepted);
        if (!accepted) {
            const QString message = QString::fromStdString(checked.error().message);
            QVERIFY2(message.contains(reason) && message.contains(path), qPrintable(message));
        }
        if (setup == QStringLiteral("missing"))
            QCOMPARE(modeOf(path), mode_t(0700));
        if (setup == QStringLiteral("link")) {
            QVERIFY(QFileInfo(path).isSymLink());
            QVERIFY(QDir(target).isEmpty());
        }
    }

    void withoutRuntimeFolder_lockLivesInTheUsersCacheFolder()
    {
        QTemporaryDir temp;
        QTemporaryDir cache;
        const EnvironmentValue runtime("XDG_RUNTIME_DIR", std::nullopt);
        const EnvironmentValue tmpdir("TMPDIR", QFile::encodeName(temp.path()));
        const EnvironmentValue cacheHome("XDG_CACHE_HOME",
                                         QFile::encodeName(cache.filePath(QStringLiteral("c"))));
        const QString name = QStringLiteral("eighthouse");
        const QString folder
            = fallbackLockFolder(cache.filePath(QStringLiteral("c")), name, QSysInfo::machineHostName());

        const Result<QString> path = instanceLockPath(name);
        QVERIFY(path);
        QCOMPARE(*path, folder + QStringLiteral("/eighthouse.lock"));
        QCOMPARE(modeOf(folder), mode_t(0700));
        // Nothing in the temporary folder, where any user could take a
        // name first.
        QVERIFY(QDir(temp.path()).isEmpty());

        QtServices first(name);
        QVERIFY(first.claimSingleInstance());
        QVERIFY(QFileInfo::exists(*path));
        QtServices second(name);
        QVERIFY(!second.claimSingleInstance());
        QVERIFY(QDir(temp.path()).isEmpty());
    }

    void fallbackFolder_isNamedAfterTheMachine_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain") << QStringLiteral("box") << QStringLiteral("/c/eighthouse-box");
        QTest::newRow("with its domain")
            << QStringLiteral("box-1.example.org") << QStringLiteral("/c/eighthouse-box-1.example.org");
        QTest::newRow("none") << QString() << QStringLiteral("/c/eighthouse-_");
        QTest::newRow("a slash is no folder")
            << QStringLiteral("../x/y") << QStringLiteral("/c/eighthouse-.._x_y");
        QTest::newRow("not ASCII") << QStringLiteral("b\u00f6x") << QStringLiteral("/c/eighthouse-b_x");
    }
    void fallbackFolder_isNamedAfterTheMachine()
    {
        QFETCH(QString, host);
        QFETCH(QString, folder);
        QCOMPARE(fallbackLockFolder(QStringLiteral("/c"), QStringLiteral("eighthouse"), host), folder);
    }

    // What another user can put in the shared temporary folder before the
    // program's first start: the names the lock folder used to have, and
    // Qt's own fallback runtime folder. None of them stops the program.
    void withoutRuntimeFolder_namesTakenInTheTemporaryFolderDoNotMatter()
    {
        QTemporaryDir temp;
        QTemporaryDir cache;
        const EnvironmentValue runtime("XDG_RUNTIME_DIR", std::nullopt);
        const EnvironmentValue tmpdir("TMPDIR", QFile::encodeName(temp.path()));
        const EnvironmentValue cacheHome("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
        const QString user = QString::fromLocal8Bit(qgetenv("USER"));
        for (const QString &taken :
             {QStringLiteral("eighthouse-%1").arg(::geteuid()), QStringLiteral("runtime-%1").arg(user),
              QStringLiteral("runtime-root"), QStringLiteral("eighthouse")}) {
            QVERIFY(QDir().mkdir(temp.filePath(taken)));
            QCOMPARE(::chmod(QFile::encodeName(temp.filePath(taken)).constData(), 01777), 0);
        }

        QtServices services(QStringLiteral("eighthouse"));
        const Status claim = services.claimSingleInstance();
        QVERIFY2(claim, claim ? "" : claim.error().message.c_str());
        QVERIFY(QFileInfo::exists(
            QDir(fallbackLockFolder(cache.path(), QStringLiteral("eighthouse"), QSysInfo::machineHostName()))
                .filePath(QStringLiteral("eighthouse.lock"))));
    }

    // A runtime folder that is not the user's own is not used: the lock
    // goes to the cache folder rather than anywhere another user chose.
    void runtimeFolderNotTheUsersOwn_isPassedOver_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("writable by all") << QStringLiteral("1777");
        QTest::newRow("a symbolic link") << QStringLiteral("link");
        QTest::newRow("a file") << QStringLiteral("file");
        QTest::newRow("a relative name") << QStringLiteral("relative");
    }
    void runtimeFolderNotTheUsersOwn_isPassedOver()
    {
        QFETCH(QString, setup);
        QTemporaryDir temp;
        QTemporaryDir cache;
        const QString planted = temp.filePath(QStringLiteral("planted"));
        const QString given = temp.filePath(QStringLiteral("run"));
        QVERIFY(QDir().mkdir(planted));
        QCOMPARE(::chmod(QFile::encodeName(planted).constData(), 01777), 0);
        std::optional<QByteArray> variable = QFile::encodeName(given);
        if (setup == QStringLiteral("1777"))
            QVERIFY(QFile::rename(planted, given));
        else if (setup == QStringLiteral("link"))
            QVERIFY(QFile::link(planted, given));
        else if (setup == QStringLiteral("file"))
            writeFile(given, "x");
        else
            variable = QByteArray("run");
        const EnvironmentValue runtime("XDG_RUNTIME_DIR", variable);
        const EnvironmentValue tmpdir("TMPDIR", QFile::encodeName(temp.path()));
        const EnvironmentValue cacheHome("XDG_CACHE_HOME", QFile::encodeName(cache.path()));

        const Result<QString> path = instanceLockPath(QStringLiteral("eighthouse"));
        QVERIFY(path);
        QCOMPARE(QFileInfo(*path).path(),
                 fallbackLockFolder(cache.path(), QStringLiteral("eighthouse"), QSysInfo::machineHostName()));
        QVERIFY(QDir(planted).isEmpty() || !QFileInfo::exists(planted));
    }

    void withoutRuntimeFolder_aFolderOthersCanWriteIsRefusedWithItsReason_data()
    {
        QTest::addColumn<bool>("asLink");
        QTest::newRow("writable by all") << false;
        QTest::newRow("a link to a folder of someone else's choosing") << true;
    }
    void withoutRuntimeFolder_aFolderOthersCanWriteIsRefusedWithItsReason()
    {
        QFETCH(bool, asLink);
        QTemporaryDir temp;
        const EnvironmentValue runtime("XDG_RUNTIME_DIR", std::nullopt);
        const EnvironmentValue cacheHome("XDG_CACHE_HOME", QFile::encodeName(temp.path()));
        const QString name = QStringLiteral("eighthouse");
        const QString folder = fallbackLockFolder(temp.path(), name, QSysInfo::machineHostName());
        const QString planted = temp.filePath(QStringLiteral("planted"));
        QVERIFY(QDir().mkdir(asLink ? planted : folder));
        QCOMPARE(::chmod(QFile::encodeName(asLink ? planted : folder).constData(), 01777), 0);
        if (asLink)
            QVERIFY(QFile::link(planted, folder));

        QtServices services(name);
        const Status claim = services.claimSingleInstance();
        QVERIFY(!claim);
        const QString message = QString::fromStdString(claim.error().message);
        QVERIFY2(message.contains(folder), qPrintable(message));
        QVERIFY(!message.contains(QStringLiteral("already running")));
        QVERIFY(QDir(planted).isEmpty());
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/eighthouse.lock")));
    }

    void withRuntimeFolder_lockLivesThere()
    {
        QTemporaryDir run;
        QVERIFY(QFile::setPermissions(
            run.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        const EnvironmentValue runtime("XDG_RUNTIME_DIR", QFile::encodeName(run.path()));
        const Result<QString> path = instanceLockPath(QStringLiteral("eighthouse"));
        QVERIFY(path);
        QCOMPARE(*path, run.filePath(QStringLiteral("eighthouse.lock")));
    }
};

QTEST_MAIN(InstanceLockTest)
#include "instance_lock_test.moc"
