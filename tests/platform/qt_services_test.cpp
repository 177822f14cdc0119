// The desktop side of the service layer where it touches files: the
// settings store and the all-or-nothing file write.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "atomic_file.h"
#include "file_name.h"
#include "qt_services.h"
#include "rename_fault.h"

using namespace eh;

namespace {

// The reason a write failed, or nothing when it succeeded.
std::optional<QString> failureOf(const Status &status)
{
    if (status.ok())
        return std::nullopt;
    return QString::fromStdString(status.error().message);
}

}  // namespace

class QtServicesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void fileDialog_opensInTheStartFolderWithItsFilters_data()
    {
        QTest::addColumn<FileDialogKind>("kind");
        QTest::newRow("open") << FileDialogKind::Open;
        QTest::newRow("save") << FileDialogKind::Save;
    }
    void fileDialog_opensInTheStartFolderWithItsFilters()
    {
        QFETCH(FileDialogKind, kind);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("readings")));
        const QString folder = dir.filePath(QStringLiteral("readings"));
        QString shownFolder;
        QStringList shownFilters;
        // The dialog runs its own event loop; the timer answers it from there.
        QTimer answer;
        answer.setInterval(10);
        connect(&answer, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            answer.stop();
            shownFolder = dialog->directory().absolutePath();
            shownFilters = dialog->nameFilters();
            dialog->reject();
        });
        answer.start();
        QtServices services(QStringLiteral("eighthouse-dialog-test"));
        const std::optional<QString> chosen = services.chooseFile(
            nullptr,
            {kind, QStringLiteral("Title"),
             QStringLiteral("Eight House Feng Shui Reading (*.eih);;All Files (*)"), QStringLiteral("eih"),
             kind == FileDialogKind::Save, kind == FileDialogKind::Open, folder, QString()});
        QVERIFY(!chosen);
        QCOMPARE(shownFolder, folder);
        QCOMPARE(shownFilters,
                 (QStringList{QStringLiteral("Eight House Feng Shui Reading (*.eih)"),
                              QStringLiteral("All Files (*)")}));
    }

    void settings_roundTripTextsOutsideAscii()
    {
        // In test mode the store lives in a test folder, never the user's own.
        const QString name = QStringLiteral("eighthouse-settings-test");
        const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                          + QLatin1Char('/') + name);
        const auto cleanup = qScopeGuard([&] { QDir(folder).removeRecursively(); });
        QVERIFY(folder.path().contains(QStringLiteral("qttest")));
        const QString key = QStringLiteral("\u017E\u00C3\u00C8\u00C9\u00B6\u00C1\u00C1");
        const QString value = QStringLiteral("\u2020\u0085\u00FF");
        {
            QtServices services(name);
            QVERIFY(services.readSetting(QStringLiteral("Settings"), key).isEmpty());
            services.writeSetting(QStringLiteral("Settings"), key, value);
        }
        QtServices again(name);
        QCOMPARE(again.readSetting(QStringLiteral("Settings"), key), value);
        // Stored per user under the program's name.
        QVERIFY(QFile::exists(folder.filePath(name + QStringLiteral(".conf"))));
    }

    // A removed key leaves the settings file, and reads as empty again.
    void removedSetting_leavesTheFile()
    {
        const QString name = QStringLiteral("eighthouse-settings-remove-test");
        const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                          + QLatin1Char('/') + name);
        const auto cleanup = qScopeGuard([&] { QDir(folder).removeRecursively(); });
        const QString section = QStringLiteral("RecentFiles");
        {
            QtServices services(name);
            services.writeSetting(section, QStringLiteral("File1"), QStringLiteral("/a.eih"));
            services.writeSetting(section, QStringLiteral("File2"), QStringLiteral("/b.eih"));
            services.removeSetting(section, QStringLiteral("File2"));
            services.removeSetting(section, QStringLiteral("File3"));  // never there
        }
        QFile file(folder.filePath(name + QStringLiteral(".conf")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        QVERIFY2(stored.contains("File1=/a.eih"), stored.constData());
        QVERIFY2(!stored.contains("File2") && !stored.contains("File3"), stored.constData());
        QtServices again(name);
        QVERIFY(again.readSetting(section, QStringLiteral("File2")).isEmpty());
        QCOMPARE(again.readSetting(section, QStringLiteral("File1")), QStringLiteral("/a.eih"));
    }

    void writeFileAtomically_replacesWholeFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.eih"));
        QCOMPARE(failureOf(writeFileAtomically(path, "first version, longer")), std::nullopt);
        QCOMPARE(failureOf(writeFileAtomically(path, "second")), std::nullopt);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("second"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.eih")});
    }

    void writeFileAtomically_returnsTheReasonItFailed()
    {
        QTemporaryDir dir;
        const auto failure
            = failureOf(writeFileAtomically(dir.filePath(QStringLiteral("missing/a.eih")), "data"));
        QVERIFY(failure.has_value());
        QVERIFY(!failure->isEmpty());
    }

    // A disk that fills up part way: the buffered bytes that do not fit are
    // only found out when they are flushed, before the old file is replaced.
    void writeFileAtomically_thatCannotWriteEveryByte_failsAndKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.eih"));
        QCOMPARE(failureOf(writeFileAtomically(path, "the old reading, byte for byte")), std::nullopt);

        // The limit is set in a child, so that this process keeps writing freely.
        int reply[2];
        QCOMPARE(::pipe(reply), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(reply[0]);
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{10, 10};
            QByteArray answer = "limit not set";
            if (::setrlimit(RLIMIT_FSIZE, &limit) == 0) {
                const auto failure = failureOf(writeFileAtomically(path, QByteArray(100, 'x')));
                answer = failure ? failure->toUtf8() : QByteArray("written");
            }
            const ssize_t sent
                = ::write(reply[1], answer.constData(), static_cast<std::size_t>(answer.size()));
            ::_exit(sent == answer.size() ? 0 : 1);
        }
        ::close(reply[1]);
        QByteArray answer;
        char buffer[512];
        for (ssize_t n = 0; (n = ::read(reply[0], buffer, sizeof buffer)) > 0;)
            answer.append(buffer, n);
        ::close(reply[0]);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);

        QCOMPARE(QString::fromUtf8(answer),
                 QStringLiteral("The file could not be written: ")
                     + QString::fromLocal8Bit(std::strerror(EFBIG)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("the old reading, byte for byte"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{QStringLiteral("a.eih")});
    }

    // The last step fails: the new contents are complete, but the old file
    // cannot be replaced by them. The save says so, and leaves neither a
    // half-made file nor the new one's temporary copy behind.
    void writeFileAtomically_whoseRenameFails_saysSoAndLeavesNoTemporaryFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.eih"));
        QCOMPARE(failureOf(writeFileAtomically(path, "the old reading")), std::nullopt);
        std::optional<QString> failure;
        {
            const eh::test::RenameOntoFolder folderInTheWay(path);
            failure = failureOf(writeFileAtomically(path, "the new reading"));
            QVERIFY(folderInTheWay.met());
        }
        QCOMPARE(failure,
                 QStringLiteral("The file could not be replaced: ")
                     + QString::fromLocal8Bit(std::strerror(EISDIR)));
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(QDir(path).entryList(QDir::Files), QStringList{QStringLiteral("kept")});
        QCOMPARE(
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            QStringList{QStringLiteral("a.eih")});
    }

    void writeFileAtomically_refusesWhatIsNotARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("pipe") << QStringLiteral("a pipe") << false;
        QTest::newRow("folder") << QStringLiteral("a folder") << false;
        QTest::newRow("link to a pipe") << QStringLiteral("a pipe") << true;
    }

    void writeFileAtomically_refusesWhatIsNotARegularFile()
    {
        QFETCH(QString, kind);
        QFETCH(bool, throughLink);
        QTemporaryDir dir;
        const QString special = dir.filePath(QStringLiteral("special.eih"));
        const QByteArray name = QFile::encodeName(special);
        if (kind == QStringLiteral("a pipe"))
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        else
            QVERIFY(QDir().mkdir(special));
        QString target = special;
        if (throughLink) {
            target = dir.filePath(QStringLiteral("link.eih"));
            QVERIFY(QFile::link(special, target));
        }

        QCOMPARE(failureOf(writeFileAtomically(target, "data")),
                 special + QStringLiteral(" is ") + kind
                     + QStringLiteral(", not a regular file, and was left as it is."));
        struct stat status { };
        QCOMPARE(::lstat(name.constData(), &status), 0);
        QCOMPARE(S_ISFIFO(status.st_mode), kind == QStringLiteral("a pipe"));
        QCOMPARE(S_ISDIR(status.st_mode), kind == QStringLiteral("a folder"));
        QCOMPARE(QFileInfo(target).isSymLink(), throughLink);
        QStringList left{QStringLiteral("special.eih")};
        if (throughLink)
            left.prepend(QStringLiteral("link.eih"));
        QCOMPARE(
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name),
            left);
    }

    // File names as bytes: UTF-8 decodes as ever, anything else comes back
    // byte for byte, and each stray byte is a character of its own.
    void fileName_keepsEveryByte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("characters");
        QTest::newRow("ASCII") << QByteArray("/home/ann/a.eih") << 15;
        QTest::newRow("UTF-8") << QByteArray("/Ren\xc3\xa9"
                                             "e/\xe8\xaa\xad\xf0\x9f\x98\x80")
                               << 10;
        QTest::newRow("Latin-1") << QByteArray("/caf\xe9.eih") << 9;
        QTest::newRow("cut short") << QByteArray("a\xe8\xaa") << 3;
        QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << 2;
        QTest::newRow("encoded surrogate") << QByteArray("\xed\xb2\x80") << 3;
        QTest::newRow("above U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << 4;
        QTest::newRow("every high byte") << [] {
            QByteArray all;
            for (int b = 0x80; b <= 0xFF; ++b)
                all += static_cast<char>(b);
            return all;
        }() << 128;
    }
    void fileName_keepsEveryByte()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, characters);
        const QString name = decodeFileName(bytes);
        QCOMPARE(name.size(), characters);
        QCOMPARE(encodeFileName(name), bytes);
        if (QString::fromUtf8(bytes).toUtf8() == bytes)
            QCOMPARE(name, QString::fromUtf8(bytes));
    }

    // As editors do: a file its permissions keep from being written stays
    // unless the caller says to replace it (after asking the user); a
    // replaced one keeps its permissions. Root too is refused.
    void writeFileAtomically_keepsAReadOnlyFileUnlessToldToReplaceIt_data()
    {
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("the file") << false;
        QTest::newRow("a link to it") << true;
    }
    void writeFileAtomically_keepsAReadOnlyFileUnlessToldToReplaceIt()
    {
        QFETCH(bool, throughLink);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("kept.eih"));
        QCOMPARE(failureOf(writeFileAtomically(target, "old")), std::nullopt);
        QVERIFY(!isReadOnlyFile(target));
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadUser | QFile::ReadOther));
        const QString path = throughLink ? dir.filePath(QStringLiteral("link.eih")) : target;
        if (throughLink)
            QVERIFY(QFile::link(target, path));
        QVERIFY(isReadOnlyFile(path));

        QCOMPARE(failureOf(writeFileAtomically(path, "new")),
                 std::optional(QStringLiteral("\"%1\" is read-only and was left as it is.").arg(target)));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old"));
        file.close();

        QCOMPARE(failureOf(writeFileAtomically(path, "new", ReadOnlyFile::Replace)), std::nullopt);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("new"));
        QCOMPARE(std::filesystem::status(QFile::encodeName(target).toStdString()).permissions()
                     & std::filesystem::perms::all,
                 std::filesystem::perms::owner_read | std::filesystem::perms::others_read);
        QCOMPARE(QFileInfo(path).isSymLink(), throughLink);
        QVERIFY(!isReadOnlyFile(dir.filePath(QStringLiteral("missing.eih"))));
    }

    void writeFileAtomically_writesUnderANameThatIsNotUtf8()
    {
        QTemporaryDir dir;
        const QByteArray name = QFile::encodeName(dir.path()) + "/caf\xe9.eih";
        QCOMPARE(failureOf(writeFileAtomically(decodeFileName(name), "data")), std::nullopt);
        QVERIFY(fileNameExists(decodeFileName(name)));
        std::ifstream file(name.constData(), std::ios::binary);
        QVERIFY(file.is_open());
        QCOMPARE(std::string(std::istreambuf_iterator<char>(file), {}), std::string("data"));
    }

    void writeFileAtomically_keepsALinkAndThePermissionsOfItsTarget()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("target.eih"));
        const QString link = dir.filePath(QStringLiteral("link.eih"));
        QCOMPARE(failureOf(writeFileAtomically(target, "old")), std::nullopt);
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QVERIFY(QFile::link(target, link));

        QCOMPARE(failureOf(writeFileAtomically(link, "new")), std::nullopt);
        QVERIFY(QFileInfo(link).isSymLink());
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("new"));
        QCOMPARE(QFile::permissions(target),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                     | QFile::ReadGroup);
    }
};

QTEST_MAIN(QtServicesTest)
#include "qt_services_test.moc"
