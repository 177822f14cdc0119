// File > Open Recent and the file dialogs' starting folder, kept in the
// settings store across runs.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "harness.h"
#include "reading_file.h"

using namespace eh;
using namespace eh::test;

namespace {

// A reading file for a person called name, born in May 1980.
QString writeReading(const QString &folder, const QString &fileName, const char *name)
{
    ReadingRequest request;
    request.name = name;
    request.born = {1, 5, 1980};
    request.countedYear = 1980;
    const QString path = QDir(folder).filePath(fileName);
    const std::string bytes = serializeReading(request);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), static_cast<qint64>(bytes.size())) < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QMenu &recentMenu(const Harness &h)
{
    return *control<QMenu>(h.result(), QStringLiteral("mnuRecent"));
}

// The files the menu offers, top to bottom, and whether Clear Menu can be chosen.
QStringList menuFiles(const Harness &h)
{
    QStringList files;
    for (const QAction *action : recentMenu(h).actions())
        if (!action->isSeparator() && action->objectName() != QStringLiteral("mnuRecentClear"))
            files << action->data().toString();
    return files;
}

QStringList menuTexts(const Harness &h)
{
    QStringList texts;
    for (const QAction *action : recentMenu(h).actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

void openByDialog(Harness &h, const QString &path)
{
    h.services.fileAnswers.enqueue(path);
    QTest::mouseClick(control<QPushButton>(h.input(), QStringLiteral("cmdOpen")), Qt::LeftButton);
    h.settle();
}

void saveByDialog(Harness &h, const QString &path)
{
    h.services.fileAnswers.enqueue(path);
    QTest::mouseClick(control<QPushButton>(h.result(), QStringLiteral("cmdPrint")), Qt::LeftButton);
    h.settle();
}

void back(Harness &h)
{
    QTest::mouseClick(control<QPushButton>(h.result(), QStringLiteral("cmdBack")), Qt::LeftButton);
    h.settle();
}

QString shownName(const Harness &h)
{
    return control<QLabel>(h.result(), QStringLiteral("lblName"))->text();
}

}  // namespace

class RecentFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void openedAndSavedFiles_areListedNewestFirst_acrossARestart()
    {
        QTemporaryDir dir;
        const QString ann = writeReading(dir.path(), QStringLiteral("ann.eih"), "Ann");
        const QString saved = dir.filePath(QStringLiteral("saved.eih"));
        QMap<QString, QString> settings;
        {
            Harness first;
            first.start();
            const auto before = first.services.settings;
            openByDialog(first, ann);
            QCOMPARE(menuFiles(first), QStringList{ann});
            saveByDialog(first, saved);
            QVERIFY(first.services.messages.isEmpty());
            QCOMPARE(menuFiles(first), (QStringList{saved, ann}));
            // The program's other settings are left as they were.
            for (auto it = before.begin(); it != before.end(); ++it)
                QCOMPARE(first.services.settings.value(it.key()), it.value());
            settings = first.services.settings;
        }

        Harness second;
        second.services.settings = settings;
        second.start();
        QCOMPARE(second.program->recentFiles(), (QStringList{saved, ann}));
        second.requestReading(QStringLiteral("Cy"), 2, QStringLiteral("July"), 1990, true, 1);
        QCOMPARE(menuFiles(second), (QStringList{saved, ann}));
        QCOMPARE(menuTexts(second),
                 (QStringList{QStringLiteral("&1 ") + saved, QStringLiteral("&2 ") + ann, QStringLiteral("-"),
                              QStringLiteral("&Clear Menu")}));
        QVERIFY(control<QAction>(second.result(), QStringLiteral("mnuRecentClear"))->isEnabled());
    }

    void choosingAFile_opensItsReadingInPlaceOfTheShownOne()
    {
        QTemporaryDir dir;
        const QString ann = writeReading(dir.path(), QStringLiteral("ann.eih"), "Ann");
        const QString bo = writeReading(dir.path(), QStringLiteral("bo.eih"), "Bo");
        Harness h;
        h.start();
        openByDialog(h, ann);
        back(h);
        openByDialog(h, bo);
        QCOMPARE(shownName(h), QStringLiteral("Mr. Bo"));
        QCOMPARE(menuFiles(h), (QStringList{bo, ann}));

        control<QAction>(h.result(), QStringLiteral("mnuRecentFile_1"))->trigger();
        h.settle();
        QVERIFY(h.services.messages.isEmpty());
        QCOMPARE(shownName(h), QStringLiteral("Mr. Ann"));
        // The file opened again moves to the top, listed once.
        QCOMPARE(menuFiles(h), (QStringList{ann, bo}));
    }

    void atMostEightFiles_theOldestGoFirst()
    {
        QTemporaryDir dir;
        QStringList opened;
        Harness h;
        h.start();
        for (int i = 0; i < 10; ++i) {
            opened.prepend(writeReading(dir.path(), QStringLiteral("r%1.eih").arg(i), "Ann"));
            if (i > 0)
                back(h);
            openByDialog(h, opened.constFirst());
        }
        QVERIFY(h.services.messages.isEmpty());
        QCOMPARE(menuFiles(h), opened.first(8));
        QCOMPARE(h.program->recentFiles(), opened.first(8));
    }

    void deletedFile_isDroppedWithAMessage()
    {
        QTemporaryDir dir;
        const QString ann = writeReading(dir.path(), QStringLiteral("ann.eih"), "Ann");
        const QString bo = writeReading(dir.path(), QStringLiteral("bo.eih"), "Bo");
        Harness h;
        h.start();
        openByDialog(h, ann);
        back(h);
        openByDialog(h, bo);
        QVERIFY(QFile::remove(ann));

        control<QAction>(h.result(), QStringLiteral("mnuRecentFile_1"))->trigger();
        h.settle();
        QCOMPARE(h.services.messages.size(), 1);
        const MessageRequest &shown = h.services.messages.constFirst().request;
        QCOMPARE(shown.text,
                 QStringLiteral("The file \"%1\" no longer exists. It has been removed from the list "
                                "of recent files.")
                     .arg(ann));
        QCOMPARE(shown.icon, MessageIcon::Critical);
        QCOMPARE(shownName(h), QStringLiteral("Mr. Bo"));
        QCOMPARE(menuFiles(h), QStringList{bo});

        // Gone for the next run as well.
        Harness next;
        next.services.settings = h.services.settings;
        QCOMPARE(next.program->recentFiles(), QStringList{bo});
    }

    // Names are shown as what they are: a right-to-left override cannot turn
    // "gpj.eih" around, and a path far too long for the screen is cut in the
    // middle, in the menu as in the message about it.
    void hostileNames_areShownEscapedAndShortened()
    {
        QTemporaryDir dir;
        const QString reversed = writeReading(dir.path(), QStringLiteral("photo-\u202Egpj.eih"), "Ann");
        const QString longPath
            = QStringLiteral("/gone/") + QString(10000, QLatin1Char('d')) + QStringLiteral("/end.eih");
        Harness h;
        h.services.settings.insert(QStringLiteral("RecentFiles/File1"), longPath);
        h.start();
        openByDialog(h, reversed);
        QCOMPARE(menuFiles(h), (QStringList{reversed, longPath}));

        const QString reversedCaption
            = control<QAction>(h.result(), QStringLiteral("mnuRecentFile_0"))->text();
        QVERIFY2(!reversedCaption.contains(QChar(0x202E)), qPrintable(reversedCaption));
        QVERIFY2(reversedCaption.endsWith(QStringLiteral("photo-\\u202Egpj.eih")),
                 qPrintable(reversedCaption));

        const QFontMetrics metrics(recentMenu(h).font());
        const QString longCaption = control<QAction>(h.result(), QStringLiteral("mnuRecentFile_1"))->text();
        QVERIFY2(longCaption.contains(QChar(0x2026)), qPrintable(longCaption));
        QVERIFY2(longCaption.startsWith(QStringLiteral("&2 /gone/d")), qPrintable(longCaption));
        QVERIFY2(longCaption.endsWith(QStringLiteral("d/end.eih")), qPrintable(longCaption));
        QVERIFY(metrics.horizontalAdvance(longCaption) < 90 * metrics.averageCharWidth());

        control<QAction>(h.result(), QStringLiteral("mnuRecentFile_1"))->trigger();
        h.settle();
        QCOMPARE(h.services.messages.size(), 1);
        const QString message = h.services.messages.constFirst().request.text;
        QVERIFY2(message.size() < 300, qPrintable(message.left(300)));
        QVERIFY(message.contains(QChar(0x2026)));
        QVERIFY(message.contains(QStringLiteral("d/end.eih\"")));
        QCOMPARE(menuFiles(h), QStringList{reversed});
    }

    void clearMenu_emptiesTheListForGood()
    {
        QTemporaryDir dir;
        const QString ann = writeReading(dir.path(), QStringLiteral("ann.eih"), "Ann");
        Harness h;
        h.start();
        openByDialog(h, ann);
        control<QAction>(h.result(), QStringLiteral("mnuRecentClear"))->trigger();
        h.settle();
        QVERIFY(menuFiles(h).isEmpty());
        QVERIFY(!control<QAction>(h.result(), QStringLiteral("mnuRecentClear"))->isEnabled());
        QCOMPARE(shownName(h), QStringLiteral("Mr. Ann"));

        Harness next;
        next.services.settings = h.services.settings;
        QVERIFY(next.program->recentFiles().isEmpty());
    }

    // The settings hold the files there are and no empty slots; a store
    // written with empty slots by an older version still reads.
    void settings_holdOnlyTheFilesThereAre()
    {
        QTemporaryDir dir;
        const QString ann = writeReading(dir.path(), QStringLiteral("ann.eih"), "Ann");
        const QString bo = writeReading(dir.path(), QStringLiteral("bo.eih"), "Bo");
        const auto slots = [](const Harness &h) {
            return h.services.settings.keys().filter(QStringLiteral("RecentFiles/"));
        };
        Harness h;
        h.services.settings.insert(QStringLiteral("RecentFiles/File1"), QString());
        h.services.settings.insert(QStringLiteral("RecentFiles/File2"), ann);
        for (int i = 3; i <= 8; ++i)
            h.services.settings.insert(QStringLiteral("RecentFiles/File%1").arg(i), QString());
        h.start();
        openByDialog(h, bo);
        QCOMPARE(menuFiles(h), (QStringList{bo, ann}));
        QCOMPARE(slots(h),
                 (QStringList{QStringLiteral("RecentFiles/File1"), QStringLiteral("RecentFiles/File2")}));
        QCOMPARE(h.services.settings.value(QStringLiteral("RecentFiles/File1")), bo);
        QCOMPARE(h.services.settings.value(QStringLiteral("RecentFiles/File2")), ann);

        QVERIFY(QFile::remove(ann));
        control<QAction>(h.result(), QStringLiteral("mnuRecentFile_1"))->trigger();
        h.settle();
        QCOMPARE(slots(h), QStringList{QStringLiteral("RecentFiles/File1")});
        control<QAction>(h.result(), QStringLiteral("mnuRecentClear"))->trigger();
        h.settle();
        QVERIFY(slots(h).isEmpty());
    }

    void ampersandInAPath_isShownAsWritten()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("A&B")));
        const QString path
            = writeReading(dir.filePath(QStringLiteral("A&B")), QStringLiteral("a.eih"), "Ann");
        Harness h;
        h.start();
        openByDialog(h, path);
        QString expected = path;
        expected.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QCOMPARE(menuTexts(h).constFirst(), QStringLiteral("&1 ") + expected);
    }

    void dialogs_startInTheLastFolderUsed()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("opened")));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("saved")));
        const QString ann
            = writeReading(dir.filePath(QStringLiteral("opened")), QStringLiteral("ann.eih"), "Ann");
        QMap<QString, QString> settings;
        {
            Harness h;
            h.start();
            openByDialog(h, ann);
            QCOMPARE(h.services.fileDialogs.constLast().startFolder, QString());  // nothing known yet
            saveByDialog(h, dir.filePath(QStringLiteral("saved/copy.eih")));
            QCOMPARE(h.services.fileDialogs.constLast().kind, FileDialogKind::Save);
            QCOMPARE(h.services.fileDialogs.constLast().startFolder, dir.filePath(QStringLiteral("opened")));
            // A cancelled dialog changes nothing.
            QTest::mouseClick(control<QPushButton>(h.result(), QStringLiteral("cmdPrint")), Qt::LeftButton);
            QVERIFY(h.services.messages.isEmpty());
            settings = h.services.settings;
        }
        Harness next;
        next.services.settings = settings;
        next.start();
        QTest::mouseClick(control<QPushButton>(next.input(), QStringLiteral("cmdOpen")), Qt::LeftButton);
        QCOMPARE(next.services.fileDialogs.constLast().kind, FileDialogKind::Open);
        QCOMPARE(next.services.fileDialogs.constLast().startFolder, dir.filePath(QStringLiteral("saved")));
    }
};

QTEST_MAIN(RecentFilesTest)
#include "recent_files_test.moc"
