// The Flying Stars tab as a user meets it: a bearing and the year the house
// was completed typed in the input window give the result window a fifth
// tab with the chart, north at the top, for the clock's date and for a date
// the user picks; without them the window is as it always was.
#include <QDateEdit>
#include <QLabel>
#include <QLocale>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextLayout>

#include "harness.h"
#include "language.h"
#include "pdf_tools.h"
#include "reading_file.h"
#include "request.h"
#include "stars_page.h"
#include "turkish_locale.h"

using namespace eh;
using namespace eh::test;

namespace {

// A reading for Ann with the facing typed as a bearing and the year typed
// into the field beside it, as the user types them.
void requestWithHouse(Harness &h, const QString &bearing, const QString &completed)
{
    h.fill(QStringLiteral("Ann"), 10, QStringLiteral("January"), 1970, false, 0);
    h.fillHouse(bearing, completed);
    h.proceed();
    h.settle();
}

QString palaceText(const ResultWindow &window, const char *palace)
{
    return control<StarPalace>(window, QStringLiteral("palace_") + QLatin1StringView(palace))
        ->accessibleName();
}

QString labelText(const ResultWindow &window, const char *name)
{
    return control<QLabel>(window, QLatin1StringView(name))->text();
}

}  // namespace

class StarsTabTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void bearingAndYear_giveTheFifthTabWithTheChart()
    {
        Harness h;
        h.start();
        // 12 December 2026 by the clock: a 1 year, the Zi month's 7.
        requestWithHouse(h, QStringLiteral("183.5"), QStringLiteral("2030"));
        QVERIFY(h.services.messages.isEmpty());
        ResultWindow &window = h.result();
        auto *tabs = control<QTabBar>(window, QStringLiteral("TS"));
        QCOMPARE(tabs->count(), 5);
        QCOMPARE(tabs->tabText(4), QStringLiteral("Flying Stars"));
        QCOMPARE(window.frontPage(), 0);
        // All five captions show whole, side by side.
        QVERIFY(tabs->tabRect(4).right() < window.centralWidget()->width());

        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(4).center());
        QCOMPARE(window.frontPage(), 4);
        const QPoint middle = control<QFrame>(window, QStringLiteral("fraResult_0"))->geometry().center();
        auto *page = control<StarsPage>(window, QStringLiteral("fraStars"));
        QVERIFY(page->isAncestorOf(window.centralWidget()->childAt(middle)));

        QCOMPARE(labelText(window, "lblStarsFacing"), QStringLiteral("Facing: Wu (\u5348), South"));
        QCOMPARE(labelText(window, "lblStarsSitting"), QStringLiteral("Sitting: Zi (\u5B50), North"));
        QCOMPARE(labelText(window, "lblStarsPeriod"),
                 QStringLiteral("Period 9 (2024 to 2043), completed 2030"));
        QCOMPARE(labelText(window, "lblStarsType"), QStringLiteral("Chart type: Double sitting"));
        QVERIFY(labelText(window, "lblStarsMeaning")
                    .startsWith(QStringLiteral("Both of the period's stars meet "
                                               "at the back")));
        QCOMPARE(labelText(window, "lblStarsYear"),
                 QStringLiteral("Year 2026 from Lichun, 4 February 2026: centre star 1 White"));
        QCOMPARE(labelText(window, "lblStarsMonth"),
                 QStringLiteral("Month 7 December 2026 to 4 January 2027: centre star 7 Red"));
        // The published period 9 chart facing Wu, north at the top.
        QCOMPARE(palaceText(window, "S"),
                 QStringLiteral("S facing: mountain star 1 White, water star 8 White, "
                                "period star 4 Green, this year 5 Yellow, this month "
                                "2 Black"));
        QCOMPARE(palaceText(window, "N"),
                 QStringLiteral("N sitting: mountain star 9 Purple, water star 9 Purple, "
                                "period star 5 Yellow, this year 6 White, this month "
                                "3 Jade"));
        QCOMPARE(palaceText(window, "C"),
                 QStringLiteral("C: mountain star 5 Yellow, water star 4 Green, period "
                                "star 9 Purple, this year 1 White, this month 7 Red"));
        const auto *north = control<StarPalace>(window, QStringLiteral("palace_N"));
        const auto *south = control<StarPalace>(window, QStringLiteral("palace_S"));
        const auto *west = control<StarPalace>(window, QStringLiteral("palace_W"));
        const auto *east = control<StarPalace>(window, QStringLiteral("palace_E"));
        QVERIFY(north->geometry().bottom() < south->geometry().top());
        QVERIFY(west->geometry().right() < east->geometry().left());
        QCOMPARE(clippedTexts(*page), QStringList());

        // Another month: 10 March 2027, a 9 year, a Goat year's second month 4.
        auto *date = control<QDateEdit>(window, QStringLiteral("dteStars"));
        QCOMPARE(date->date(), QDate(2026, 12, 12));
        date->setFocus();
        date->setDate(QDate(2027, 3, 10));
        QVERIFY(labelText(window, "lblStarsYear").endsWith(QStringLiteral("centre star 9 Purple")));
        QCOMPARE(labelText(window, "lblStarsMonth"),
                 QStringLiteral("Month 6 March 2027 to 4 April 2027: centre star 4 Green"));
        QVERIFY(palaceText(window, "C").endsWith(QStringLiteral("this year 9 Purple, this month 4 Green")));
        QCOMPARE(labelText(window, "lblStarsType"), QStringLiteral("Chart type: Double sitting"));

        // Exported as PDF, the chart carries the stars of the date shown.
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("ann.pdf"));
        h.services.fileAnswers.enqueue(pdf);
        QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(h.services.messages.isEmpty());
        const std::string text = pdfText(pdf);
        for (const char *phrase : {"Page 3 of 3", "Printed 12 December 2026", "Chart type: Double sitting",
                                   "Month: 6 March 2027 to 4 April 2027: centre star 4 Green"})
            QVERIFY2(text.find(phrase) != std::string::npos, phrase);
    }

    // A desktop under a Turkish locale: the C library's letter case no
    // longer pairs I with i, and the names must match all the same.
    void mountainNameInCapitals_isFoundUnderATurkishLocale_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("bearingTenths");
        QTest::newRow("QIAN") << QStringLiteral("QIAN") << 3150;
        QTest::newRow("XIN") << QStringLiteral("XIN") << 2850;
        QTest::newRow("qIaN") << QStringLiteral("qIaN") << 3150;
        QTest::newRow("BING") << QStringLiteral("BING") << 1650;
    }
    void mountainNameInCapitals_isFoundUnderATurkishLocale()
    {
        QFETCH(QString, typed);
        QFETCH(int, bearingTenths);
        if (const std::string why = useTurkishLocale(); !why.empty())
            QSKIP(why.c_str());
        const auto back = qScopeGuard([] { leaveTurkishLocale(); });
        Harness h;
        h.start();
        requestWithHouse(h, typed, QStringLiteral("2010"));
        QVERIFY(h.services.messages.isEmpty());
        QVERIFY(h.program->reading().request.bearing);
        QCOMPARE(h.program->reading().request.bearing->tenths(), bearingTenths);
    }

    void mountainNameInTheBearingField_standsForItsMiddle()
    {
        Harness h;
        h.start();
        // Kun is the South-West's middle mountain, 225 degrees.
        requestWithHouse(h, QStringLiteral("kun"), QStringLiteral("2010"));
        QVERIFY(h.services.messages.isEmpty());
        QVERIFY(h.program->reading().request.bearing == Bearing::ofTenths(2250));
        QCOMPARE(h.program->reading().request.compassIndex, 1);
        QCOMPARE(labelText(h.result(), "lblStarsFacing"), QStringLiteral("Facing: Kun (\u5764), South West"));
        // Period 8 facing Kun: the mountain star's 8 at the front, the water
        // star's at the back.
        QCOMPARE(labelText(h.result(), "lblStarsType"), QStringLiteral("Chart type: Reversed"));
    }

    void withoutYearOrAfterIt_fourTabsAsAlways()
    {
        Harness h;
        h.start();
        h.requestReading(QStringLiteral("Ann"), 10, QStringLiteral("January"), 1970, false, 0);
        QCOMPARE(control<QTabBar>(h.result(), QStringLiteral("TS"))->count(), 4);
        QVERIFY(!h.result().findChild<StarsPage *>());
        QVERIFY(!h.result().starsPage());

        // A bearing without a year is the reading of the bearing alone.
        QTest::mouseClick(control<QPushButton>(h.result(), QStringLiteral("cmdBack")), Qt::LeftButton);
        h.settle();
        requestWithHouse(h, QStringLiteral("183.5"), QString());
        QCOMPARE(control<QTabBar>(h.result(), QStringLiteral("TS"))->count(), 4);
        QVERIFY(!h.result().findChild<StarsPage *>());

        // With the year the tab comes; going back and leaving it out takes
        // it away again.
        QTest::mouseClick(control<QPushButton>(h.result(), QStringLiteral("cmdBack")), Qt::LeftButton);
        h.settle();
        requestWithHouse(h, QStringLiteral("183.5"), QStringLiteral("1999"));
        auto *tabs = control<QTabBar>(h.result(), QStringLiteral("TS"));
        QCOMPARE(tabs->count(), 5);
        QCOMPARE(labelText(h.result(), "lblStarsType"), QStringLiteral("Chart type: Double sitting"));
        QCOMPARE(labelText(h.result(), "lblStarsPeriod"),
                 QStringLiteral("Period 7 (1984 to 2003), completed 1999"));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(4).center());
        QCOMPARE(h.result().frontPage(), 4);

        // A six-line reading file handed over to the same window: the tab
        // and its page go.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("bob.eih"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const std::string bytes = serializeReading(storedRequest("Bob", Sex::Male, 15, 6, 1980, 5));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        file.close();
        ResultWindow *same = &h.result();
        const FakeServices::Delivery delivered = h.services.deliverFile(path);
        h.settle();
        QVERIFY(delivered.taken());
        QCOMPARE(&h.result(), same);
        QCOMPARE(tabs->count(), 4);
        QCOMPARE(h.result().frontPage(), 0);
        QVERIFY(!h.result().findChild<StarsPage *>());
        QCOMPARE(control<QLabel>(h.result(), QStringLiteral("lblName"))->text(), QStringLiteral("Mr. Bob"));
    }

    void clockFarOff_givesANoteAndTheNatalChartUntilADateIsPicked()
    {
        Harness h;
        h.services.today_ = QDate(1, 7, 15);
        h.start();
        requestWithHouse(h, QStringLiteral("183.5"), QStringLiteral("2030"));
        QVERIFY(h.services.messages.isEmpty());
        ResultWindow &window = h.result();
        QCOMPARE(labelText(window, "lblStarsYear"),
                 QStringLiteral("This computer's date, 0001-07-15, lies outside the years 1864 to 2100 for "
                                "which the year's and the month's stars are computed: choose a date above."));
        QCOMPARE(labelText(window, "lblStarsMonth"), QString());
        // The natal chart stands; no year's or month's stars are made up.
        QCOMPARE(palaceText(window, "S"),
                 QStringLiteral("S facing: mountain star 1 White, water star 8 White, "
                                "period star 4 Green"));
        QCOMPARE(window.starsPage()->chart().time.year, 0);
        auto *tabs = control<QTabBar>(window, QStringLiteral("TS"));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(4).center());
        QCOMPARE(clippedTexts(*control<StarsPage>(window, QStringLiteral("fraStars"))), QStringList());

        // A date picked gives its stars.
        auto *date = control<QDateEdit>(window, QStringLiteral("dteStars"));
        date->setFocus();
        date->setDate(QDate(2026, 12, 13));
        QCOMPARE(labelText(window, "lblStarsMonth"),
                 QStringLiteral("Month 7 December 2026 to 4 January 2027: centre star 7 Red"));
        QVERIFY(palaceText(window, "C").endsWith(QStringLiteral("this year 1 White, this month 7 Red")));
    }

    void clockAtTheEdgesOfTheYears_givesTheirStars()
    {
        for (const QDate &today : {QDate(1864, 1, 1), QDate(2100, 12, 31)}) {
            Harness h;
            h.services.today_ = today;
            h.start();
            requestWithHouse(h, QStringLiteral("183.5"), QStringLiteral("2030"));
            QCOMPARE(h.result().starsPage()->chart().time.on,
                     (BirthDate{today.day(), today.month(), today.year()}));
            QVERIFY(labelText(h.result(), "lblStarsYear").startsWith(QStringLiteral("Year ")));
        }
    }

    void badYears_areRefusedWithAMessage()
    {
        struct Case {
            QString bearing;
            QString completed;
            QString message;
            const char *focus;
        };
        const Case cases[] = {
            {QString(), QStringLiteral("2030"),
             QStringLiteral(
                 "The Flying Stars chart of the year the house was completed needs the mountain it "
                 "faces: please enter the bearing in degrees as well, such as 183.5"),
             "txtBearing"},
            {QStringLiteral("183.5"), QStringLiteral("1863"),
             QStringLiteral(
                 "The year the house was completed must lie between 1864 and 2043 (periods 1 to 9)."),
             "txtCompleted"},
            {QStringLiteral("183.5"), QStringLiteral("2044"),
             QStringLiteral(
                 "The year the house was completed must lie between 1864 and 2043 (periods 1 to 9)."),
             "txtCompleted"},
            {QStringLiteral("183.5"), QStringLiteral("20x0"),
             QStringLiteral("Please enter the year the house was completed as four digits, such as 2024"),
             "txtCompleted"},
        };
        for (const Case &c : cases) {
            Harness h;
            h.start();
            h.input().show();
            h.input().activateWindow();
            requestWithHouse(h, c.bearing, c.completed);
            QVERIFY(!h.program->resultWindow() || !h.program->resultWindow()->isVisible());
            QCOMPARE(h.services.messages.size(), 1);
            QCOMPARE(h.services.messages.front().request.text, c.message);
            QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(h.input(), QLatin1StringView(c.focus)));
        }
    }
    // In Chinese a star is its number and colour written together ("7赤"):
    // however narrow the line, the two stay on the same one.
    void chineseCentreStar_keepsItsNumberAndColourTogether()
    {
        QCOMPARE(loadLanguage(QLocale(QStringLiteral("zh_CN"))), QStringLiteral("zh_CN"));
        const auto english = qScopeGuard([] { loadLanguage(QLocale(QLocale::English)); });
        Harness h;
        h.start();
        requestWithHouse(h, QStringLiteral("183.5"), QStringLiteral("2030"));
        for (const char *name : {"lblStarsYear", "lblStarsMonth"}) {
            const auto *label = control<QLabel>(h.result(), QLatin1StringView(name));
            const QString text = label->text();
            // The centre star ends the text: its last digit, then the colour.
            qsizetype digit = text.size() - 1;
            while (digit > 0 && !text.at(digit).isDigit())
                --digit;
            QVERIFY2(digit > 0 && digit < text.size() - 1, qPrintable(text));
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            for (int width = 20; width <= label->contentsRect().width(); ++width) {
                QTextLayout layout(text, label->font());
                layout.setTextOption(option);
                layout.beginLayout();
                for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
                    line.setLineWidth(width);
                layout.endLayout();
                QVERIFY2(layout.lineForTextPosition(digit).lineNumber()
                             == layout.lineForTextPosition(text.size() - 1).lineNumber(),
                         qPrintable(QStringLiteral("%1 at %2 pixels").arg(text).arg(width)));
            }
        }
    }
};

QTEST_MAIN(StarsTabTest)
#include "stars_tab_test.moc"
