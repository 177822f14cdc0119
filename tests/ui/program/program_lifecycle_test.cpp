// The program's whole life: start-up with its update reminder and offer
// label, the single instance, and every road from a reading to the end.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>

#include "about_box.h"
#include "exit_window.h"
#include "fit_text.h"
#include "harness.h"
#include "language.h"
#include "qt_services.h"
#include "settings_text.h"
#include "widgets.h"

using namespace eh;
using namespace eh::test;

namespace {

// Key under which the program keeps a day, written scrambled. The tests read it back with
// unscrambled() and compare it with the fake clock's today, whose ISO form the literal in these
// tests spells out.
const QString kDuration = QStringLiteral("Settings/") + scrambled(QStringLiteral("Duration"));
// Key for a count the program keeps next to the day. After a reminder it holds the absolute day
// gap minus one: a day stored 15 days back leaves "14". An unreadable day resets it to "1".
const QString kInstall = QStringLiteral("Settings/") + scrambled(QStringLiteral("Install"));
// The only address a test expects to be opened, and only after a Yes to the update reminder.
const QUrl kUpdatePage(
    QStringLiteral("http://program.test.example/download-zephyr-free-eight-house-feng-shui.html"));

// Seeds the fake settings as if an earlier run had stored date. Both keys are written through
// scrambled(), which is how the program stores them, so the program reads them as its own.
void storeDate(FakeServices &services, const QString &date)
{
    services.settings.insert(kDuration, scrambled(date));
    // A seed of "7" matches none of the values the tests expect afterwards, so any expected value
    // proves the program rewrote the key.
    services.settings.insert(kInstall, scrambled(QStringLiteral("7")));
}

}  // namespace

// Each slot builds its own Harness, so the fake settings, queued answers, random draws and
// recorded messages never carry over from one test to the next.
class ProgramLifecycleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Test mode points the standard locations at test folders, so no test reads or writes the real
    // user's settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void firstStart_storesBothKeysScrambledWithoutMessage()
    {
        Harness h;
        h.start();
        QVERIFY(h.services.messages.isEmpty());
        QVERIFY(h.input().isVisible());
        // Exactly two entries: the first start writes the day and the count and nothing else.
        QCOMPARE(h.services.settings.size(), 2);
        // Nothing is stored in plain text: "Install" = "1" is held as bytes plus 85.
        QCOMPARE(kInstall, QStringLiteral("Settings/\u017E\u00C3\u00C8\u00C9\u00B6\u00C1\u00C1"));
        QCOMPARE(h.services.settings.value(kInstall), QStringLiteral("\u2020"));
        QCOMPARE(unscrambled(h.services.settings.value(kDuration)), QStringLiteral("2026-12-12"));
        // The raw stored value must differ from the readable day, so the day is not kept in plain
        // text.
        QVERIFY(h.services.settings.value(kDuration) != QStringLiteral("2026-12-12"));
    }

    // Rows on both sides of the threshold in both directions. The gap counts whichever way it
    // points, so 14 days ahead stays silent and 20 ahead reminds, like 15 back.
    void updateReminder_firesFromTheFifteenthDay_data()
    {
        QTest::addColumn<int>("daysFromToday");
        QTest::addColumn<bool>("reminds");
        QTest::addColumn<bool>("answerYes");
        QTest::newRow("14 days ago") << -14 << false << false;
        QTest::newRow("15 days ago, Yes") << -15 << true << true;
        QTest::newRow("15 days ago, No") << -15 << true << false;
        QTest::newRow("14 days ahead") << 14 << false << false;
        QTest::newRow("20 days ahead, Yes") << 20 << true << true;
        QTest::newRow("400 days ago, No") << -400 << true << false;
    }

    void updateReminder_firesFromTheFifteenthDay()
    {
        QFETCH(int, daysFromToday);
        QFETCH(bool, reminds);
        QFETCH(bool, answerYes);
        Harness h;
        // Dates are built from the harness's fixed today, so the outcome never depends on the real
        // clock.
        const QDate stored = h.services.today_.addDays(daysFromToday);
        storeDate(h.services, stored.toString(Qt::ISODate));
        // A copy taken before start, so a silent start can be checked to have rewritten nothing.
        const auto before = h.services.settings;
        // The answer is queued before start, because the reminder comes up during start.
        h.services.messageAnswers.enqueue(answerYes ? MessageAnswer::Yes : MessageAnswer::No);
        h.start();

        // Without a reminder both the message list and the settings must stay as they were.
        if (!reminds) {
            QVERIFY(h.services.messages.isEmpty());
            QCOMPARE(h.services.settings, before);
            return;
        }
        QCOMPARE(h.services.messages.size(), 1);
        const MessageRequest &shown = h.services.messages.constFirst().request;
        // The two sentences are joined by a carriage return, and the comparison is exact, so that
        // character must stay.
        QCOMPARE(shown.text,
                 QStringLiteral("There maybe an update to this software available\rDo you want to check "
                                "for an update?"));
        QCOMPARE(shown.buttons, MessageButtons::YesNo);
        QCOMPARE(shown.icon, MessageIcon::Information);
        QCOMPARE(shown.title, QStringLiteral("Zephyr Eight House Feng Shui"));
        // Either answer moves the stored day to today.
        QCOMPARE(unscrambled(h.services.settings.value(kDuration)), QStringLiteral("2026-12-12"));
        // The count becomes abs(daysFromToday) - 1. Worked: -15 gives "14", 20 gives "19", -400
        // gives "399".
        QCOMPARE(unscrambled(h.services.settings.value(kInstall)),
                 QString::number(std::abs(daysFromToday) - 1));
        // Only Yes opens the page. No opens nothing at all.
        QCOMPARE(h.services.openedUrls, answerYes ? QList<QUrl>{kUpdatePage} : QList<QUrl>{});
        // The input window still appears after the reminder, whatever the answer.
        QVERIFY(h.input().isVisible());
    }

    // A stored day that cannot be parsed brings no reminder. It sets the day to today and the
    // count back to "1" over the seeded "7".
    void unreadableStoredDate_startsCountingAgain()
    {
        Harness h;
        storeDate(h.services, QStringLiteral("12/31/99 garbage"));
        h.start();
        QVERIFY(h.services.messages.isEmpty());
        QCOMPARE(unscrambled(h.services.settings.value(kDuration)), QStringLiteral("2026-12-12"));
        QCOMPARE(unscrambled(h.services.settings.value(kInstall)), QStringLiteral("1"));
    }

    // The fake reports another instance, so the refusal path is taken before any window exists.
    void secondInstance_isRefusedAndEnds()
    {
        Harness h;
        h.services.anotherInstanceRunning = true;
        QSignalSpy ended(h.program.get(), &Program::ended);
        h.start();
        QCOMPARE(h.services.messages.size(), 1);
        QCOMPARE(h.services.messages.constFirst().request.text,
                 QStringLiteral("Application is already running"));
        QCOMPARE(h.services.messages.constFirst().request.icon, MessageIcon::Information);
        // Refusal ends the program exactly once through the ended signal.
        QCOMPARE(ended.size(), 1);
        QVERIFY(h.program->inputWindow() == nullptr);
        QVERIFY(h.services.settings.isEmpty());  // nothing else ran
    }

    // Uses the real QtServices lock. The pid in the name keeps concurrent test runs from sharing a
    // lock.
    void singleInstanceLock_refusesWhileHeldAndSurvivesACrash()
    {
        const QString name
            = QStringLiteral("eighthouse-lock-test-%1").arg(QCoreApplication::applicationPid());
        // A runtime folder of the test's own, so that no lock is left behind.
        QTemporaryDir run;
        // Qt expects XDG_RUNTIME_DIR to be accessible by its owner only, so the folder is limited
        // to owner rights before use.
        QVERIFY(QFile::setPermissions(
            run.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        // Whether the variable was set is saved apart from its value, because an empty value and
        // an unset variable are restored differently.
        const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(run.path()));
        // The guard restores the environment even when a QVERIFY returns early.
        const auto restore = qScopeGuard([&] {
            if (hadRuntime)
                qputenv("XDG_RUNTIME_DIR", oldRuntime);
            else
                qunsetenv("XDG_RUNTIME_DIR");
        });
        {
            // While first holds the lock, a second object with the same name must fail to claim
            // it. The braces end both objects before the stale-lock part begins.
            QtServices first(name);
            QVERIFY(first.claimSingleInstance());
            QtServices second(name);
            QVERIFY(!second.claimSingleInstance());
        }
        // A crashed instance leaves its lock file behind, naming a process
        // that no longer runs: the next start takes the lock over.
        QProcess gone;
        // Running a command that exits at once yields a process id that no longer runs.
        gone.start(QStringLiteral("true"));
        QVERIFY(gone.waitForFinished());
        // After the process has finished, processId() may report 0. In that case a fixed large pid
        // is written instead.
        const qint64 deadPid = gone.processId() ? gone.processId() : 999999;
        // instanceLockPath returns a Result that is checked before it is dereferenced below.
        const Result<QString> lockPath = instanceLockPath(name);
        QVERIFY(lockPath);
        QFile stale(*lockPath);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        // Writes pid, application name and host name on separate lines, the layout QLockFile
        // reads. The lock therefore looks held on this host by a dead process.
        stale.write(QByteArray::number(deadPid) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n'
                    + QSysInfo::machineHostName().toUtf8() + '\n');
        stale.close();
        QtServices next(name);
        // The claim succeeds because a lock naming a dead local process counts as stale and is
        // taken over.
        QVERIFY(next.claimSingleInstance());
    }

    // Rows fit number = 6 * draw + 1 rounded half to even. Worked: 0.25 gives 2.5, which rounds to
    // 2; 2.5/6 gives 3.5, which rounds to 4; 0.99 gives 6.94, which rounds to 7. In these rows
    // only 1 and 5 leave the co-brand label in front.
    void offerLabel_isChosenOnceAtStart_data()
    {
        QTest::addColumn<double>("draw");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("fullBrandInFront");
        QTest::newRow("0 gives 1") << 0.0 << 1 << false;
        QTest::newRow("0.1 gives 2") << 0.1 << 2 << true;
        QTest::newRow("2.5 rounds to even 2") << 0.25 << 2 << true;
        QTest::newRow("3.5 rounds to even 4") << 2.5 / 6.0 << 4 << true;
        QTest::newRow("0.5 gives 4") << 0.5 << 4 << true;
        QTest::newRow("0.7 gives 5") << 0.7 << 5 << false;
        QTest::newRow("0.99 gives 7, the designed order") << 0.99 << 7 << true;
    }

    void offerLabel_isChosenOnceAtStart()
    {
        QFETCH(double, draw);
        QFETCH(int, number);
        QFETCH(bool, fullBrandInFront);
        Harness h;
        // The draw is queued before start, because the number is taken once during start.
        h.services.randomValues.enqueue(draw);
        h.start();
        QCOMPARE(h.program->coBrandRandomNumber(), number);
        InputWindow &window = h.input();
        auto *coBrand = control<LinkLabel>(window, QStringLiteral("lblCobrand"));
        auto *fullBrand = control<LinkLabel>(window, QStringLiteral("lblFullBrand"));
        // childAt at the co-brand label's centre returns the topmost widget there, which shows
        // which of the two overlapping labels the user sees.
        QWidget *seen = coBrand->parentWidget()->childAt(coBrand->geometry().center());
        QCOMPARE(seen, fullBrandInFront ? fullBrand : coBrand);
    }

    void wholeRoad_readingBackReadingExit_endsOnce()
    {
        Harness h;
        QSignalSpy ended(h.program.get(), &Program::ended);
        h.start();
        h.requestReading(QStringLiteral("Ann"), 3, QStringLiteral("March"), 1975, false, 1);
        // Clicking the fourth tab moves this window off its first page. The check that the next
        // result window opens on page 0 then means something.
        QTest::mouseClick(control<QTabBar>(h.result(), QStringLiteral("TS")), Qt::LeftButton, {},
                          control<QTabBar>(h.result(), QStringLiteral("TS"))->tabRect(3).center());

        QTest::mouseClick(control<QPushButton>(h.result(), QStringLiteral("cmdBack")), Qt::LeftButton);
        h.settle();
        QVERIFY(h.program->resultWindow() == nullptr);
        QVERIFY(h.input().isVisible());
        // An empty name and the default year show that Back builds a new input window rather than
        // reshowing the old one.
        QVERIFY(control<QLineEdit>(h.input(), QStringLiteral("txtName"))
                    ->text()
                    .isEmpty());  // a fresh window with its defaults
        QCOMPARE(control<QComboBox>(h.input(), QStringLiteral("cboYear"))->currentText(),
                 QStringLiteral("1900"));
        // Back must not bring up the exit window. It may not exist yet, or it may exist hidden.
        QVERIFY(h.program->exitWindow() == nullptr || !h.program->exitWindow()->isVisible());

        h.requestReading(QStringLiteral("Bo"), 4, QStringLiteral("April"), 1976, true, 2);
        QCOMPARE(h.result().frontPage(), 0);  // a new window opens on the first tab
        QCOMPARE(control<QLabel>(h.result(), QStringLiteral("lblName"))->text(), QStringLiteral("Mr. Bo"));

        QTest::mouseClick(control<QPushButton>(h.result(), QStringLiteral("cmdExit")), Qt::LeftButton);
        h.settle();
        QVERIFY(h.program->resultWindow() == nullptr);
        QVERIFY(h.program->inputWindow() == nullptr);
        ExitWindow *exitWindow = h.program->exitWindow();
        QVERIFY(exitWindow && exitWindow->isVisible());
        // The exit window keeps itself above other windows.
        QVERIFY(exitWindow->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(ended.size(), 0);  // still running until the exit window closes

        // Closing the exit window is what ends the program. Before that, ended stays at zero.
        exitWindow->close();
        h.settle();
        QCOMPARE(ended.size(), 1);
        QVERIFY(h.program->exitWindow() == nullptr);
        QVERIFY(h.program->hasEnded());
    }

    void everyWayOfClosing_leadsToTheExitWindow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("input window close box") << QStringLiteral("input close");
        QTest::newRow("result window close box") << QStringLiteral("result close");
        QTest::newRow("Exit button") << QStringLiteral("exit button");
        QTest::newRow("File > Exit") << QStringLiteral("exit menu");
    }

    // Each row closes the program by one route. Every route must leave only the exit window open,
    // with the program still running.
    void everyWayOfClosing_leadsToTheExitWindow()
    {
        QFETCH(QString, how);
        Harness h;
        QSignalSpy ended(h.program.get(), &Program::ended);
        h.start();
        if (how == QStringLiteral("input close")) {
            h.input().close();
        } else {
            h.requestReading(QStringLiteral("Ann"), 3, QStringLiteral("March"), 1975, false, 1);
            if (how == QStringLiteral("result close"))
                h.result().close();
            else if (how == QStringLiteral("exit button"))
                QTest::mouseClick(control<QPushButton>(h.result(), QStringLiteral("cmdExit")),
                                  Qt::LeftButton);
            else
                control<QAction>(h.result(), QStringLiteral("mnuExit"))->trigger();
        }
        h.settle();
        QVERIFY(h.program->inputWindow() == nullptr);
        QVERIFY(h.program->resultWindow() == nullptr);
        QVERIFY(h.program->exitWindow() && h.program->exitWindow()->isVisible());
        QCOMPARE(ended.size(), 0);

        // Ends through endProgram directly rather than closing the exit window. Both routes must
        // emit ended once and drop the exit window.
        h.program->endProgram();
        h.settle();
        QCOMPARE(ended.size(), 1);
        QVERIFY(h.program->exitWindow() == nullptr);
    }

    void backFromMenu_endsLikeBackFromButton()
    {
        Harness h;
        h.start();
        h.requestReading(QStringLiteral("Ann"), 3, QStringLiteral("March"), 1975, false, 1);
        // The menu's Back must match the Back button: input shown, no exit window, program still
        // running.
        control<QAction>(h.result(), QStringLiteral("mnuBack"))->trigger();
        h.settle();
        QVERIFY(h.program->resultWindow() == nullptr);
        QVERIFY(h.input().isVisible());
        QVERIFY(h.program->exitWindow() == nullptr);
        QVERIFY(!h.program->hasEnded());
    }

    // Verdana is not on every machine: whatever font stands in must not cut
    // off any text, in any language the program speaks.
    void windows_showEveryTextUncut_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"en", "de", "zh_CN", "zh_TW"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void windows_showEveryTextUncut()
    {
        QFETCH(QString, language);
        // The language is loaded before the Harness is built, so the windows are created with its
        // texts. The guard restores English for the tests after this one.
        loadLanguage(QLocale(language));
        const auto english = qScopeGuard([] { loadLanguage(QLocale(QLocale::English)); });
        Harness h;
        h.start();
        QVERIFY2(clippedTexts(h.input()).isEmpty(),
                 qPrintable(clippedTexts(h.input()).join(QLatin1Char(' '))));
        // Every Kua number, every house and so every name of a kind once.
        for (int k = 0; k < 9; ++k) {
            // k runs from 0 to 8: years 1970 to 1978, the boolean alternating, and k % 8 wrapping
            // to 0 at k = 8. Worked: k = 8 gives 1978, true, 0.
            h.requestReading(QStringLiteral("Ann"), 3, QStringLiteral("March"), 1970 + k, k % 2 == 0, k % 8);
            QVERIFY(h.program->resultWindow());
            QVERIFY2(clippedTexts(h.result()).isEmpty(),
                     qPrintable(clippedTexts(h.result()).join(QLatin1Char(' '))));
            // Back before the next reading, so every reading is checked in a newly opened result
            // window.
            QTest::mouseClick(control<QPushButton>(h.result(), QStringLiteral("cmdBack")), Qt::LeftButton);
            h.settle();
        }
        // A house with a bearing and a year of completion: its Flying Stars page too.
        h.fill(QStringLiteral("Ann"), 3, QStringLiteral("March"), 1975, false, 0);
        // Bearing and year are entered as text, as a user would type them into the fields.
        h.fillHouse(QStringLiteral("183.5"), QStringLiteral("2004"));
        h.proceed();
        h.settle();
        QVERIFY(h.program->resultWindow());
        // lblStarsKey exists only when the Flying Stars page was built, so the clipping check
        // below covers that page.
        QVERIFY(h.result().findChild<QWidget *>(QStringLiteral("lblStarsKey")));
        QVERIFY2(clippedTexts(h.result()).isEmpty(),
                 qPrintable(clippedTexts(h.result()).join(QLatin1Char(' '))));
        QTest::mouseClick(control<QPushButton>(h.result(), QStringLiteral("cmdBack")), Qt::LeftButton);
        h.settle();
        h.requestReading(QStringLiteral("Ann"), 3, QStringLiteral("March"), 1975, false, 1);
        control<QAction>(h.result(), QStringLiteral("mnuAbout"))->trigger();
        h.settle();
        QVERIFY2(clippedTexts(*h.program->aboutBox()).isEmpty(),
                 qPrintable(clippedTexts(*h.program->aboutBox()).join(QLatin1Char(' '))));
        // The about box is closed before Exit, so the exit window is reached the normal way.
        h.program->aboutBox()->close();
        QTest::mouseClick(control<QPushButton>(h.result(), QStringLiteral("cmdExit")), Qt::LeftButton);
        h.settle();
        QVERIFY2(clippedTexts(*h.program->exitWindow()).isEmpty(),
                 qPrintable(clippedTexts(*h.program->exitWindow()).join(QLatin1Char(' '))));
    }

    // The English windows keep the layout they were drawn with: only the
    // colour name "Off White", too wide for its place, grows.
    void englishWindows_keepTheirLayout()
    {
        // Gathers the object names of every control that leftItsLayout reports. An empty string
        // means nothing moved, and a failure prints the names.
        const auto moved = [](const QWidget &window) {
            QStringList names;
            for (const QWidget *control : window.findChildren<QWidget *>())
                if (leftItsLayout(*control))
                    names << control->objectName();
            return names.join(QLatin1Char(' '));
        };
        Harness h;
        h.start();
        QCOMPARE(moved(h.input()), QString());
        for (int k = 0; k < 9; ++k) {
            h.requestReading(QStringLiteral("Ann"), 3, QStringLiteral("March"), 1970 + k, k % 2 == 0, k % 8);
            // The reading's colour decides the expectation. Only Off White may move, and only
            // lblFengShuiColour.
            const bool offWhite = h.program->reading().profile.colour == Colour::OffWhite;
            QCOMPARE(moved(h.result()), offWhite ? QStringLiteral("lblFengShuiColour") : QString());
            QTest::mouseClick(control<QPushButton>(h.result(), QStringLiteral("cmdBack")), Qt::LeftButton);
            h.settle();
        }
        h.requestReading(QStringLiteral("Ann"), 3, QStringLiteral("March"), 1975, false, 1);
        control<QAction>(h.result(), QStringLiteral("mnuAbout"))->trigger();
        h.settle();
        QCOMPARE(moved(*h.program->aboutBox()), QString());
        h.program->aboutBox()->close();
        QTest::mouseClick(control<QPushButton>(h.result(), QStringLiteral("cmdExit")), Qt::LeftButton);
        h.settle();
        QCOMPARE(moved(*h.program->exitWindow()), QString());
    }

    // Names and file names are shown as they are: no label reads markup.
    void windows_showEveryLabelAsPlainText()
    {
        Harness h;
        h.start();
        QCOMPARE(labelsReadingMarkup(h.input()), QStringList());
        // A name written as markup would be shown formatted by any label that reads rich text.
        // labelsReadingMarkup must find no such label.
        h.requestReading(QStringLiteral("<u>ab</u>"), 3, QStringLiteral("March"), 1975, false, 1);
        QCOMPARE(labelsReadingMarkup(h.result()), QStringList());
        control<QAction>(h.result(), QStringLiteral("mnuAbout"))->trigger();
        h.settle();
        QCOMPARE(labelsReadingMarkup(*h.program->aboutBox()), QStringList());
        h.program->aboutBox()->close();
        QTest::mouseClick(control<QPushButton>(h.result(), QStringLiteral("cmdExit")), Qt::LeftButton);
        h.settle();
        QCOMPARE(labelsReadingMarkup(*h.program->exitWindow()), QStringList());
    }

    // Every window opens in the middle of the screen, the result window too.
    void windows_openCentredOnTheScreen()
    {
        Harness h;
        h.start();
        // offCentre returns an empty string for a centred window, and text describing the offset
        // otherwise.
        QCOMPARE(offCentre(h.input()), QString());
        h.requestReading(QStringLiteral("Ann"), 3, QStringLiteral("March"), 1975, false, 1);
        QVERIFY(h.result().isVisible());
        QCOMPARE(offCentre(h.result()), QString());
        control<QAction>(h.result(), QStringLiteral("mnuAbout"))->trigger();
        h.settle();
        QCOMPARE(offCentre(*h.program->aboutBox()), QString());
        h.program->aboutBox()->close();
        QTest::mouseClick(control<QPushButton>(h.result(), QStringLiteral("cmdExit")), Qt::LeftButton);
        h.settle();
        QCOMPARE(offCentre(*h.program->exitWindow()), QString());
    }

    void endProgram_unloadsEveryWindowOnce()
    {
        Harness h;
        QSignalSpy ended(h.program.get(), &Program::ended);
        h.start();
        h.requestReading(QStringLiteral("Ann"), 3, QStringLiteral("March"), 1975, false, 1);
        // The exit window is opened first, so the double endProgram has every window to unload.
        h.program->showExitWindow();
        h.program->endProgram();
        // A second endProgram must not emit ended again or touch windows that are already gone.
        h.program->endProgram();
        h.settle();
        QCOMPARE(ended.size(), 1);
        QVERIFY(h.program->inputWindow() == nullptr);
        QVERIFY(h.program->resultWindow() == nullptr);
        QVERIFY(h.program->exitWindow() == nullptr);
    }
};

// QTEST_MAIN creates the application object that the widgets need, then runs every private slot in
// turn.
QTEST_MAIN(ProgramLifecycleTest)
#include "program_lifecycle_test.moc"
