// Saving a reading from the result window and opening it again from the
// input window, as a user does it, with the file dialogs answered in advance.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>

#include "exit_window.h"
#include "harness.h"
#include "reading_file.h"
#include "rename_fault.h"

using namespace eh;
using namespace eh::test;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

QByteArray fileBytes(const ReadingRequest &request)
{
    const std::string bytes = serializeReading(request);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The six lines of a reading file, name, sex, month, day, year and compass
// index, as text; any text, so that files a writer would never make can be made.
struct FileLines {
    QString name = QStringLiteral("Ann");
    QString sex = QStringLiteral("Female");
    QString month = QStringLiteral("March");
    QString day = QStringLiteral("15");
    QString year = QStringLiteral("1970");
    QString compassIndex = QStringLiteral("2");
};

QByteArray fileBytes(const FileLines &lines, const char *lineEnd = "\r\n")
{
    QByteArray bytes;
    for (const QString &line :
         {lines.name, lines.sex, lines.month, lines.day, lines.year, lines.compassIndex}) {
        const std::string scrambled = scrambleText(utf8ToCp1252(line.toStdString()));
        bytes.append(scrambled.data(), static_cast<qsizetype>(scrambled.size()));
        bytes.append(lineEnd);
    }
    return bytes;
}

bool isFifo(const QString &path)
{
    struct stat status { };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

QString makeFifo(const QString &path)
{
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        qFatal("mkfifo failed: %s", std::strerror(errno));
    return path;
}

// Holds the file size limit of this process at `bytes` while it lives, with
// the signal that would end the process ignored, as a full disk sends none.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, saved_.rlim_max};
        ok_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedHandler_);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool ok() const { return ok_; }

private:
    rlimit saved_{};
    void (*savedHandler_)(int) = SIG_DFL;
    bool ok_ = false;
};

// Should the program wait on the pipe for a writer, comes along as one after
// a while and closes again, so that the wait ends with an empty read and the
// test fails on what the program shows instead of hanging.
class PipeWatchdog {
public:
    explicit PipeWatchdog(const QString &path)
        : path_(QFile::encodeName(path))
        , thread_([this] {
            std::unique_lock lock(mutex_);
            if (done_.wait_for(lock, std::chrono::seconds(10), [this] { return finished_; }))
                return;
            const int fd = ::open(path_.constData(), O_RDWR);
            if (fd >= 0)
                ::close(fd);
        })
    { }
    ~PipeWatchdog()
    {
        {
            const std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_all();
        thread_.join();
    }
    PipeWatchdog(const PipeWatchdog &) = delete;
    PipeWatchdog &operator=(const PipeWatchdog &) = delete;

private:
    QByteArray path_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

FileLines sampleReading()
{
    return {};
}

void clickSave(Harness &h)
{
    QTest::mouseClick(control<QPushButton>(h.result(), QStringLiteral("cmdPrint")), Qt::LeftButton);
    h.settle();
}

void clickOpen(Harness &h)
{
    QTest::mouseClick(control<QPushButton>(h.input(), QStringLiteral("cmdOpen")), Qt::LeftButton);
    h.settle();
}

}  // namespace

class ReadingFileCommandsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void saveThenOpen_sameRun_showsTheSameReading()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ann.eih"));
        Harness h;
        h.start();
        h.requestReading(QStringLiteral("Ann"), 10, QStringLiteral("January"), 1970, false, 5);
        QTest::mouseClick(control<QTabBar>(h.result(), QStringLiteral("TS")), Qt::LeftButton, {},
                          control<QTabBar>(h.result(), QStringLiteral("TS"))->tabRect(2).center());
        const QStringList shown = allLabelTexts(h.result());

        h.services.fileAnswers.enqueue(path);
        clickSave(h);
        const FileDialogRequest &save = h.services.fileDialogs.constLast();
        QCOMPARE(save.kind, FileDialogKind::Save);
        QCOMPARE(save.title, QStringLiteral("Feng Shui Eight House"));
        QCOMPARE(save.filter, QStringLiteral("Eight House Feng Shui Reading (*.eih);;All Files (*)"));
        QCOMPARE(save.defaultSuffix, QStringLiteral("eih"));
        QVERIFY(save.confirmOverwrite);
        // Saving leaves the window as it was, on the same tab.
        QCOMPARE(h.result().frontPage(), 2);
        QVERIFY(h.services.messages.isEmpty());

        // Six lines, the January birth stored with the year before.
        const ReadingRequest expected = h.program->reading().request;
        QCOMPARE(expected.countedYear, 1969);
        QCOMPARE(readAll(path), fileBytes(expected));
        // Ann, Female, January, 10, 1969, 5: every byte plus 85, lines ended by CR LF.
        QCOMPARE(readAll(path),
                 QByteArray::fromHex("96c3c30d0a9bbac2b6c1ba0d0a9fb6c3cab6c7ce0d0a86850d0a868e8b8e0d0a"
                                     "8a0d0a"));

        QTest::mouseClick(control<QPushButton>(h.result(), QStringLiteral("cmdBack")), Qt::LeftButton);
        h.settle();
        h.services.fileAnswers.enqueue(path);
        clickOpen(h);
        const FileDialogRequest &open = h.services.fileDialogs.constLast();
        QCOMPARE(open.kind, FileDialogKind::Open);
        QCOMPARE(open.title, QStringLiteral("Select the source file"));
        QCOMPARE(open.filter, QStringLiteral("Eight House Feng Shui Reading (*.eih);;All Files (*)"));
        QVERIFY(open.fileMustExist);

        QVERIFY(h.services.messages.isEmpty());
        QCOMPARE(h.program->reading().request, expected);  // the year is not shifted a second time
        QCOMPARE(allLabelTexts(h.result()).join(QLatin1Char('\n')).remove(QStringLiteral("lblName=")),
                 shown.join(QLatin1Char('\n')).remove(QStringLiteral("lblName=")));
        // Only the result window is left on screen, on its first tab.
        QVERIFY(h.program->inputWindow() == nullptr);
        QVERIFY(h.result().isVisible());
        QCOMPARE(h.result().frontPage(), 0);
        QVERIFY(h.program->exitWindow() == nullptr || !h.program->exitWindow()->isVisible());
        QCOMPARE(control<QLabel>(h.result(), QStringLiteral("lblName"))->text(), QStringLiteral("Ms. Ann"));
    }

    void saveThenOpen_acrossRestart_computesTheSameReading_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<bool>("male");
        QTest::addColumn<QString>("storedYear");
        QTest::newRow("January 1900 counts as 1899")
            << 15 << QStringLiteral("January") << 1900 << true << QStringLiteral("1899");
        QTest::newRow("February 1970")
            << 28 << QStringLiteral("February") << 1970 << false << QStringLiteral("1969");
        QTest::newRow("December 2050")
            << 31 << QStringLiteral("December") << 2050 << true << QStringLiteral("2050");
    }

    void saveThenOpen_acrossRestart_computesTheSameReading()
    {
        QFETCH(int, day);
        QFETCH(QString, month);
        QFETCH(int, year);
        QFETCH(bool, male);
        QFETCH(QString, storedYear);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("reading.eih"));

        QStringList shown;
        Reading saved;
        {
            Harness first;
            first.start();
            first.requestReading(QStringLiteral("Bo"), day, month, year, male, 7);
            shown = allLabelTexts(first.result());
            saved = first.program->reading();
            first.services.fileAnswers.enqueue(path);
            clickSave(first);
        }
        QCOMPARE(QStringLiteral("%1").arg(saved.request.countedYear), storedYear);

        Harness second;
        second.start();
        second.services.fileAnswers.enqueue(path);
        clickOpen(second);
        QVERIFY(second.services.messages.isEmpty());
        QCOMPARE(second.program->reading(), saved);
        QCOMPARE(allLabelTexts(second.result()), shown);
    }

    void openCancelled_changesNothing()
    {
        Harness h;
        h.start();
        QTest::keyClicks(control<QLineEdit>(h.input(), QStringLiteral("txtName")), QStringLiteral("Ann"));
        clickOpen(h);
        QCOMPARE(h.services.fileDialogs.size(), 1);
        QVERIFY(h.services.messages.isEmpty());
        QVERIFY(h.program->resultWindow() == nullptr);
        QCOMPARE(control<QLineEdit>(h.input(), QStringLiteral("txtName"))->text(), QStringLiteral("Ann"));
    }

    void saveCancelled_writesNothing()
    {
        QTemporaryDir dir;
        Harness h;
        h.start();
        h.requestReading(QStringLiteral("Ann"), 1, QStringLiteral("May"), 1980, true, 0);
        clickSave(h);
        QCOMPARE(h.services.fileDialogs.size(), 1);
        QVERIFY(h.services.messages.isEmpty());
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void openBadFile_showsCheckFileMessageAndStays_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("message");

        const QString check = QStringLiteral("Please Check The File.");
        FileLines badSex;
        badSex.sex = QStringLiteral("male");
        FileLines badMonth;
        badMonth.month = QStringLiteral("Marchh");
        FileLines badDay;
        badDay.day = QStringLiteral("32");
        FileLines badYear;
        badYear.year = QStringLiteral("197");
        FileLines badCompass;
        badCompass.compassIndex = QStringLiteral("8");
        const QByteArray good = fileBytes(sampleReading());
        const QByteArray threeLines
            = good.left(good.indexOf("\r\n", good.indexOf("\r\n", good.indexOf("\r\n") + 2) + 2) + 2);

        const QString notEih
            = check + QStringLiteral("\nThe file name does not end in \"eih\" (in small letters).");
        QTest::newRow("capital extension") << QStringLiteral("reading.EIH") << good << notEih;
        QTest::newRow("other extension") << QStringLiteral("reading.txt") << good << notEih;
        QTest::newRow("empty") << QStringLiteral("empty.eih") << QByteArray()
                               << check + QStringLiteral("\nThe file is empty.");
        QTest::newRow("three lines") << QStringLiteral("short.eih") << threeLines
                                     << check + QStringLiteral("\nThe file has only 3 of its 6 lines.");
        QTest::newRow("garbage") << QStringLiteral("garbage.eih")
                                 << QByteArray("\x01\x02 not a reading\n\xff\xfe")
                                 << check + QStringLiteral("\nThe file has only 2 of its 6 lines.");
        QTest::newRow("sex") << QStringLiteral("sex.eih") << fileBytes(badSex)
                             << check + QStringLiteral("\nLine 2 is not a valid sex.");
        QTest::newRow("month") << QStringLiteral("month.eih") << fileBytes(badMonth)
                               << check + QStringLiteral("\nLine 3 is not a valid month.");
        QTest::newRow("day") << QStringLiteral("day.eih") << fileBytes(badDay)
                             << check + QStringLiteral("\nLine 4 is not a valid day.");
        QTest::newRow("year") << QStringLiteral("year.eih") << fileBytes(badYear)
                              << check + QStringLiteral("\nLine 5 is not a valid year.");
        QTest::newRow("compass") << QStringLiteral("compass.eih") << fileBytes(badCompass)
                                 << check + QStringLiteral("\nLine 6 is not a valid compass index.");
    }

    void openBadFile_showsCheckFileMessageAndStays()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, contents);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(fileName);
        writeFile(path, contents);

        Harness h;
        h.start();
        QTest::keyClicks(control<QLineEdit>(h.input(), QStringLiteral("txtName")), QStringLiteral("Typed"));
        control<QComboBox>(h.input(), QStringLiteral("cboCompass"))->setCurrentIndex(6);
        h.services.fileAnswers.enqueue(path);
        clickOpen(h);

        QCOMPARE(h.services.messages.size(), 1);
        const MessageRequest &shown = h.services.messages.constFirst().request;
        // The reason, then which file it was.
        QCOMPARE(shown.text, message + QStringLiteral("\n\nFile: ") + path);
        QCOMPARE(shown.icon, MessageIcon::Critical);
        QCOMPARE(shown.title, QStringLiteral("Zephyr Eight House Feng Shui"));
        QVERIFY(h.program->resultWindow() == nullptr);
        QVERIFY(h.input().isVisible());
        QCOMPARE(control<QLineEdit>(h.input(), QStringLiteral("txtName"))->text(), QStringLiteral("Typed"));
        QCOMPARE(control<QComboBox>(h.input(), QStringLiteral("cboCompass"))->currentIndex(), 6);
        QCOMPARE(h.program->reading(), Reading{});
    }

    void openMissingFile_namesTheProblem()
    {
        QTemporaryDir dir;
        Harness h;
        h.start();
        h.services.fileAnswers.enqueue(dir.filePath(QStringLiteral("gone.eih")));
        clickOpen(h);
        QCOMPARE(h.services.messages.size(), 1);
        QVERIFY(h.services.messages.constFirst().request.text.startsWith(
            QStringLiteral("Please Check The File.\nThe file could not be opened")));
        QVERIFY(h.program->resultWindow() == nullptr);
    }

    void openOddButValidFile_isComputed()
    {
        // Day 31 with April and a year outside the list are a reading all the same.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("odd.eih"));
        FileLines odd;
        odd.day = QStringLiteral("31");
        odd.month = QStringLiteral("April");
        odd.year = QStringLiteral("1899");
        odd.name = QString();
        writeFile(path, fileBytes(odd));

        Harness h;
        h.start();
        h.services.fileAnswers.enqueue(path);
        clickOpen(h);
        QVERIFY(h.services.messages.isEmpty());
        QCOMPARE(h.program->reading().request.countedYear, 1899);
        QCOMPARE(control<QLabel>(h.result(), QStringLiteral("lblFengShuiKuaNo"))->text(),
                 QStringLiteral("4"));  // female, 1899
        QCOMPARE(control<QLabel>(h.result(), QStringLiteral("lblName"))->text(), QStringLiteral("Ms. "));
    }

    void openNameWithMarkup_isShownAsStored()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("markup.eih"));
        FileLines lines;
        lines.name = QStringLiteral("<u>ab</u><img src=\"x.png\">");
        writeFile(path, fileBytes(lines));

        Harness h;
        h.start();
        h.services.fileAnswers.enqueue(path);
        clickOpen(h);
        QVERIFY(h.services.messages.isEmpty());
        const auto *label = control<QLabel>(h.result(), QStringLiteral("lblName"));
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), QStringLiteral("Ms. ") + lines.name);
        QVERIFY(label->sizeHint().width() >= label->fontMetrics().horizontalAdvance(label->text()));
    }

    void saveNameWithAccent_asksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No writes nothing") << false;
        QTest::newRow("Yes stores the name without it") << true;
    }

    void saveNameWithAccent_asksFirst()
    {
        QFETCH(bool, yes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("renee.eih"));
        Harness h;
        h.start();
        h.requestReading(QStringLiteral("Renée Zoë"), 1, QStringLiteral("May"), 1980, false, 0);
        h.services.messageAnswers.enqueue(yes ? MessageAnswer::Yes : MessageAnswer::No);
        h.services.fileAnswers.enqueue(path);
        clickSave(h);

        QCOMPARE(h.services.messages.size(), 1);
        const MessageRequest &question = h.services.messages.constFirst().request;
        QCOMPARE(question.buttons, MessageButtons::YesNo);
        QVERIFY2(question.text.contains(QStringLiteral("\nRene Zo\n")), qPrintable(question.text));
        if (!yes) {
            QVERIFY(h.services.fileDialogs.isEmpty());
            QVERIFY(!QFile::exists(path));
            return;
        }
        ReadingRequest stored = h.program->reading().request;
        stored.name = "Rene Zo";
        QCOMPARE(readAll(path), fileBytes(stored));
        // The reading on screen keeps the name as typed.
        QCOMPARE(control<QLabel>(h.result(), QStringLiteral("lblName"))->text(),
                 QStringLiteral("Ms. Renée Zoë"));
    }

    // As editors do: a read-only file is replaced only after a Yes, and the
    // new file stays read-only.
    void saveOverAReadOnlyFile_asksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No keeps the file") << false;
        QTest::newRow("Yes replaces it") << true;
    }
    void saveOverAReadOnlyFile_asksFirst()
    {
        QFETCH(bool, yes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.eih"));
        const QByteArray old = fileBytes(sampleReading());
        writeFile(path, old);
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup));
        Harness h;
        h.start();
        h.requestReading(QStringLiteral("Ann"), 1, QStringLiteral("May"), 1980, true, 0);
        h.services.fileAnswers.enqueue(path);
        h.services.messageAnswers.enqueue(yes ? MessageAnswer::Yes : MessageAnswer::No);
        clickSave(h);

        QCOMPARE(h.services.messages.size(), 1);
        const MessageRequest &question = h.services.messages.constFirst().request;
        QCOMPARE(question.buttons, MessageButtons::YesNo);
        QCOMPARE(question.text, QStringLiteral("The file \"%1\" is read-only. Replace it anyway?").arg(path));
        QCOMPARE(readAll(path), yes ? fileBytes(h.program->reading().request) : old);
        // The mode itself: QFile's "user" bits say what root may do.
        QCOMPARE(std::filesystem::status(QFile::encodeName(path).toStdString()).permissions()
                     & std::filesystem::perms::all,
                 std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
        QCOMPARE(h.program->recentFiles().contains(path), yes);
    }

    void saveFails_showsWhyAndKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.eih"));
        const QByteArray old = fileBytes(sampleReading());
        writeFile(path, old);
        // An immutable file cannot be replaced, not even by root.
        if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) != 0)
            QSKIP("chattr +i is not available on this file system");
        const auto unlock = qScopeGuard([&] {
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
        });

        Harness h;
        h.start();
        h.requestReading(QStringLiteral("Ann"), 1, QStringLiteral("May"), 1980, true, 0);
        h.services.fileAnswers.enqueue(path);
        clickSave(h);

        QCOMPARE(h.services.messages.size(), 1);
        const MessageRequest &shown = h.services.messages.constFirst().request;
        QCOMPARE(shown.icon, MessageIcon::Critical);
        QCOMPARE(shown.title, QStringLiteral("Zephyr Eight House Feng Shui"));
        QVERIFY(shown.text.startsWith(QStringLiteral("The reading was not saved.\n")));
        QVERIFY(shown.text.size() > QStringLiteral("The reading was not saved.\n").size());
        QCOMPARE(readAll(path), old);
        QVERIFY(h.result().isVisible());
    }

    // The same on any file system and for root: the new file is written in
    // full, and then cannot take the old one's place.
    void saveWhoseLastStepFails_showsWhyAndLeavesNoTemporaryFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.eih"));
        writeFile(path, fileBytes(sampleReading()));
        Harness h;
        h.start();
        h.requestReading(QStringLiteral("Ann"), 1, QStringLiteral("May"), 1980, true, 0);
        h.services.fileAnswers.enqueue(path);
        {
            const RenameOntoFolder folderInTheWay(path);
            clickSave(h);
            QVERIFY(folderInTheWay.met());
        }

        QCOMPARE(h.services.messages.size(), 1);
        const MessageRequest &shown = h.services.messages.constFirst().request;
        QCOMPARE(shown.icon, MessageIcon::Critical);
        QCOMPARE(shown.text,
                 QStringLiteral("The reading was not saved.\nThe file could not be replaced: ")
                     + QString::fromLocal8Bit(std::strerror(EISDIR)));
        QCOMPARE(
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            QStringList{QStringLiteral("kept.eih")});
        QVERIFY(h.result().isVisible());
    }

    void saveWhenTheDiskFills_showsWhyAndKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.eih"));
        const QByteArray old = fileBytes(sampleReading());
        writeFile(path, old);
        Harness h;
        h.start();
        h.requestReading(QStringLiteral("Bob Brown"), 15, QStringLiteral("June"), 1980, true, 5);
        h.services.fileAnswers.enqueue(path);
        {
            // Ten bytes fit, the rest of the reading does not.
            const FileSizeLimit limit(10);
            QVERIFY(limit.ok());
            clickSave(h);
        }

        QCOMPARE(h.services.messages.size(), 1);
        const MessageRequest &shown = h.services.messages.constFirst().request;
        QCOMPARE(shown.icon, MessageIcon::Critical);
        QCOMPARE(shown.text,
                 QStringLiteral("The reading was not saved.\nThe file could not be written: ")
                     + QString::fromLocal8Bit(std::strerror(EFBIG)));
        QCOMPARE(readAll(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{QStringLiteral("kept.eih")});
        QVERIFY(h.result().isVisible());
    }

    void saveOntoAPipe_refusesAndLeavesIt()
    {
        QTemporaryDir dir;
        const QString fifo = makeFifo(dir.filePath(QStringLiteral("pipe.eih")));
        Harness h;
        h.start();
        h.requestReading(QStringLiteral("Ann"), 1, QStringLiteral("May"), 1980, true, 0);
        h.services.fileAnswers.enqueue(fifo);
        clickSave(h);

        QCOMPARE(h.services.messages.size(), 1);
        const MessageRequest &shown = h.services.messages.constFirst().request;
        QCOMPARE(shown.icon, MessageIcon::Critical);
        QCOMPARE(shown.text,
                 QStringLiteral("The reading was not saved.\n") + fifo
                     + QStringLiteral(" is a pipe, not a regular file, and was left as it is."));
        QVERIFY(isFifo(fifo));
        QCOMPARE(
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            QStringList{QStringLiteral("pipe.eih")});
    }

    void openPipe_refusesWithoutWaiting()
    {
        QTemporaryDir dir;
        const QString fifo = makeFifo(dir.filePath(QStringLiteral("pipe.eih")));
        Harness h;
        h.start();
        h.services.fileAnswers.enqueue(fifo);
        {
            const PipeWatchdog watchdog(fifo);
            clickOpen(h);
        }
        QCOMPARE(h.services.messages.size(), 1);
        const MessageRequest &shown = h.services.messages.constFirst().request;
        QCOMPARE(shown.icon, MessageIcon::Critical);
        QCOMPARE(shown.text,
                 QStringLiteral("Please Check The File.\nThe file could not be opened: it is not a regular "
                                "file.\n\nFile: ")
                     + fifo);
        QVERIFY(h.program->resultWindow() == nullptr);
        QVERIFY(h.input().isVisible());
    }

    // The longest name a reading file holds makes a file of the largest size
    // open takes. An opened file with lines ended by LF alone can hold a few
    // letters more; saving it again must refuse rather than write a file
    // that would not open.
    void saveLongName_writesOnlyWhatOpensAgain_data()
    {
        QTest::addColumn<int>("extraLetters");
        QTest::addColumn<bool>("saved");
        QTest::newRow("the longest name") << 0 << true;
        QTest::newRow("one letter more") << 1 << false;
    }

    void saveLongName_writesOnlyWhatOpensAgain()
    {
        QFETCH(int, extraLetters);
        QFETCH(bool, saved);
        QTemporaryDir dir;
        FileLines lines = sampleReading();
        lines.name.clear();
        const auto longest
            = static_cast<int>(kLargestReadingFile) - static_cast<int>(fileBytes(lines).size());
        lines.name = QString(longest + extraLetters, QChar(0x20AC));
        const QString opened = dir.filePath(QStringLiteral("opened.eih"));
        writeFile(opened, fileBytes(lines, "\n"));
        const QString path = dir.filePath(QStringLiteral("saved.eih"));

        Harness h;
        h.start();
        h.services.fileAnswers.enqueue(opened);
        clickOpen(h);
        QVERIFY(h.services.messages.isEmpty());
        h.services.fileAnswers.enqueue(path);
        clickSave(h);

        if (saved) {
            QVERIFY(h.services.messages.isEmpty());
            QCOMPARE(readAll(path), fileBytes(lines));
            QCOMPARE(readAll(path).size(), static_cast<qsizetype>(kLargestReadingFile));
            Harness again;
            again.start();
            again.services.fileAnswers.enqueue(path);
            clickOpen(again);
            QVERIFY(again.services.messages.isEmpty());
            QCOMPARE(again.program->reading(), h.program->reading());
            return;
        }
        QCOMPARE(h.services.messages.size(), 1);
        const MessageRequest &shown = h.services.messages.constFirst().request;
        QCOMPARE(shown.icon, MessageIcon::Critical);
        QCOMPARE(shown.text,
                 QStringLiteral("The reading was not saved.\nThe name is too long for a reading file: it "
                                "has %1 letters, and a reading file holds at most %2.")
                     .arg(longest + 1)
                     .arg(longest));
        // Refused before a file was asked for: the one dialog is the open's.
        QCOMPARE(h.services.fileDialogs.size(), 1);
        QVERIFY(!QFile::exists(path));
    }

    void saveIntoMissingFolder_showsWhy()
    {
        QTemporaryDir dir;
        Harness h;
        h.start();
        h.requestReading(QStringLiteral("Ann"), 1, QStringLiteral("May"), 1980, true, 0);
        h.services.fileAnswers.enqueue(dir.filePath(QStringLiteral("no/such/folder/a.eih")));
        clickSave(h);
        QCOMPARE(h.services.messages.size(), 1);
        QVERIFY(h.services.messages.constFirst().request.text.startsWith(
            QStringLiteral("The reading was not saved.")));
    }
};

QTEST_MAIN(ReadingFileCommandsTest)
#include "reading_file_commands_test.moc"
