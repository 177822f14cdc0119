// What a screen reader finds in each window, walking the accessibility tree
// as it does: every control the user can reach or read has a name, the
// pictures say what they show, the links where they go, and each cell of
// both direction grids says in words what its colour means.
#include <QAccessible>
#include <QLabel>
#include <QStandardPaths>

#include "every_window.h"
#include "harness.h"

using namespace eh;
using namespace eh::test;

namespace {

// Roles whose element always tells or does something, so needs a name.
bool alwaysNamed(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Graphic:
    case QAccessible::Link:
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
        return true;
    default:
        return false;
    }
}

QString describe(QAccessibleInterface *element)
{
    const QObject *object = element->object();
    return QStringLiteral("%1 (role %2)")
        .arg(object && !object->objectName().isEmpty() ? object->objectName()
                                                       : element->text(QAccessible::Name))
        .arg(static_cast<int>(element->role()));
}

// Walks the tree under element; collects the elements a user can reach or
// read that have no name, and records every named element by object name.
void walk(QAccessibleInterface *element, QStringList &unnamed, QMap<QString, QAccessibleInterface *> &seen)
{
    if (!element || element->state().invisible)
        return;
    const QString name = element->text(QAccessible::Name).trimmed();
    // A picture tells what it shows, whatever role it claims.
    const bool picture = element->object() && element->object()->inherits("eh::SvgPicture");
    const bool informative = alwaysNamed(element->role()) || picture || element->state().focusable
        || (element->role() == QAccessible::StaticText && !element->text(QAccessible::Description).isEmpty());
    if (informative && name.isEmpty())
        unnamed << describe(element);
    if (const QObject *object = element->object(); object && !object->objectName().isEmpty())
        seen.insert(object->objectName(), element);
    for (int i = 0; i < element->childCount(); ++i)
        walk(element->child(i), unnamed, seen);
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

    // A reading whose pictures and grids are known: Bob, male, born
    // 1 May 1977 (Kua 5: Kun, Earth, Orange, the directions of Kua 2),
    // in a house facing south (Kan).
    static void openReading(Harness &h)
    {
        h.start();
        h.requestReading(QStringLiteral("Bob"), 1, QStringLiteral("May"), 1977, true, 0);
        QVERIFY(h.program->resultWindow());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QAccessible::setActive(true);
    }

    void everyReachableOrReadableElementHasAName_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &window : everyWindowName())
            QTest::newRow(qPrintable(window)) << window;
    }

    void everyReachableOrReadableElementHasAName()
    {
        QFETCH(QString, window);
        Harness h;
        QWidget *shown = openWindow(h, window);
        QStringList unnamed;
        QMap<QString, QAccessibleInterface *> seen;
        walk(QAccessible::queryAccessibleInterface(shown), unnamed, seen);
        QVERIFY(!seen.isEmpty());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    }

    // The input window's fields say what they are for: by name, or, for a
    // list, whose name on some platforms is its entry, by description.
    void inputFieldsAreNamed()
    {
        Harness h;
        QWidget *input = openWindow(h, QStringLiteral("frmMain"));
        const QMap<QString, QString> names{
            {QStringLiteral("txtName"), QStringLiteral("Name")},
            {QStringLiteral("cboDate"), QStringLiteral("Day of birth")},
            {QStringLiteral("cboMonth"), QStringLiteral("Month of birth")},
            {QStringLiteral("cboYear"), QStringLiteral("Year of birth")},
            {QStringLiteral("cboCompass"), QStringLiteral("Compass range of the house")},
            {QStringLiteral("txtBearing"), QStringLiteral("Bearing in degrees")},
        };
        for (auto it = names.cbegin(); it != names.cend(); ++it) {
            QAccessibleInterface *field
                = QAccessible::queryAccessibleInterface(control<QWidget>(*input, it.key()));
            const QString said = field->role() == QAccessible::ComboBox
                ? field->text(QAccessible::Description)
                : field->text(QAccessible::Name);
            QVERIFY2(said.startsWith(it.value()), qPrintable(it.key() + QStringLiteral(": ") + said));
        }
    }

    // Pictures are named by what they show, from the reading.
    void picturesSayWhatTheyShow()
    {
        Harness h;
        openReading(h);
        const QMap<QString, QString> names{
            {QStringLiteral("imgTrigram"), QStringLiteral("Trigram Kun")},
            {QStringLiteral("imgTrigram2"), QStringLiteral("Trigram Kun")},
            {QStringLiteral("imgColour"), QStringLiteral("Colour Orange")},
            {QStringLiteral("imgElement"), QStringLiteral("Element Earth")},
            {QStringLiteral("imgTrigram_House"), QStringLiteral("House trigram Kan")},
        };
        for (auto it = names.cbegin(); it != names.cend(); ++it) {
            QAccessibleInterface *picture
                = QAccessible::queryAccessibleInterface(control<QWidget>(h.result(), it.key()));
            QCOMPARE(picture->role(), QAccessible::Graphic);
            QCOMPARE(picture->text(QAccessible::Name), it.value());
        }
    }

    // Each cell says in words, to a screen reader and as a tooltip, what its
    // colour (or its lack of one) means.
    void gridCellsSayWhatTheyMean_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("meaning");
        const auto row = [](const char *grid, int index, const char *meaning) {
            QTest::newRow(qPrintable(indexedName(grid, index)))
                << indexedName(grid, index) << QString::fromUtf8(meaning);
        };
        // Kua 2's row, which Kua 5 takes.
        row("lblDirection", 0, "North West: Romance (Nien Yin)");
        row("lblDirection", 1, "North: Worst or Total Loss (Chueh Ming)");
        row("lblDirection", 2, "North East: Success (Sheng Chi)");
        row("lblDirection", 3, "West: Health (Tien Yi)");
        row("lblDirection", 4, "East: Mishaps (Ho Hai)");
        row("lblDirection", 5, "South West: Personal Development (Fu Wei)");
        row("lblDirection", 6, "South: Six Killings or Obstacle (Liu Sha)");
        row("lblDirection", 7, "South East: Five Ghosts or Illness (Wu Gwei)");
        row("lblDirection", 8, "Centre");
        // The Kan house: Kua 1's row.
        row("lblDirection_House", 0, "North West: Six Killings or Obstacle (Liu Sha)");
        row("lblDirection_House", 1, "North: Personal Development (Fu Wei)");
        row("lblDirection_House", 2, "North East: Five Ghosts or Illness (Wu Gwei)");
        row("lblDirection_House", 3, "West: Mishaps (Ho Hai)");
        row("lblDirection_House", 4, "East: Health (Tien Yi)");
        row("lblDirection_House", 5, "South West: Worst or Total Loss (Chueh Ming)");
        row("lblDirection_House", 6, "South: Romance (Nien Yin)");
        row("lblDirection_House", 7, "South East: Success (Sheng Chi)");
        row("lblDirection_House", 8, "House trigram Kan");
    }

    void gridCellsSayWhatTheyMean()
    {
        QFETCH(QString, cell);
        QFETCH(QString, meaning);
        Harness h;
        openReading(h);
        auto *label = control<QLabel>(h.result(), cell);
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Description), meaning);
        QCOMPARE(label->toolTip(), meaning);
    }

    // A second reading in the same window says its own meanings, not the
    // first one's.
    void gridCellsFollowTheReadingShown()
    {
        Harness h;
        openReading(h);
        Reading other = h.program->reading();
        other.request.compassIndex = 4;
        h.result().showReading(computeReading(other.request));
        QCOMPARE(control<QLabel>(h.result(), indexedName("lblDirection_House", 8))->toolTip(),
                 QStringLiteral("House trigram Li"));
        QCOMPARE(control<QLabel>(h.result(), indexedName("lblDirection_House", 4))->toolTip(),
                 QStringLiteral("East: Success (Sheng Chi)"));
    }

    // Links are links, named by their text, and say where they go.
    void linksSayWhereTheyGo_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("address");
        const QString input = QStringLiteral("frmMain");
        const QString result = QStringLiteral("frmFengShuiEightHouseResult");
        const QString forum = QStringLiteral("http://main.test.example/");
        const QString fullBrand = QStringLiteral("http://help.test.example/fully-branded.html");
        const QString coBrand = QStringLiteral("http://help.test.example/co-brand.html");
        QTest::newRow("input forum") << input << QStringLiteral("Label14") << forum;
        QTest::newRow("input co-brand") << input << QStringLiteral("lblCobrand") << coBrand;
        QTest::newRow("input full brand") << input << QStringLiteral("lblFullBrand") << fullBrand;
        QTest::newRow("result forum") << result << QStringLiteral("Label14") << forum;
        QTest::newRow("result co-brand") << result << QStringLiteral("lblCobrand") << coBrand;
        QTest::newRow("result full brand") << result << QStringLiteral("lblFullBrand") << fullBrand;
        QTest::newRow("about home page")
            << QStringLiteral("frmAbout") << QStringLiteral("lblHomePage") << forum;
        QTest::newRow("about co-brand")
            << QStringLiteral("frmAbout") << QStringLiteral("lblCoBrand") << fullBrand;
        QTest::newRow("exit catalogue") << QStringLiteral("frmExit") << QStringLiteral("lblGoToHome")
                                        << QStringLiteral("http://main.test.example/catalogue.html");
    }

    void linksSayWhereTheyGo()
    {
        QFETCH(QString, window);
        QFETCH(QString, link);
        QFETCH(QString, address);
        Harness h;
        QWidget *shown = openWindow(h, window);
        auto *label = control<QLabel>(*shown, link);
        QAccessibleInterface *element = QAccessible::queryAccessibleInterface(label);
        QCOMPARE(element->role(), QAccessible::Link);
        QCOMPARE(element->text(QAccessible::Name), label->text());
        QVERIFY2(element->text(QAccessible::Description).contains(address),
                 qPrintable(element->text(QAccessible::Description)));
        // A screen reader follows it with the press action.
        QAccessibleActionInterface *actions = element->actionInterface();
        QVERIFY(actions);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(h.services.openedUrls, QList<QUrl>{QUrl(address)});
    }

    // Values whose text alone does not say what they are carry a description.
    void valuesSayWhatTheyAre()
    {
        Harness h;
        openReading(h);
        const QMap<QString, QString> descriptions{
            {QStringLiteral("lblFengShuiKuaNo"), QStringLiteral("Your Kua number")},
            {QStringLiteral("lblFengShuiColour"), QStringLiteral("Your colour")},
            {indexedName("lblResult_House", 4), QStringLiteral("House trigram compatibility")},
            {indexedName("lblDirection", 9), QStringLiteral("Your Success (Sheng Chi) Direction")},
        };
        for (auto it = descriptions.cbegin(); it != descriptions.cend(); ++it) {
            QAccessibleInterface *value
                = QAccessible::queryAccessibleInterface(control<QWidget>(h.result(), it.key()));
            QCOMPARE(value->text(QAccessible::Description), it.value());
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(
                     control<QWidget>(h.result(), indexedName("lblResult_House", 4)))
                     ->text(QAccessible::Name),
                 QStringLiteral("DISASTROUS"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
