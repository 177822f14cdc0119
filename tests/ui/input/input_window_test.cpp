// The input window as a user meets it: defaults, the four input checks and
// a reading request that hands over to the result window.
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QLabel>
#include <QLocale>
#include <QScopeGuard>
#include <QStandardPaths>

#include "fit_text.h"
#include "harness.h"
#include "language.h"
#include "widgets.h"

using namespace eh;
using namespace eh::test;

class InputWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void start_showsInputWindowWithDefaults()
    {
        Harness h;
        h.start();
        InputWindow &window = h.input();
        QVERIFY(window.isVisible());
        QCOMPARE(window.windowTitle(), QStringLiteral("Zephyr Eight House Feng Shui v1.0"));
        QCOMPARE(control<QComboBox>(window, QStringLiteral("cboDate"))->count(), 31);
        QCOMPARE(control<QComboBox>(window, QStringLiteral("cboMonth"))->count(), 12);
        QCOMPARE(control<QComboBox>(window, QStringLiteral("cboYear"))->count(), 151);
        QCOMPARE(control<QComboBox>(window, QStringLiteral("cboYear"))->itemText(150),
                 QStringLiteral("2050"));
        QCOMPARE(control<QComboBox>(window, QStringLiteral("cboCompass"))->count(), 8);
        QCOMPARE(control<QComboBox>(window, QStringLiteral("cboCompass"))->itemText(4),
                 QStringLiteral("337.5 - 22.5"));
        QCOMPARE(control<QComboBox>(window, QStringLiteral("cboDate"))->currentText(), QStringLiteral("1"));
        QCOMPARE(control<QComboBox>(window, QStringLiteral("cboMonth"))->currentText(),
                 QStringLiteral("January"));
        QCOMPARE(control<QComboBox>(window, QStringLiteral("cboYear"))->currentText(),
                 QStringLiteral("1900"));
        QCOMPARE(control<QComboBox>(window, QStringLiteral("cboCompass"))->currentText(),
                 QStringLiteral("157.5 - 202.5"));
        QVERIFY(control<QRadioButton>(window, QStringLiteral("optSex_0"))->isChecked());
        QVERIFY(control<QLineEdit>(window, QStringLiteral("txtName"))->text().isEmpty());
        QVERIFY(!control<QComboBox>(window, QStringLiteral("cboDate"))->isEditable());
    }

    void fieldsAndTheirDropDownLists_havePlainFont()
    {
        Harness h;
        h.start();
        InputWindow &window = h.input();
        const QFont plain = verdana();
        for (const char *name : {"txtName", "cboDate", "cboMonth", "cboYear", "cboCompass", "txtBearing",
                                 "optSex_0", "optSex_1"}) {
            auto *field = control<QWidget>(window, QLatin1StringView(name));
            QCOMPARE(field->font(), plain);
            if (auto *list = qobject_cast<QComboBox *>(field)) {
                list->showPopup();
                QCOMPARE(list->view()->font(), plain);
                list->hidePopup();
            }
        }
        QCOMPARE(control<QWidget>(window, QStringLiteral("fraDetails"))->font(), verdana(8.25, true));
    }

    void invalidInput_showsItsMessage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<bool>("sexChosen");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("critical");
        QTest::addColumn<QString>("focus");

        const QString date = QStringLiteral("Please Enter Correct Date Or Month!");
        const QString longMonth = QStringLiteral("Please Enter Correct Date Or Month !");
        const QString feb = QStringLiteral("February");
        QTest::newRow("empty name") << QString() << 1 << feb << 1970 << true
                                    << QStringLiteral("Please Enter Your Name") << true
                                    << QStringLiteral("txtName");
        QTest::newRow("empty name before a bad date")
            << QString() << 31 << QStringLiteral("April") << 1970 << false
            << QStringLiteral("Please Enter Your Name") << true << QStringLiteral("txtName");
        QTest::newRow("29 February 1900, not a leap year")
            << QStringLiteral("Ann") << 29 << feb << 1900 << true << date << false << QString();
        QTest::newRow("29 February 1901")
            << QStringLiteral("Ann") << 29 << feb << 1901 << true << date << false << QString();
        QTest::newRow("30 February 2000")
            << QStringLiteral("Ann") << 30 << feb << 2000 << true << date << false << QString();
        QTest::newRow("31 February 2048")
            << QStringLiteral("Ann") << 31 << feb << 2048 << true << date << false << QString();
        QTest::newRow("31 April") << QStringLiteral("Ann") << 31 << QStringLiteral("April") << 1970 << true
                                  << longMonth << false << QString();
        QTest::newRow("31 June without a sex: date first")
            << QStringLiteral("Ann") << 31 << QStringLiteral("June") << 1970 << false << longMonth << false
            << QString();
        QTest::newRow("31 November") << QStringLiteral("Ann") << 31 << QStringLiteral("November") << 2050
                                     << true << longMonth << false << QString();
        QTest::newRow("no sex chosen")
            << QStringLiteral("Ann") << 1 << QStringLiteral("May") << 1970 << false
            << QStringLiteral("Please Specify Your Sex") << true << QStringLiteral("cmdProceed");
    }

    void invalidInput_showsItsMessage()
    {
        QFETCH(QString, name);
        QFETCH(int, day);
        QFETCH(QString, month);
        QFETCH(int, year);
        QFETCH(bool, sexChosen);
        QFETCH(QString, message);
        QFETCH(bool, critical);
        QFETCH(QString, focus);

        Harness h;
        h.start();
        h.fill(name, day, month, year, true, 2);
        InputWindow &window = h.input();
        if (!sexChosen) {
            // The two options form one group; only the program can clear both.
            auto *group = window.findChild<QButtonGroup *>();
            group->setExclusive(false);
            control<QRadioButton>(window, QStringLiteral("optSex_0"))->setChecked(false);
            group->setExclusive(true);
        }
        control<QLineEdit>(window, QStringLiteral("txtName"))->clearFocus();
        h.proceed();
        h.settle();

        QCOMPARE(h.services.messages.size(), 1);
        const MessageRequest &shown = h.services.messages.constFirst().request;
        QCOMPARE(shown.text, message);
        QCOMPARE(shown.title, QStringLiteral("Zephyr Eight House Feng Shui"));
        QCOMPARE(shown.icon, critical ? MessageIcon::Critical : MessageIcon::Information);
        QCOMPARE(shown.buttons, MessageButtons::Ok);
        if (!focus.isEmpty())
            QCOMPARE(window.focusWidget()->objectName(), focus);
        // Nothing else happens: no reading, the inputs stay as they were.
        QVERIFY(h.program->resultWindow() == nullptr);
        QVERIFY(h.program->inputWindow() != nullptr);
        QCOMPARE(control<QLineEdit>(window, QStringLiteral("txtName"))->text(), name);
        QCOMPARE(control<QComboBox>(window, QStringLiteral("cboDate"))->currentIndex(), day - 1);
    }

    void validDates_areAccepted_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<int>("year");
        QTest::newRow("29 February 1904") << 29 << QStringLiteral("February") << 1904;
        QTest::newRow("29 February 2000") << 29 << QStringLiteral("February") << 2000;
        QTest::newRow("29 February 2048") << 29 << QStringLiteral("February") << 2048;
        QTest::newRow("31 May") << 31 << QStringLiteral("May") << 1970;
        QTest::newRow("31 December 2050") << 31 << QStringLiteral("December") << 2050;
    }

    void validDates_areAccepted()
    {
        QFETCH(int, day);
        QFETCH(QString, month);
        QFETCH(int, year);
        Harness h;
        h.start();
        h.requestReading(QStringLiteral("Ann"), day, month, year, true, 0);
        QVERIFY(h.services.messages.isEmpty());
        QVERIFY(h.program->resultWindow() != nullptr);
    }

    void validRequest_fillsReadingAndShowsResultWindow()
    {
        Harness h;
        h.start();
        h.requestReading(QStringLiteral("  Ann  "), 10, QStringLiteral("January"), 1970, false, 3);

        const Reading &reading = h.program->reading();
        QCOMPARE(reading.request.name, std::string("Ann"));
        QVERIFY(reading.request.sex == Sex::Female);
        QVERIFY((reading.request.born == BirthDate{10, 1, 1970}));
        QCOMPARE(reading.request.countedYear, 1969);  // January counts for the year before
        QCOMPARE(reading.request.compassIndex, 3);
        QCOMPARE(reading.profile.kua, 2);

        QVERIFY(h.program->inputWindow() == nullptr);
        ResultWindow &result = h.result();
        QVERIFY(result.isVisible());
        QCOMPARE(control<QTabBar>(result, QStringLiteral("TS"))->currentIndex(), 0);
        QCOMPARE(result.frontPage(), 0);
        QCOMPARE(control<QLabel>(result, QStringLiteral("lblFengShuiKuaNo"))->text(), QStringLiteral("2"));
        QCOMPARE(control<QLabel>(result, QStringLiteral("lblName"))->text(), QStringLiteral("Ms. Ann"));
        QVERIFY(control<QLabel>(result, QStringLiteral("lblName"))->isVisible());
        // Leaving for a reading is not leaving the program.
        QVERIFY(h.program->exitWindow() == nullptr);
        QVERIFY(!h.program->hasEnded());
    }

    void salutation_followsSex_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("male");
        QTest::addColumn<QString>("salutation");
        QTest::newRow("male") << QStringLiteral("Ann") << true << QStringLiteral("Mr. Ann");
        QTest::newRow("female") << QStringLiteral("Ann") << false << QStringLiteral("Ms. Ann");
        QTest::newRow("spaces only") << QStringLiteral("   ") << true << QStringLiteral("Mr. ");
    }

    void salutation_followsSex()
    {
        QFETCH(QString, name);
        QFETCH(bool, male);
        QFETCH(QString, salutation);
        Harness h;
        h.start();
        h.requestReading(name, 15, QStringLiteral("March"), 1970, male, 0);
        QVERIFY(h.services.messages.isEmpty());
        QCOMPARE(control<QLabel>(h.result(), QStringLiteral("lblName"))->text(), salutation);
    }
    // The controls on the window itself (the buttons, the description, the
    // two frames, the forum link) lie side by side, none over another, and
    // the description shows whole, in every language.
    void controls_coverNoneOfEachOther_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"en", "de", "zh_CN", "zh_TW"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void controls_coverNoneOfEachOther()
    {
        QFETCH(QString, language);
        loadLanguage(QLocale(language));
        const auto english = qScopeGuard([] { loadLanguage(QLocale(QLocale::English)); });
        Harness h;
        h.start();
        InputWindow &window = h.input();
        QList<const QWidget *> controls;
        for (const QWidget *child : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible())
                controls << child;
        }
        QVERIFY(controls.size() >= 6);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                         qPrintable(controls[i]->objectName() + QStringLiteral(" covers ")
                                    + controls[j]->objectName()));
            }
        }
        QVERIFY(showsWholeText(*control<QLabel>(window, QStringLiteral("lblLabel_5"))));
    }

    // The German window writes decimals with a comma: its bearing field
    // takes "183,5" (and the dot still), shows its example that way, and
    // refuses what is no bearing either way.
    void germanWindow_takesTheDecimalComma_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("tenths");  // -1: refused
        QTest::addColumn<int>("compassIndex");
        QTest::newRow("comma") << QStringLiteral("183,5") << 1835 << 0;
        QTest::newRow("dot") << QStringLiteral("183.5") << 1835 << 0;
        QTest::newRow("comma, another range") << QStringLiteral("22,5") << 225 << 5;
        QTest::newRow("two decimals") << QStringLiteral("183,55") << -1 << 0;
        QTest::newRow("two separators") << QStringLiteral("18,3,5") << -1 << 0;
    }

    void germanWindow_takesTheDecimalComma()
    {
        QFETCH(QString, typed);
        QFETCH(int, tenths);
        QFETCH(int, compassIndex);
        QCOMPARE(loadLanguage(QLocale(QStringLiteral("de"))), QStringLiteral("de"));
        const auto english = qScopeGuard([] { loadLanguage(QLocale(QLocale::English)); });
        Harness h;
        h.start();
        auto *bearing = control<QLineEdit>(h.input(), QStringLiteral("txtBearing"));
        QCOMPARE(bearing->placeholderText(), QStringLiteral("183,5"));
        h.fill(QStringLiteral("Ann"), 10, QStringLiteral("January"), 1970, false, 3);
        h.fillHouse(typed, QString());
        h.proceed();
        h.settle();
        if (tenths < 0) {
            QCOMPARE(h.services.messages.size(), 1);
            QVERIFY(h.program->resultWindow() == nullptr);
            QCOMPARE(h.input().focusWidget(), bearing);
            return;
        }
        if (!h.services.messages.isEmpty())
            QFAIL(qPrintable(h.services.messages.constFirst().request.text));
        QVERIFY(h.program->reading().request.bearing);
        QCOMPARE(h.program->reading().request.bearing->tenths(), tenths);
        QCOMPARE(h.program->reading().request.compassIndex, compassIndex);
    }
};

QTEST_MAIN(InputWindowTest)
#include "input_window_test.moc"
