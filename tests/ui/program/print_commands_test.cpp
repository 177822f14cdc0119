// The reading on paper from the result window: File > Print…, Print
// Preview… and Export as PDF…, with the dialogs answered by the fake
// services and the documents read back with pdftotext.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <filesystem>

#include "harness.h"
#include "pdf_tools.h"

using namespace eh;
using namespace eh::test;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text of a PDF held in memory.
std::string textOf(const QByteArray &pdf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("document.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    file.close();
    return pdfText(path);
}

bool holds(const std::string &text, const char *phrase)
{
    return text.find(phrase) != std::string::npos;
}

QAction *menuItem(Harness &h, const char *name)
{
    return control<QAction>(h.result(), QLatin1StringView(name));
}

}  // namespace

class PrintCommandsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;

    // Ann, a Kua 2 West person (January: the year counted is 1969) in a
    // house facing South, which rates DISASTROUS for her.
    static void showAnn(Harness &h)
    {
        h.start();
        h.requestReading(QStringLiteral("Ann"), 10, QStringLiteral("January"), 1970, false, 0);
        QVERIFY(h.program->resultWindow());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(folder_.isValid());
    }

    void menu_offersPrintPreviewAndExportWithTheirShortcuts()
    {
        Harness h;
        showAnn(h);
        QAction *print = menuItem(h, "mnuPrintReading");
        QAction *preview = menuItem(h, "mnuPrintPreview");
        QAction *exportPdf = menuItem(h, "mnuExportPdf");
        QCOMPARE(print->text(), QStringLiteral("&Print\u2026"));
        QCOMPARE(preview->text(), QStringLiteral("Print Pre&view\u2026"));
        QCOMPARE(exportPdf->text(), QStringLiteral("&Export as PDF\u2026"));
        QCOMPARE(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QCOMPARE(exportPdf->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
        for (const QAction *action : {print, preview, exportPdf})
            QVERIFY(action->isEnabled());
    }

    void shortcuts_runTheirCommands()
    {
        Harness h;
        showAnn(h);
        h.result().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.result()));
        QTest::keyClick(&h.result(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(h.services.printDialogs.size(), 1);
        QTest::keyClick(&h.result(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(h.services.fileDialogs.size(), 1);
        QCOMPARE(h.services.fileDialogs.constLast().title, QStringLiteral("Export as PDF"));
    }

    void exportPdf_writesTheWholeReadingWhereChosen()
    {
        Harness h;
        showAnn(h);
        const QString path = folder_.filePath(QStringLiteral("ann.pdf"));
        h.services.fileAnswers.enqueue(path);
        menuItem(h, "mnuExportPdf")->trigger();

        QCOMPARE(h.services.fileDialogs.size(), 1);
        const FileDialogRequest &dialog = h.services.fileDialogs.constFirst();
        QCOMPARE(dialog.kind, FileDialogKind::Save);
        QCOMPARE(dialog.suggestedName, QStringLiteral("Ann.pdf"));
        QCOMPARE(dialog.defaultSuffix, QStringLiteral("pdf"));
        QVERIFY(dialog.filter.contains(QStringLiteral("*.pdf")));
        QVERIFY(dialog.confirmOverwrite);
        QVERIFY(h.services.messages.isEmpty());

        const std::string text = pdfText(path);
        for (const char *phrase :
             {"Ms. Ann", "Date of birth: 10 January 1970", "Counted year: 1969",
              "House Trigram Compatibility DISASTROUS", "Printed 12 December 2026", "Page 2 of 2"})
            QVERIFY2(holds(text, phrase), phrase);
        QCOMPARE(pdfInfo(path).at("Title"), std::string("Eight House Feng Shui reading for Ann"));
    }

    void exportPdf_cancelled_writesNothing()
    {
        Harness h;
        showAnn(h);
        menuItem(h, "mnuExportPdf")->trigger();
        QCOMPARE(h.services.fileDialogs.size(), 1);
        QVERIFY(h.services.messages.isEmpty());
        QVERIFY(QDir(folder_.path()).entryList(QDir::Files).filter(QStringLiteral("Ann")).isEmpty());
    }

    void exportPdf_thatFails_saysSoAndKeepsTheOlderFile()
    {
        Harness h;
        showAnn(h);
        // A folder where the PDF should go: the writer refuses to replace it.
        const QString folderInTheWay = folder_.filePath(QStringLiteral("in-the-way.pdf"));
        QVERIFY(QDir().mkpath(folderInTheWay + QStringLiteral("/kept")));
        h.services.fileAnswers.enqueue(folderInTheWay);
        menuItem(h, "mnuExportPdf")->trigger();
        QCOMPARE(h.services.messages.size(), 1);
        const MessageRequest &message = h.services.messages.constFirst().request;
        QCOMPARE(message.icon, MessageIcon::Critical);
        QVERIFY2(message.text.startsWith(QStringLiteral("The reading was not exported.\n")),
                 qPrintable(message.text));
        QVERIFY(message.text.size() > QStringLiteral("The reading was not exported.\n").size());
        QVERIFY(QFileInfo(folderInTheWay + QStringLiteral("/kept")).isDir());

        // A missing folder: nothing is written, an older file elsewhere stays.
        const QString older = folder_.filePath(QStringLiteral("older.pdf"));
        QFile file(older);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("older document");
        file.close();
        h.services.fileAnswers.enqueue(folder_.filePath(QStringLiteral("missing/older.pdf")));
        menuItem(h, "mnuExportPdf")->trigger();
        QCOMPARE(h.services.messages.size(), 2);
        QCOMPARE(readAll(older), QByteArray("older document"));
        QVERIFY(!QFileInfo::exists(folder_.filePath(QStringLiteral("missing"))));
    }

    // The export starts where the last export went, across a restart; until
    // there is one, in the readings' folder. A failed or cancelled export
    // leaves the folder as it was; opening a reading elsewhere does not move it.
    void exportPdf_remembersItsFolder()
    {
        QTemporaryDir dir;
        for (const char *sub : {"readings", "pdfs", "other"})
            QVERIFY(QDir(dir.path()).mkpath(QLatin1StringView(sub)));
        const QString pdfs = dir.filePath(QStringLiteral("pdfs"));
        QMap<QString, QString> settings;
        {
            Harness h;
            showAnn(h);
            h.services.fileAnswers.enqueue(dir.filePath(QStringLiteral("readings/ann.eih")));
            QTest::mouseClick(control<QPushButton>(h.result(), QStringLiteral("cmdPrint")), Qt::LeftButton);
            QVERIFY(h.services.messages.isEmpty());

            h.services.fileAnswers.enqueue(dir.filePath(QStringLiteral("pdfs/ann.pdf")));
            menuItem(h, "mnuExportPdf")->trigger();
            QVERIFY(h.services.messages.isEmpty());
            QCOMPARE(h.services.fileDialogs.constLast().startFolder,
                     dir.filePath(QStringLiteral("readings")));

            h.services.fileAnswers.enqueue(dir.filePath(QStringLiteral("missing/ann.pdf")));
            menuItem(h, "mnuExportPdf")->trigger();
            QCOMPARE(h.services.messages.size(), 1);
            QCOMPARE(h.services.fileDialogs.constLast().startFolder, pdfs);
            menuItem(h, "mnuExportPdf")->trigger();  // cancelled
            QCOMPARE(h.services.fileDialogs.constLast().startFolder, pdfs);
            settings = h.services.settings;
        }
        Harness next;
        next.services.settings = settings;
        showAnn(next);
        next.services.fileAnswers.enqueue(dir.filePath(QStringLiteral("other/ann.eih")));
        QTest::mouseClick(control<QPushButton>(next.result(), QStringLiteral("cmdPrint")), Qt::LeftButton);
        menuItem(next, "mnuExportPdf")->trigger();
        QCOMPARE(next.services.fileDialogs.constLast().kind, FileDialogKind::Save);
        QCOMPARE(next.services.fileDialogs.constLast().startFolder, pdfs);
        // The readings' dialogs keep their own folder.
        QTest::mouseClick(control<QPushButton>(next.result(), QStringLiteral("cmdPrint")), Qt::LeftButton);
        QCOMPARE(next.services.fileDialogs.constLast().startFolder, dir.filePath(QStringLiteral("other")));
    }

    // A read-only file is replaced only when the user says so, and stays
    // read-only.
    void exportPdf_overAReadOnlyFile_asksFirst()
    {
        Harness h;
        showAnn(h);
        const QString path = folder_.filePath(QStringLiteral("read-only.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("older document");
        file.close();
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser));

        h.services.fileAnswers.enqueue(path);
        h.services.messageAnswers.enqueue(MessageAnswer::No);
        menuItem(h, "mnuExportPdf")->trigger();
        QCOMPARE(h.services.messages.size(), 1);
        const MessageRequest &question = h.services.messages.constFirst().request;
        QCOMPARE(question.buttons, MessageButtons::YesNo);
        QCOMPARE(question.text, QStringLiteral("The file \"%1\" is read-only. Replace it anyway?").arg(path));
        QCOMPARE(readAll(path), QByteArray("older document"));

        h.services.fileAnswers.enqueue(path);
        h.services.messageAnswers.enqueue(MessageAnswer::Yes);
        menuItem(h, "mnuExportPdf")->trigger();
        QCOMPARE(h.services.messages.size(), 2);
        QVERIFY(readAll(path).startsWith("%PDF-"));
        // The mode itself: QFile's "user" bits say what root may do.
        QCOMPARE(std::filesystem::status(QFile::encodeName(path).toStdString()).permissions()
                     & std::filesystem::perms::all,
                 std::filesystem::perms::owner_read);
    }

    void print_accepted_printsTheWholeReading()
    {
        Harness h;
        showAnn(h);
        h.services.printAccepted = true;
        menuItem(h, "mnuPrintReading")->trigger();
        QCOMPARE(h.services.printDialogs.size(), 1);
        const FakeServices::Printed &printed = h.services.printDialogs.constFirst();
        QCOMPARE(printed.title, QStringLiteral("Eight House Feng Shui reading for Ann"));
        QVERIFY(printed.painted);
        const std::string text = textOf(printed.pdf);
        for (const char *phrase : {"Ms. Ann", "Personal Directions", "Eight House Direction Map",
                                   "Success (Sheng Chi)", "Page 1 of 2", "Page 2 of 2"})
            QVERIFY2(holds(text, phrase), phrase);
        QVERIFY(h.services.messages.isEmpty());
    }

    void print_cancelled_printsNothing()
    {
        Harness h;
        showAnn(h);
        menuItem(h, "mnuPrintReading")->trigger();
        QCOMPARE(h.services.printDialogs.size(), 1);
        QVERIFY(!h.services.printDialogs.constFirst().painted);
        QVERIFY(h.services.printDialogs.constFirst().pdf.isEmpty());
        QVERIFY(h.services.messages.isEmpty());
    }

    void preview_drawsThePagesOfTheReadingShown()
    {
        Harness h;
        showAnn(h);
        menuItem(h, "mnuPrintPreview")->trigger();
        QCOMPARE(h.services.previews.size(), 1);
        QVERIFY(h.services.previews.constFirst().painted);
        const std::string text = textOf(h.services.previews.constFirst().pdf);
        QVERIFY(holds(text, "Ms. Ann"));
        QVERIFY(holds(text, "Page 2 of 2"));

        // Back, another person: the preview shows the reading now shown.
        QTest::mouseClick(control<QPushButton>(h.result(), QStringLiteral("cmdBack")), Qt::LeftButton);
        h.settle();
        h.requestReading(QStringLiteral("Bob"), 15, QStringLiteral("March"), 1970, true, 1);
        menuItem(h, "mnuPrintPreview")->trigger();
        QCOMPARE(h.services.previews.size(), 2);
        const std::string again = textOf(h.services.previews.constLast().pdf);
        QVERIFY(holds(again, "Mr. Bob"));
        QVERIFY(!holds(again, "Ms. Ann"));
    }
};

QTEST_MAIN(PrintCommandsTest)
#include "print_commands_test.moc"
