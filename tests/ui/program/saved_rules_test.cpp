// A reading made under the schools' rules chosen in Settings, saved, and
// opened again while Settings hold other rules: the window shows the
// reading that was saved, its rule notes included.
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "harness.h"

using namespace eh;
using namespace eh::test;

namespace {

void setRules(Harness &h, const QString &yearStart, const QString &kua5)
{
    h.services.settings.insert(QStringLiteral("Schools/YearStart"), yearStart);
    h.services.settings.insert(QStringLiteral("Schools/Kua5"), kua5);
}

void clickSave(Harness &h)
{
    QTest::mouseClick(control<QPushButton>(h.result(), QStringLiteral("cmdPrint")), Qt::LeftButton);
    Harness::settle();
}

void clickOpen(Harness &h)
{
    QTest::mouseClick(control<QPushButton>(h.input(), QStringLiteral("cmdOpen")), Qt::LeftButton);
    Harness::settle();
}

QString labelText(const QWidget &window, const QString &name)
{
    const auto *label = window.findChild<QLabel *>(name);
    return label && label->isVisibleTo(&window) ? label->text() : QString();
}

}  // namespace

class SavedRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void saveThenOpenUnderOtherSettings_showsTheSavedReading_data()
    {
        QTest::addColumn<QString>("yearStart");
        QTest::addColumn<QString>("kua5");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<bool>("male");
        QTest::addColumn<QString>("bearing");
        QTest::addColumn<QString>("completed");
        struct Person {
            const char *what;
            int day, month, year;
            bool male;
        };
        const Person people[] = {
            {"Kua 5 woman", 1, 3, 1972, false},
            {"29 February", 29, 2, 1972, false},
            {"between Lichun and the lunar new year", 10, 2, 1972, true},
            {"on Lichun", 4, 2, 2024, false},
        };
        const std::pair<QString, QString> houses[] = {
            {QString(), QString()},
            {QStringLiteral("160.5"), QString()},
            {QStringLiteral("183.5"), QStringLiteral("2026")},
        };
        for (const char *yearStart : {"march", "lichun", "lunar-new-year"}) {
            for (const char *kua5 : {"kun", "by-sex"}) {
                for (const Person &p : people) {
                    for (const auto &[bearing, completed] : houses) {
                        QTest::addRow("%s, %s, %s, bearing '%s', built '%s'", yearStart, kua5, p.what,
                                      qPrintable(bearing), qPrintable(completed))
                            << QString::fromLatin1(yearStart) << QString::fromLatin1(kua5) << p.day << p.month
                            << p.year << p.male << bearing << completed;
                    }
                }
            }
        }
    }
    void saveThenOpenUnderOtherSettings_showsTheSavedReading()
    {
        QFETCH(QString, yearStart);
        QFETCH(QString, kua5);
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(bool, male);
        QFETCH(QString, bearing);
        QFETCH(QString, completed);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("reading.eih"));

        Reading saved;
        QStringList shown;
        {
            Harness first;
            setRules(first, yearStart, kua5);
            first.start();
            first.fill(QStringLiteral("Ann"), day, QString::fromStdString(std::string(monthName(month))),
                       year, male, 0);
            if (!bearing.isEmpty())
                first.fillHouse(bearing, completed);
            first.proceed();
            Harness::settle();
            QVERIFY(first.program->resultWindow());
            saved = first.program->reading();
            QCOMPARE(saved.request.born, (BirthDate{day, month, year}));
            shown = allLabelTexts(first.result());
            first.services.fileAnswers.enqueue(path);
            clickSave(first);
            QVERIFY(first.services.messages.isEmpty());
        }

        Harness second;
        setRules(second,
                 yearStart == QStringLiteral("lichun") ? QStringLiteral("lunar-new-year")
                                                       : QStringLiteral("lichun"),
                 kua5 == QStringLiteral("kun") ? QStringLiteral("by-sex") : QStringLiteral("kun"));
        second.start();
        second.services.fileAnswers.enqueue(path);
        clickOpen(second);
        QVERIFY(second.services.messages.isEmpty());
        QCOMPARE(second.program->reading(), saved);
        QCOMPARE(allLabelTexts(second.result()), shown);
    }

    void kua5WomanByTheGenRow_opensThereUnderKunSettings()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ann.eih"));
        {
            Harness first;
            setRules(first, QStringLiteral("march"), QStringLiteral("by-sex"));
            first.start();
            first.requestReading(QStringLiteral("Ann"), 1, QStringLiteral("March"), 1972, false, 0);
            QCOMPARE(first.result().page().lblFengShuiTrigram.caption, std::string("Ken"));
            first.services.fileAnswers.enqueue(path);
            clickSave(first);
        }
        // At the next start the settings say Kun; the file is opened at start.
        Harness second;
        setRules(second, QStringLiteral("march"), QStringLiteral("kun"));
        second.program->start(path);
        Harness::settle();
        QVERIFY(second.program->resultWindow());
        QCOMPARE(second.result().page().lblFengShuiKuaNo.caption, std::string("5"));
        QCOMPARE(second.result().page().lblFengShuiTrigram.caption, std::string("Ken"));
        QCOMPARE(second.program->reading().profile.directions[indexOf(Aspect::ShengChi)],
                 Direction::SouthWest);
        QCOMPARE(labelText(second.result(), QStringLiteral("lblCountedYear")),
                 QStringLiteral("Kua 5 by sex: men take the Kun row, women the Gen row (Kua 8's)"));
        // And the other way round: a reading saved under Kun stays Kun.
        const QString kunPath = dir.filePath(QStringLiteral("kun.eih"));
        {
            Harness third;
            third.start();
            third.requestReading(QStringLiteral("Ann"), 1, QStringLiteral("March"), 1972, false, 0);
            third.services.fileAnswers.enqueue(kunPath);
            clickSave(third);
        }
        Harness fourth;
        setRules(fourth, QStringLiteral("lichun"), QStringLiteral("by-sex"));
        fourth.program->start(kunPath);
        Harness::settle();
        QCOMPARE(fourth.result().page().lblFengShuiTrigram.caption, std::string("Kun"));
        QCOMPARE(labelText(fourth.result(), QStringLiteral("lblCountedYear")), QString());
    }

    void lichunBirthIn29February_opensBornThatDay()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("leap.eih"));
        {
            Harness first;
            setRules(first, QStringLiteral("lichun"), QStringLiteral("kun"));
            first.start();
            first.requestReading(QStringLiteral("Ed"), 29, QStringLiteral("February"), 1972, true, 0);
            first.services.fileAnswers.enqueue(path);
            clickSave(first);
        }
        Harness second;
        second.start();
        second.services.fileAnswers.enqueue(path);
        clickOpen(second);
        QCOMPARE(second.program->reading().request.born, (BirthDate{29, 2, 1972}));
        QCOMPARE(second.program->reading().request.countedYear, 1972);
        QCOMPARE(labelText(second.result(), QStringLiteral("lblCountedYear")),
                 QStringLiteral("Counted year 1972: the year 1972 starts at Lichun, 5 February 1972"));
    }
};

QTEST_MAIN(SavedRulesTest)
#include "saved_rules_test.moc"
