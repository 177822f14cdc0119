// The schools' choices on the desktop: the Settings dialog from both
// windows, kept in the settings store; the bearing field; the result
// window's notes, which appear only when a rule other than the default or a
// bearing is in play; and a reading on screen, which keeps the rules it was
// made under when the settings change, says so, and is printed under them.

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "harness.h"
#include "pdf_tools.h"

using namespace eh;
using namespace eh::test;

namespace {

QDialog *settingsDialog(const QWidget &parent)
{
    return parent.findChild<QDialog *>(QStringLiteral("dlgSchools"));
}

// Picks the choices in an open Settings dialog and presses OK or Cancel.
// The buttons are clicked through their own click(): the dialog is laid out
// by its layout only once a platform window shows it.
void choose(QDialog *dialog, int yearStart, int kua5, bool ok)
{
    QVERIFY(dialog->isVisible());
    control<QRadioButton>(*dialog, indexedName("optYearStart", yearStart))->click();
    control<QRadioButton>(*dialog, indexedName("optKua5", kua5))->click();
    control<QPushButton>(*dialog, ok ? QStringLiteral("cmdOk") : QStringLiteral("cmdCancel"))->click();
    Harness::settle();
}

QString labelText(const QWidget &window, const QString &name)
{
    const auto *label = window.findChild<QLabel *>(name);
    return label && label->isVisibleTo(&window) ? label->text() : QString();
}

// Settings… of the result window, answered with the choices given.
void changeSettingsFromTheResult(Harness &h, int yearStart, int kua5, bool ok)
{
    control<QAction>(h.result(), QStringLiteral("mnuSettings"))->trigger();
    QDialog *dialog = settingsDialog(h.result());
    QVERIFY(dialog);
    choose(dialog, yearStart, kua5, ok);
}

const QString kKeepsItsRules = QStringLiteral(
    "The new rules apply to the next reading. The reading shown keeps the rules it was made under.");

// The text of a PDF held in memory, read as one paragraph.
std::string flowingText(const QByteArray &pdf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("document.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    file.close();
    return squeezed(pdfText(path));
}

}  // namespace

class SchoolsSettingsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void settingsFromTheInputWindow_areKeptAndUsed()
    {
        Harness h;
        h.services.settings.insert(QStringLiteral("Settings/Other"), QStringLiteral("kept"));
        h.start();
        QTest::mouseClick(control<QPushButton>(h.input(), QStringLiteral("cmdSettings")), Qt::LeftButton);
        QDialog *dialog = settingsDialog(h.input());
        QVERIFY(dialog);
        // The defaults are checked when nothing is stored.
        QVERIFY(control<QRadioButton>(*dialog, QStringLiteral("optYearStart_0"))->isChecked());
        QVERIFY(control<QRadioButton>(*dialog, QStringLiteral("optKua5_0"))->isChecked());
        choose(dialog, 1, 1, true);
        QCOMPARE(h.services.settings.value(QStringLiteral("Schools/YearStart")), QStringLiteral("lichun"));
        QCOMPARE(h.services.settings.value(QStringLiteral("Schools/Kua5")), QStringLiteral("by-sex"));
        QCOMPARE(h.services.settings.value(QStringLiteral("Settings/Other")), QStringLiteral("kept"));
        // No reading is shown yet: nothing to say about one.
        QVERIFY(h.services.messages.isEmpty());

        h.requestReading(QStringLiteral("Bo"), 3, QStringLiteral("February"), 2024, true, 4);
        QVERIFY(h.program->resultWindow());
        QCOMPARE(h.program->reading().request.countedYear, 2023);
        QCOMPARE(h.program->reading().profile.kua, 4);
        QCOMPARE(labelText(h.result(), QStringLiteral("lblCountedYear")),
                 QStringLiteral("Counted year 2023: the year 2024 starts at Lichun, 4 February 2024\n"
                                "Kua 5 by sex: men take the Kun row, women the Gen row (Kua 8's)"));
        QCOMPARE(labelText(h.result(), QStringLiteral("lblMountain")), QString());
    }

    void cancel_changesNothing()
    {
        Harness h;
        h.services.settings.insert(QStringLiteral("Schools/YearStart"), QStringLiteral("lunar-new-year"));
        h.start();
        QTest::mouseClick(control<QPushButton>(h.input(), QStringLiteral("cmdSettings")), Qt::LeftButton);
        QDialog *dialog = settingsDialog(h.input());
        QVERIFY(dialog);
        QVERIFY(control<QRadioButton>(*dialog, QStringLiteral("optYearStart_2"))->isChecked());
        choose(dialog, 0, 1, false);
        QCOMPARE(h.services.settings.value(QStringLiteral("Schools/YearStart")),
                 QStringLiteral("lunar-new-year"));
        QVERIFY(!h.services.settings.contains(QStringLiteral("Schools/Kua5")));
        // The stored rule gives the reading: 9 February 2024 is before the
        // lunar new year of 10 February.
        h.requestReading(QStringLiteral("Bo"), 9, QStringLiteral("February"), 2024, true, 4);
        QCOMPARE(h.program->reading().request.countedYear, 2023);
        QVERIFY(labelText(h.result(), QStringLiteral("lblCountedYear"))
                    .contains(QStringLiteral("10 February 2024")));
    }

    void settingsFromTheResultWindow_applyToTheNextReading()
    {
        Harness h;
        h.start();
        h.requestReading(QStringLiteral("Cy"), 1, QStringLiteral("June"), 1972, false, 0);
        QCOMPARE(h.result().page().lblFengShuiTrigram.caption, std::string("Kun"));
        QAction *settings = h.result().findChild<QAction *>(QStringLiteral("mnuSettings"));
        QVERIFY(settings);
        settings->trigger();
        QDialog *dialog = settingsDialog(h.result());
        QVERIFY(dialog);
        choose(dialog, 0, 1, true);
        QCOMPARE(h.services.settings.value(QStringLiteral("Schools/Kua5")), QStringLiteral("by-sex"));

        QTest::mouseClick(control<QPushButton>(h.result(), QStringLiteral("cmdBack")), Qt::LeftButton);
        Harness::settle();
        h.requestReading(QStringLiteral("Cy"), 1, QStringLiteral("June"), 1972, false, 0);
        QCOMPARE(h.program->reading().profile.kua, 5);
        QCOMPARE(h.result().page().lblFengShuiKuaNo.caption, std::string("5"));
        QCOMPARE(h.result().page().lblFengShuiTrigram.caption, std::string("Ken"));
        QCOMPARE(h.result().page().lblFengShuiColour.caption, std::string("Orange"));
        // March is still the year rule: only the Kua 5 note shows.
        QCOMPARE(labelText(h.result(), QStringLiteral("lblCountedYear")),
                 QStringLiteral("Kua 5 by sex: men take the Kun row, women the Gen row (Kua 8's)"));
    }

    // Cy, a woman of Kua 5, is shown under the defaults (Kun); the
    // settings then change, or not, from the result window.
    void settingsChangedWhileAReadingIsShown_keepItAndSaySo_data()
    {
        QTest::addColumn<int>("yearStart");
        QTest::addColumn<int>("kua5");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("told");
        QTest::newRow("another year start") << 1 << 0 << true << true;
        QTest::newRow("another Kua 5 rule") << 0 << 1 << true << true;
        QTest::newRow("both") << 2 << 1 << true << true;
        QTest::newRow("OK without a change") << 0 << 0 << true << false;
        QTest::newRow("Cancel") << 2 << 1 << false << false;
    }
    void settingsChangedWhileAReadingIsShown_keepItAndSaySo()
    {
        QFETCH(int, yearStart);
        QFETCH(int, kua5);
        QFETCH(bool, ok);
        QFETCH(bool, told);
        Harness h;
        h.start();
        h.requestReading(QStringLiteral("Cy"), 1, QStringLiteral("June"), 1972, false, 0);
        const Reading shown = h.program->reading();
        changeSettingsFromTheResult(h, yearStart, kua5, ok);

        QCOMPARE(h.services.messages.size(), told ? 1 : 0);
        if (told) {
            const MessageRequest &message = h.services.messages.constFirst().request;
            QCOMPARE(message.text, kKeepsItsRules);
            QCOMPARE(message.icon, MessageIcon::Information);
            QCOMPARE(message.buttons, MessageButtons::Ok);
        }
        // The reading on screen is the one made before, under its rules.
        QVERIFY(h.program->reading() == shown);
        QCOMPARE(h.result().page().lblFengShuiTrigram.caption, std::string("Kun"));
        QCOMPARE(labelText(h.result(), QStringLiteral("lblCountedYear")), QString());
    }

    // Going back to the rules the shown reading was made under needs no
    // word: the reading matches the settings again.
    void settingsBackToTheShownReadingsRules_sayNothingMore()
    {
        Harness h;
        h.services.settings.insert(QStringLiteral("Schools/Kua5"), QStringLiteral("by-sex"));
        h.start();
        h.requestReading(QStringLiteral("Cy"), 1, QStringLiteral("June"), 1972, false, 0);
        QCOMPARE(h.result().page().lblFengShuiTrigram.caption, std::string("Ken"));
        changeSettingsFromTheResult(h, 0, 0, true);
        QCOMPARE(h.services.messages.size(), 1);
        changeSettingsFromTheResult(h, 0, 1, true);
        QCOMPARE(h.services.messages.size(), 1);
        QCOMPARE(h.result().page().lblFengShuiTrigram.caption, std::string("Ken"));
    }

    // Print, Print Preview and Export as PDF after the settings changed:
    // the reading shown, with the rules it was made under named on paper,
    // the defaults too when they are no longer the settings.
    void printAfterSettingsChanged_namesTheShownReadingsRules_data()
    {
        QTest::addColumn<QString>("storedYearStart");
        QTest::addColumn<QString>("storedKua5");
        QTest::addColumn<int>("yearStart");
        QTest::addColumn<int>("kua5");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        const QString march = QStringLiteral("Counted year 1969: the year 1970 starts on 1 March");
        const QString kun = QStringLiteral("Kua 5: both sexes take the Kun row (Kua 2's)");
        const QString lichun
            = QStringLiteral("Counted year 1969: the year 1970 starts at Lichun, 4 February 1970");
        const QString bySex
            = QStringLiteral("Kua 5 by sex: men take the Kun row, women the Gen row (Kua 8's)");
        QTest::newRow("defaults, then Lichun by sex")
            << QString() << QString() << 1 << 1 << QStringList{march, kun} << QStringList{lichun, bySex};
        QTest::newRow("Lichun by sex, then the defaults")
            << QStringLiteral("lichun") << QStringLiteral("by-sex") << 0 << 0 << QStringList{lichun, bySex}
            << QStringList{march, kun};
        QTest::newRow("defaults unchanged: nothing named")
            << QString() << QString() << 0 << 0 << QStringList{} << QStringList{march, kun, lichun, bySex};
    }
    void printAfterSettingsChanged_namesTheShownReadingsRules()
    {
        QFETCH(QString, storedYearStart);
        QFETCH(QString, storedKua5);
        QFETCH(int, yearStart);
        QFETCH(int, kua5);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        Harness h;
        if (!storedYearStart.isEmpty())
            h.services.settings.insert(QStringLiteral("Schools/YearStart"), storedYearStart);
        if (!storedKua5.isEmpty())
            h.services.settings.insert(QStringLiteral("Schools/Kua5"), storedKua5);
        h.start();
        // Ann, born 10 January 1970: counted for 1969 by either year start.
        h.requestReading(QStringLiteral("Ann"), 10, QStringLiteral("January"), 1970, false, 0);
        changeSettingsFromTheResult(h, yearStart, kua5, true);

        h.services.printAccepted = true;
        control<QAction>(h.result(), QStringLiteral("mnuPrintReading"))->trigger();
        control<QAction>(h.result(), QStringLiteral("mnuPrintPreview"))->trigger();
        QTemporaryDir folder;
        const QString exported = folder.filePath(QStringLiteral("ann.pdf"));
        h.services.fileAnswers.enqueue(exported);
        control<QAction>(h.result(), QStringLiteral("mnuExportPdf"))->trigger();
        QCOMPARE(h.services.printDialogs.size(), 1);
        QCOMPARE(h.services.previews.size(), 1);
        QFile file(exported);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const std::array<std::pair<const char *, QByteArray>, 3> documents{
            {{"printed", h.services.printDialogs.constFirst().pdf},
             {"previewed", h.services.previews.constFirst().pdf},
             {"exported", file.readAll()}}};
        for (const auto &[way, pdf] : documents) {
            const QString how = QLatin1StringView(way);
            const std::string text = flowingText(pdf);
            QVERIFY2(text.find("Ms. Ann") != std::string::npos, way);
            for (const QString &phrase : present)
                QVERIFY2(
                    text.find(phrase.toStdString()) != std::string::npos,
                    qPrintable(
                        QStringLiteral("%1 misses: %2\n%3").arg(how, phrase, QString::fromStdString(text))));
            for (const QString &phrase : absent)
                QVERIFY2(text.find(phrase.toStdString()) == std::string::npos,
                         qPrintable(QStringLiteral("%1 holds: %2").arg(how, phrase)));
        }
    }

    void bearing_selectsItsRangeAndNamesTheMountain()
    {
        Harness h;
        h.start();
        h.fill(QStringLiteral("Di"), 1, QStringLiteral("June"), 1970, true, 4);
        auto *bearing = control<QLineEdit>(h.input(), QStringLiteral("txtBearing"));
        auto *compass = control<QComboBox>(h.input(), QStringLiteral("cboCompass"));
        QTest::keyClicks(bearing, QStringLiteral("160.5"));
        QCOMPARE(compass->currentIndex(), 0);  // 157.5 - 202.5
        h.proceed();
        Harness::settle();
        QVERIFY(h.program->resultWindow());
        QCOMPARE(h.program->reading().request.compassIndex, 0);
        QVERIFY(h.program->reading().request.bearing == Bearing::ofTenths(1605));
        const QString note = labelText(h.result(), QStringLiteral("lblMountain"));
        QVERIFY2(note.startsWith(QStringLiteral("Bearing 160.5\u00B0, mountain Bing (\u4E19).")),
                 qPrintable(note));
        QVERIFY2(note.contains(QStringLiteral("neighbouring range 112.5 - 157.5 (South East)")),
                 qPrintable(note));
        QCOMPARE(labelText(h.result(), QStringLiteral("lblCountedYear")), QString());
    }

    void bearingAwayFromAnEdge_hasNoWarning_andTheListStillWorksAlone()
    {
        Harness h;
        h.start();
        h.fill(QStringLiteral("Di"), 1, QStringLiteral("June"), 1970, true, 4);
        QTest::keyClicks(control<QLineEdit>(h.input(), QStringLiteral("txtBearing")), QStringLiteral("90"));
        QCOMPARE(control<QComboBox>(h.input(), QStringLiteral("cboCompass"))->currentIndex(), 6);  // East
        h.proceed();
        Harness::settle();
        QCOMPARE(labelText(h.result(), QStringLiteral("lblMountain")),
                 QStringLiteral("Bearing 90.0\u00B0, mountain Mao (\u536F)."));

        // Without a bearing the window is the one it always was: no notes.
        QTest::mouseClick(control<QPushButton>(h.result(), QStringLiteral("cmdBack")), Qt::LeftButton);
        Harness::settle();
        h.requestReading(QStringLiteral("Di"), 1, QStringLiteral("June"), 1970, true, 2);
        QVERIFY(!h.result().findChild<QLabel *>(QStringLiteral("lblMountain")));
        QVERIFY(!h.result().findChild<QLabel *>(QStringLiteral("lblCountedYear")));
        QCOMPARE(h.program->reading().request.compassIndex, 2);
    }

    void badBearing_isRefusedWithAMessage()
    {
        Harness h;
        h.start();
        h.fill(QStringLiteral("Di"), 1, QStringLiteral("June"), 1970, true, 4);
        QTest::keyClicks(control<QLineEdit>(h.input(), QStringLiteral("txtBearing")), QStringLiteral("360"));
        // "36" chose North East on the way; "360" is no bearing and leaves it.
        QCOMPARE(control<QComboBox>(h.input(), QStringLiteral("cboCompass"))->currentIndex(), 5);
        h.proceed();
        Harness::settle();
        QVERIFY(!h.program->resultWindow());
        QCOMPARE(h.services.messages.size(), 1);
        QVERIFY(h.services.messages.front().request.text.contains(QStringLiteral("bearing")));
    }
};

QTEST_MAIN(SchoolsSettingsTest)
#include "schools_settings_test.moc"
