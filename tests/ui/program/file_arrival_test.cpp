// Readings that arrive from outside the Open dialog: a file named on the
// command line, and a file a later start hands to the running program.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <array>
#include <fstream>
#include <utility>

#include "about_box.h"
#include "exit_window.h"
#include "file_name.h"
#include "harness.h"
#include "reading_file.h"
#include "settings_text.h"
#include "startup_options.h"

using namespace eh;
using namespace eh::test;

namespace {

// A request as opening its file gives it back.
ReadingRequest request(const char *name, int day, int month, int year, Sex sex, int compass)
{
    ReadingRequest result;
    result.name = name;
    result.born = {day, month, year};
    result.countedYear = year;  // March and June count for their own year
    result.sex = sex;
    result.compassIndex = compass;
    const Result<ReadingRequest> reopened = parseReadingFile(serializeReading(result));
    if (!reopened)
        qFatal("%s", reopened.error().message.c_str());
    return *reopened;
}

QString writeReading(const QTemporaryDir &dir, const QString &fileName, const ReadingRequest &reading)
{
    const QString path = dir.filePath(fileName);
    const std::string bytes = serializeReading(reading);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), static_cast<qint64>(bytes.size())) < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QString writeBytes(const QTemporaryDir &dir, const QString &fileName, const QByteArray &bytes)
{
    const QString path = dir.filePath(fileName);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QString shownName(const Harness &h)
{
    return control<QLabel>(h.result(), QStringLiteral("lblName"))->text();
}

const ReadingRequest kAnn = request("Ann", 15, 3, 1970, Sex::Female, 2);
const ReadingRequest kBo = request("Bo", 1, 6, 1985, Sex::Male, 5);
const QString kTooShort = QStringLiteral("Please Check The File.\nThe file is empty.");

}  // namespace

class FileArrivalTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void startWithGoodFile_showsItsReadingInsteadOfTheInputWindow()
    {
        QTemporaryDir dir;
        const QString path = writeReading(dir, QStringLiteral("ann.eih"), kAnn);
        Harness h;
        h.program->start(path);
        h.settle();
        QVERIFY(h.services.messages.isEmpty());
        QVERIFY(h.program->inputWindow() == nullptr);
        QVERIFY(h.result().isVisible());
        QCOMPARE(h.program->reading().request, kAnn);
        QCOMPARE(shownName(h), QStringLiteral("Ms. Ann"));
        // As after Open: the exit window is loaded but out of sight.
        QVERIFY(h.program->exitWindow() != nullptr && !h.program->exitWindow()->isVisible());
        QCOMPARE(h.program->recentFiles(), QStringList{path});
    }

    void startWithBadFile_refusesAsOpenDoesThenShowsTheInputWindow_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("empty.eih") << kTooShort;
        QTest::newRow("wrong extension")
            << QByteArray("x") << QStringLiteral("reading.txt")
            << QStringLiteral(
                   "Please Check The File.\nThe file name does not end in \"eih\" (in small letters).");
    }
    void startWithBadFile_refusesAsOpenDoesThenShowsTheInputWindow()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, fileName);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = writeBytes(dir, fileName, contents);

        // The same file through the Open dialog, for the message to match.
        Harness byDialog;
        byDialog.start();
        byDialog.services.fileAnswers.enqueue(path);
        QTest::mouseClick(control<QPushButton>(byDialog.input(), QStringLiteral("cmdOpen")), Qt::LeftButton);
        QCOMPARE(byDialog.services.messages.size(), 1);

        Harness h;
        h.program->start(path);
        h.settle();
        QCOMPARE(h.services.messages.size(), 1);
        const MessageRequest &shown = h.services.messages.constFirst().request;
        QCOMPARE(shown.text, message + QStringLiteral("\n\nFile: ") + path);
        QCOMPARE(shown.text, byDialog.services.messages.constFirst().request.text);
        QCOMPARE(shown.icon, MessageIcon::Critical);
        QVERIFY(h.program->resultWindow() == nullptr);
        QVERIFY(h.input().isVisible());
        QVERIFY(h.program->recentFiles().isEmpty());
    }

    void missingFileAtStart_isRefused()
    {
        QTemporaryDir dir;
        Harness h;
        h.program->start(dir.filePath(QStringLiteral("gone.eih")));
        QCOMPARE(h.services.messages.size(), 1);
        QVERIFY(h.services.messages.constFirst().request.text.startsWith(
            QStringLiteral("Please Check The File.\nThe file could not be opened")));
        QVERIFY(h.input().isVisible());
    }

    void secondStart_handsItsFileOverAndEndsQuietly()
    {
        Harness h;
        h.services.anotherInstanceRunning = true;
        QSignalSpy ended(h.program.get(), &Program::ended);
        h.program->start(QStringLiteral("/home/ann/bo.eih"));
        QCOMPARE(h.services.handedOver, QStringList{QStringLiteral("/home/ann/bo.eih")});
        QVERIFY(h.services.messages.isEmpty());
        QCOMPARE(ended.size(), 1);
        QVERIFY(h.program->inputWindow() == nullptr);
        QVERIFY(h.program->resultWindow() == nullptr);
        QVERIFY(h.services.settings.isEmpty());
    }

    void secondStart_thatCannotReachTheRunningProgram_saysItRuns()
    {
        Harness h;
        h.services.anotherInstanceRunning = true;
        h.services.handOverOutcome = HandOver::Unreachable;
        QSignalSpy ended(h.program.get(), &Program::ended);
        h.program->start(QStringLiteral("/home/ann/bo.eih"));
        QCOMPARE(h.services.handedOver.size(), 1);
        QCOMPARE(h.services.messages.size(), 1);
        QCOMPARE(h.services.messages.constFirst().request.text,
                 QStringLiteral("Application is already running"));
        QCOMPARE(ended.size(), 1);
    }

    void secondStart_whoseRunningProgramEndsFirst_showsTheFileItself()
    {
        QTemporaryDir dir;
        const QString bo = writeReading(dir, QStringLiteral("bo.eih"), kBo);
        Harness h;
        h.services.anotherInstanceRunning = true;
        h.services.handOverOutcome = HandOver::NoInstance;
        QSignalSpy ended(h.program.get(), &Program::ended);
        h.program->start(bo);
        h.settle();
        QCOMPARE(h.services.handedOver, QStringList{bo});
        QVERIFY(h.services.messages.isEmpty());
        QCOMPARE(ended.size(), 0);
        QVERIFY(h.result().isVisible());
        QCOMPARE(h.program->reading().request, kBo);
        // It is the running program now: files handed to it open.
        QVERIFY(h.services.fileReceiver);
    }

    void secondStartWithoutFile_handsNothingOver()
    {
        Harness h;
        h.services.anotherInstanceRunning = true;
        h.start();
        QVERIFY(h.services.handedOver.isEmpty());
        QCOMPARE(h.services.messages.size(), 1);
        QCOMPARE(h.services.messages.constFirst().request.text,
                 QStringLiteral("Application is already running"));
    }

    // Whatever window is up, a handed-over file shows in the result window,
    // as Open would show it, and only the result window is left in sight.
    void handedOverFile_isShownFromEveryWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("input window") << QStringLiteral("input");
        QTest::newRow("result window, replaced") << QStringLiteral("result");
        QTest::newRow("exit window") << QStringLiteral("exit");
    }
    void handedOverFile_isShownFromEveryWindow()
    {
        QFETCH(QString, window);
        QTemporaryDir dir;
        const QString bo = writeReading(dir, QStringLiteral("bo.eih"), kBo);
        Harness h;
        h.start();
        if (window != QStringLiteral("input")) {
            h.requestReading(QStringLiteral("Ann"), 15, QStringLiteral("March"), 1970, false, 2);
            QTest::mouseClick(control<QTabBar>(h.result(), QStringLiteral("TS")), Qt::LeftButton, {},
                              control<QTabBar>(h.result(), QStringLiteral("TS"))->tabRect(3).center());
        }
        if (window == QStringLiteral("exit")) {
            QTest::mouseClick(control<QPushButton>(h.result(), QStringLiteral("cmdExit")), Qt::LeftButton);
            h.settle();
            QVERIFY(h.program->exitWindow()->isVisible());
        }

        const FakeServices::Delivery delivered = h.services.deliverFile(bo);
        h.settle();
        QVERIFY(delivered.taken());
        QVERIFY(h.services.messages.isEmpty());
        QCOMPARE(h.program->reading().request, kBo);
        QVERIFY(h.result().isVisible());
        QCOMPARE(h.result().frontPage(), 0);
        QCOMPARE(shownName(h), QStringLiteral("Mr. Bo"));
        QVERIFY(h.program->inputWindow() == nullptr);
        QVERIFY(!h.program->exitWindow()->isVisible());
        QCOMPARE(h.program->recentFiles().constFirst(), bo);

        // Leaving the reading goes on as usual: to the exit window.
        QTest::mouseClick(control<QPushButton>(h.result(), QStringLiteral("cmdExit")), Qt::LeftButton);
        h.settle();
        QVERIFY(h.program->exitWindow()->isVisible());
        QVERIFY(h.program->resultWindow() == nullptr);
    }

    // A name written under a Latin-1 locale is bytes that are not UTF-8:
    // the very file typed opens, at start as when handed over.
    void latin1FileName_opensAtStartAndWhenHandedOver()
    {
        QTemporaryDir dir;
        const QByteArray name = QFile::encodeName(dir.path()) + "/caf\xe9.eih";
        const QByteArray other = QFile::encodeName(dir.path()) + "/b\xf6.eih";
        for (const auto &[file, reading] : {std::pair{name, kAnn}, std::pair{other, kBo}}) {
            const std::string bytes = serializeReading(reading);
            std::ofstream(file.constData(), std::ios::binary) << bytes;
        }
        QByteArray program("eighthouse");
        QByteArray typed = name;
        std::array<char *, 2> argv{program.data(), typed.data()};
        const StartupOptions options = startupOptions(commandLine(2, argv.data()), QStringLiteral("/"));
        QVERIFY(options.file);
        QCOMPARE(encodeFileName(*options.file), name);

        Harness h;
        h.program->start(*options.file);
        h.settle();
        QVERIFY2(h.services.messages.isEmpty(), qPrintable(h.services.messages.value(0).request.text));
        QCOMPARE(h.program->reading().request, kAnn);

        const FakeServices::Delivery delivered = h.services.deliverFile(decodeFileName(other));
        h.settle();
        QVERIFY(delivered.taken());
        QVERIFY2(h.services.messages.isEmpty(), qPrintable(h.services.messages.value(0).request.text));
        QCOMPARE(h.program->reading().request, kBo);
    }

    // The message says which file could not be opened, its name made safe:
    // a byte that is not UTF-8 as \xHH, a direction override escaped.
    void fileThatCannotBeOpened_isNamedInTheMessage_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Latin-1") << QByteArray("/nowhere/caf\xe9.eih")
                                 << QStringLiteral("/nowhere/caf\\xe9.eih");
        QTest::newRow("override") << QByteArray("/nowhere/a\xe2\x80\xaegpj.eih")
                                  << QStringLiteral("/nowhere/a\\u202Egpj.eih");
        QTest::newRow("escape") << QByteArray("/nowhere/\x1b]2;x\a.eih")
                                << QStringLiteral("/nowhere/\\x1b]2;x\\x07.eih");
    }
    void fileThatCannotBeOpened_isNamedInTheMessage()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, shown);
        Harness h;
        h.program->start(decodeFileName(name));
        h.settle();
        QCOMPARE(h.services.messages.size(), 1);
        const QString text = h.services.messages.constFirst().request.text;
        QVERIFY2(text.startsWith(QStringLiteral("Please Check The File.\nThe file could not be opened")),
                 qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("\n\nFile: ") + shown), qPrintable(text));
    }

    void handedOverBadFile_isRefusedAndTheReadingStays()
    {
        QTemporaryDir dir;
        const QString bad = writeBytes(dir, QStringLiteral("bad.eih"), QByteArray());
        Harness h;
        h.start();
        h.requestReading(QStringLiteral("Ann"), 15, QStringLiteral("March"), 1970, false, 2);
        const Reading before = h.program->reading();
        const FakeServices::Delivery delivered = h.services.deliverFile(bad);
        h.settle();
        // Taken: the running program shows why it cannot show it.
        QVERIFY(delivered.taken());
        QCOMPARE(h.services.messages.size(), 1);
        QCOMPARE(h.services.messages.constFirst().request.text,
                 kTooShort + QStringLiteral("\n\nFile: ") + bad);
        QCOMPARE(h.program->reading(), before);
        QVERIFY(h.result().isVisible());
    }

    void handedOverFile_bringsAMinimisedWindowBack()
    {
        QTemporaryDir dir;
        const QString bo = writeReading(dir, QStringLiteral("bo.eih"), kBo);
        Harness h;
        h.start();
        h.requestReading(QStringLiteral("Ann"), 15, QStringLiteral("March"), 1970, false, 2);
        h.result().showMinimized();
        h.settle();
        QVERIFY(h.result().isMinimized());
        const FakeServices::Delivery delivered = h.services.deliverFile(bo);
        h.settle();
        QVERIFY(delivered.taken());
        QVERIFY(!h.result().isMinimized());
        QCOMPARE(shownName(h), QStringLiteral("Mr. Bo"));
    }

    void fileHandedOverDuringADialog_waitsUntilItIsClosed()
    {
        // The about box is modal over the result window; a reading changed
        // under a dialog would not be the one the dialog acts on.
        QTemporaryDir dir;
        const QString bo = writeReading(dir, QStringLiteral("bo.eih"), kBo);
        Harness h;
        h.start();
        h.requestReading(QStringLiteral("Ann"), 15, QStringLiteral("March"), 1970, false, 2);
        control<QAction>(h.result(), QStringLiteral("mnuAbout"))->trigger();
        h.settle();
        QVERIFY(h.program->aboutBox() != nullptr);
        QVERIFY(QApplication::activeModalWidget() != nullptr);

        const FakeServices::Delivery delivered = h.services.deliverFile(bo);
        h.settle();
        QCOMPARE(shownName(h), QStringLiteral("Ms. Ann"));
        // The later start waits until the file is opened.
        QVERIFY(!delivered.answered());

        h.program->aboutBox()->close();
        QTRY_COMPARE(shownName(h), QStringLiteral("Mr. Bo"));
        QCOMPARE(h.program->reading().request, kBo);
        QVERIFY(delivered.taken());
    }

    // Several starts hand files over while the Settings dialog is open:
    // none is dropped. Each sender waits; when the dialog closes the files
    // open in the order they came, each answered as it opens.
    void filesHandedOverDuringSettings_openEachWhenItCloses_data()
    {
        QTest::addColumn<bool>("fromResult");
        QTest::addColumn<bool>("accept");
        QTest::newRow("input window, cancelled") << false << false;
        QTest::newRow("result window, OK") << true << true;
    }
    void filesHandedOverDuringSettings_openEachWhenItCloses()
    {
        QFETCH(bool, fromResult);
        QFETCH(bool, accept);
        QTemporaryDir dir;
        const QString bo = writeReading(dir, QStringLiteral("bo.eih"), kBo);
        const QString bad = writeBytes(dir, QStringLiteral("bad.eih"), QByteArray());
        const QString cy
            = writeReading(dir, QStringLiteral("cy.eih"), request("Cy", 1, 6, 1972, Sex::Female, 0));
        Harness h;
        h.start();
        QWidget *owner = &h.input();
        if (fromResult) {
            h.requestReading(QStringLiteral("Ann"), 15, QStringLiteral("March"), 1970, false, 2);
            owner = &h.result();
            control<QAction>(h.result(), QStringLiteral("mnuSettings"))->trigger();
        } else {
            QTest::mouseClick(control<QPushButton>(h.input(), QStringLiteral("cmdSettings")), Qt::LeftButton);
        }
        h.settle();
        auto *dialog = owner->findChild<QDialog *>(QStringLiteral("dlgSchools"));
        QVERIFY(dialog && dialog->isVisible());
        const Reading before = h.program->reading();
        const QStringList recentBefore = h.program->recentFiles();

        QList<FakeServices::Delivery> deliveries;
        for (const QString &file : {bo, bad, cy})
            deliveries << h.services.deliverFile(file);
        h.settle();
        for (const FakeServices::Delivery &delivery : deliveries)
            QVERIFY(!delivery.answered());
        QCOMPARE(h.program->reading(), before);
        QVERIFY(h.services.messages.isEmpty());

        control<QPushButton>(*dialog, accept ? QStringLiteral("cmdOk") : QStringLiteral("cmdCancel"))
            ->click();
        QTRY_VERIFY(deliveries.constLast().answered());
        for (const FakeServices::Delivery &delivery : deliveries)
            QVERIFY(delivery.taken());
        // Each was opened: the bad one said why, the good ones are the
        // newest recent files, the last is on screen.
        QCOMPARE(h.services.messages.size(), 1);
        const QString refusal = h.services.messages.constFirst().request.text;
        QVERIFY2(refusal.startsWith(kTooShort) && refusal.contains(bad), qPrintable(refusal));
        QCOMPARE(h.program->recentFiles().mid(0, 2), (QStringList{cy, bo}));
        QCOMPARE(h.program->recentFiles().mid(2), recentBefore);
        QCOMPARE(shownName(h), QStringLiteral("Ms. Cy"));
        QVERIFY(h.result().isVisible());
    }

    void filesNotYetOpenedWhenTheProgramEnds_areRefused()
    {
        QTemporaryDir dir;
        const QString bo = writeReading(dir, QStringLiteral("bo.eih"), kBo);
        Harness h;
        h.start();
        h.requestReading(QStringLiteral("Ann"), 15, QStringLiteral("March"), 1970, false, 2);
        control<QAction>(h.result(), QStringLiteral("mnuAbout"))->trigger();
        h.settle();
        const FakeServices::Delivery delivered = h.services.deliverFile(bo);
        h.settle();
        QVERIFY(!delivered.answered());
        h.program->endProgram();
        // Refused, not taken and dropped: its sender waits for this
        // program to go and then shows the file itself.
        QVERIFY(delivered.answered());
        QVERIFY(!delivered.taken());
        QVERIFY(!h.program->recentFiles().contains(bo));
    }

    void fileHandedOverDuringStartUp_opensOnceStarted()
    {
        // The update reminder's question runs the event loop, in which a
        // file can arrive before the first window is up.
        QTemporaryDir dir;
        const QString bo = writeReading(dir, QStringLiteral("bo.eih"), kBo);
        Harness h;
        // Installed a year ago: the reminder asks at start.
        h.services.settings.insert(QStringLiteral("Settings/") + scrambled(QStringLiteral("Duration")),
                                   scrambled(h.services.today_.addYears(-1).toString(Qt::ISODate)));
        h.services.settings.insert(QStringLiteral("Settings/") + scrambled(QStringLiteral("Install")),
                                   scrambled(QStringLiteral("7")));
        std::optional<FakeServices::Delivery> delivered;
        h.services.beforeMessage = [&] { delivered = h.services.deliverFile(bo); };
        h.start();
        h.services.beforeMessage = nullptr;
        QVERIFY(delivered);
        QCOMPARE(h.services.messages.size(), 1);  // the reminder
        h.settle();
        QVERIFY(delivered->taken());
        QCOMPARE(h.program->reading().request, kBo);
        QVERIFY(h.program->inputWindow() == nullptr);
        QVERIFY(h.result().isVisible());
    }

    void fileHandedOverAfterTheEnd_isIgnored()
    {
        QTemporaryDir dir;
        const QString bo = writeReading(dir, QStringLiteral("bo.eih"), kBo);
        Harness h;
        h.start();
        h.program->endProgram();
        // Refused, so that the later start waits for this program to go
        // rather than ending as if its file were shown.
        const FakeServices::Delivery delivered = h.services.deliverFile(bo);
        QVERIFY(delivered.answered());
        QVERIFY(!delivered.taken());
        h.settle();
        QVERIFY(h.program->resultWindow() == nullptr);
        QVERIFY(h.services.messages.isEmpty());
        h.program.reset();
        QVERIFY(!h.services.fileReceiver);
    }
};

QTEST_MAIN(FileArrivalTest)
#include "file_arrival_test.moc"
