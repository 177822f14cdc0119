// The keyboard alone reaches and works every window: the Tab key visits the
// controls in each window's order, every shortcut and access key does what
// it says in the real windows, no two keys of a window clash, and every menu
// item does its work once triggered.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTabBar>

#include <functional>

#include "every_window.h"
#include "exit_window.h"
#include "harness.h"
#include "language.h"

using namespace eh;
using namespace eh::test;

namespace {

// The controls the Tab key visits from the window's first focus, in order,
// until it comes round again.
QStringList tabOrder(QWidget &window)
{
    QStringList visited;
    QWidget *first = QApplication::focusWidget();
    if (!first)
        return {QStringLiteral("(no focus)")};
    visited << first->objectName();
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        if (!now || now == first || now->window() != &window)
            break;
        visited << now->objectName();
    }
    return visited;
}

// What the program shows after a key, in the words of the key table.
QString outcome(Harness &h)
{
    const FakeServices &s = h.services;
    if (h.program->hasEnded())
        return QStringLiteral("program ended");
    if (!s.fileDialogs.isEmpty())
        return QStringLiteral("file dialog: ") + s.fileDialogs.constLast().title;
    if (!s.printDialogs.isEmpty())
        return QStringLiteral("print dialog");
    if (!s.previews.isEmpty())
        return QStringLiteral("print preview");
    if (!s.openedUrls.isEmpty())
        return QStringLiteral("browser: ") + s.openedUrls.constLast().toString();
    if (!s.messages.isEmpty())
        return QStringLiteral("message: ") + s.messages.constLast().request.text;
    if (shownWindow(QStringLiteral("dlgSchools")))
        return QStringLiteral("settings dialog");
    if (shownWindow(QStringLiteral("frmAbout")))
        return QStringLiteral("about box");
    if (h.program->exitWindow() && h.program->exitWindow()->isVisible() && !h.program->inputWindow()
        && !h.program->resultWindow())
        return QStringLiteral("exit window");
    if (h.program->resultWindow() && h.program->resultWindow()->isVisible() && !h.program->inputWindow())
        return QStringLiteral("result window");
    if (QWidget *focus = QApplication::focusWidget())
        return QStringLiteral("focus: ") + focus->objectName();
    return QStringLiteral("nothing");
}

// The window's keys that act wherever the focus is in it: shortcuts of its
// actions and menu items, and the access keys of its buttons, labels, tabs
// and menu titles, each with what owns it.
QMultiMap<QString, QString> windowKeys(QWidget &window)
{
    QMultiMap<QString, QString> keys;
    const auto add = [&keys](const QKeySequence &key, const QString &owner) {
        if (!key.isEmpty())
            keys.insert(key.toString(QKeySequence::PortableText), owner);
    };
    for (const QAction *action : window.findChildren<QAction *>())
        for (const QKeySequence &key : action->shortcuts())
            add(key, action->objectName());
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
        if (button->isVisibleTo(&window))
            add(QKeySequence::mnemonic(button->text()), button->objectName());
    for (const QLabel *label : window.findChildren<QLabel *>())
        if (label->buddy())
            add(QKeySequence::mnemonic(label->text()), label->objectName());
    for (const QTabBar *tabs : window.findChildren<QTabBar *>())
        for (int i = 0; i < tabs->count(); ++i)
            add(QKeySequence::mnemonic(tabs->tabText(i)), tabs->objectName());
    if (const QMenuBar *bar = window.findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly))
        for (const QAction *action : bar->actions())
            add(QKeySequence::mnemonic(action->text()), action->objectName() + QStringLiteral(" title"));
    return keys;
}

// Keys bound to more than one thing, in the window or inside one menu.
QStringList clashes(QWidget &window)
{
    QStringList found;
    const auto report = [&found](const QMultiMap<QString, QString> &keys, const QString &where) {
        for (const QString &key : keys.uniqueKeys())
            if (keys.count(key) > 1)
                found << where + QLatin1Char(' ') + key + QStringLiteral(": ")
                        + keys.values(key).join(QLatin1Char('/'));
    };
    report(windowKeys(window), window.objectName());
    for (const QMenu *menu : window.findChildren<QMenu *>()) {
        QMultiMap<QString, QString> keys;
        for (const QAction *action : menu->actions())
            if (const QKeySequence key = QKeySequence::mnemonic(action->text()); !key.isEmpty())
                keys.insert(key.toString(QKeySequence::PortableText), action->objectName());
        report(keys, menu->objectName());
    }
    return found;
}

// The items of the menu bar and of its drop-down menus, not of the menus
// within them (Open Recent lists files, and has tests of its own).
QList<QAction *> menuItems(QWidget &window)
{
    QList<QAction *> items;
    const QMenuBar *bar = window.findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
    for (QAction *top : bar->actions()) {
        if (!top->menu()) {
            items << top;
            continue;
        }
        for (QAction *item : top->menu()->actions())
            if (!item->isSeparator() && !item->menu())
                items << item;
    }
    return items;
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void tabVisitsEveryControlInTheWindowsOrder_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");
        // The form in its order, the chosen sex (arrow keys move within
        // the pair), then the forum link, the buttons above the form and the
        // offer in front (the one behind cannot be seen, so Tab passes it).
        QTest::newRow("input") << QStringLiteral("frmMain")
                               << QStringList{QStringLiteral("txtName"),      QStringLiteral("cboDate"),
                                              QStringLiteral("cboMonth"),     QStringLiteral("cboYear"),
                                              QStringLiteral("cboCompass"),   QStringLiteral("txtBearing"),
                                              QStringLiteral("txtCompleted"), QStringLiteral("cmdProceed"),
                                              QStringLiteral("optSex_0"),     QStringLiteral("Label14"),
                                              QStringLiteral("cmdOpen"),      QStringLiteral("cmdSettings"),
                                              QStringLiteral("lblCobrand")};
        QTest::newRow("settings") << QStringLiteral("dlgSchools")
                                  << QStringList{QStringLiteral("optYearStart_0"),
                                                 QStringLiteral("optKua5_0"), QStringLiteral("cmdOk"),
                                                 QStringLiteral("cmdCancel")};
        // The tabs, then Back, Exit and Save, then the links.
        QTest::newRow("result") << QStringLiteral("frmFengShuiEightHouseResult")
                                << QStringList{QStringLiteral("TS"),      QStringLiteral("cmdBack"),
                                               QStringLiteral("cmdExit"), QStringLiteral("cmdPrint"),
                                               QStringLiteral("Label14"), QStringLiteral("lblFullBrand")};
        QTest::newRow("about") << QStringLiteral("frmAbout")
                               << QStringList{QStringLiteral("cmdOK"), QStringLiteral("lblHomePage"),
                                              QStringLiteral("lblCoBrand")};
        // Exit, the forum box, the form, then the catalogue link.
        QTest::newRow("exit") << QStringLiteral(
            "frmExit") << QStringList{QStringLiteral("cmdClose"),      QStringLiteral("Check1"),
                                      QStringLiteral("txtName"),       QStringLiteral("cmdSubmit"),
                                      QStringLiteral("txtEmail"),      QStringLiteral("txtFriendEmail"),
                                      QStringLiteral("txtFriendName"), QStringLiteral("txtMessage"),
                                      QStringLiteral("lblGoToHome")};
    }

    void tabVisitsEveryControlInTheWindowsOrder()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        Harness h;
        QWidget &shown = *openWindow(h, window);
        QCOMPARE(tabOrder(shown), order);
    }

    // Each key in the real window, as the user presses it where the focus
    // is; the Ctrl keys and F1 act anywhere in the window.
    void keys_doWhatTheySay_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<QString>("result");
        const QString input = QStringLiteral("frmMain");
        const QString result = QStringLiteral("frmFengShuiEightHouseResult");
        const QString exit = QStringLiteral("frmExit");
        const QString about = QStringLiteral("frmAbout");
        const QString openDialog = QStringLiteral("file dialog: Select the source file");
        const QString saveDialog = QStringLiteral("file dialog: Feng Shui Eight House");
        const QString proceed = QStringLiteral("cmdProceed");
        const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        const auto alt = [](Qt::Key key) { return QKeyCombination(Qt::AltModifier, key); };
        const auto ctrl = [](Qt::Key key) { return QKeyCombination(Qt::ControlModifier, key); };

        row("input Ctrl+O") << input << proceed << ctrl(Qt::Key_O) << openDialog;
        row("input Alt+O") << input << proceed << alt(Qt::Key_O) << openDialog;
        row("input Ctrl+Q") << input << proceed << ctrl(Qt::Key_Q) << QStringLiteral("exit window");
        row("input Alt+G, no name") << input << QStringLiteral("txtName") << alt(Qt::Key_G)
                                    << QStringLiteral("message: Please Enter Your Name");
        row("input Alt+S") << input << proceed << alt(Qt::Key_S) << QStringLiteral("settings dialog");
        row("input Alt+N") << input << proceed << alt(Qt::Key_N) << QStringLiteral("focus: txtName");
        row("input Alt+B") << input << proceed << alt(Qt::Key_B) << QStringLiteral("focus: cboDate");
        row("input Alt+X") << input << proceed << alt(Qt::Key_X) << QStringLiteral("focus: optSex_0");
        row("input Alt+C") << input << proceed << alt(Qt::Key_C) << QStringLiteral("focus: cboCompass");
        row("input Alt+R") << input << proceed << alt(Qt::Key_R) << QStringLiteral("focus: txtBearing");
        row("input Alt+M") << input << proceed << alt(Qt::Key_M) << QStringLiteral("focus: txtCompleted");
        row("input Enter on the forum link")
            << input << QStringLiteral("Label14") << QKeyCombination(Qt::Key_Return)
            << QStringLiteral("browser: http://main.test.example/");
        row("input Space on the offer")
            << input << QStringLiteral("lblCobrand") << QKeyCombination(Qt::Key_Space)
            << QStringLiteral("browser: http://help.test.example/co-brand.html");

        row("result Ctrl+S") << result << QStringLiteral("TS") << ctrl(Qt::Key_S) << saveDialog;
        row("result Alt+S") << result << QStringLiteral("TS") << alt(Qt::Key_S) << saveDialog;
        row("result Ctrl+Q") << result << QStringLiteral("TS") << ctrl(Qt::Key_Q)
                             << QStringLiteral("exit window");
        row("result Alt+X") << result << QStringLiteral("TS") << alt(Qt::Key_X)
                            << QStringLiteral("exit window");
        row("result Alt+B") << result << QStringLiteral("TS") << alt(Qt::Key_B)
                            << QStringLiteral("focus: txtName");
        row("result F1") << result << QStringLiteral("cmdBack") << QKeyCombination(Qt::Key_F1)
                         << QStringLiteral("browser: http://program.test.example/"
                                           "zephyr-free-eight-house-feng-shui-help.html");
        row("result Ctrl+P") << result << QStringLiteral("TS") << ctrl(Qt::Key_P)
                             << QStringLiteral("print dialog");
        row("result Ctrl+Shift+E") << result << QStringLiteral("TS")
                                   << QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_E)
                                   << QStringLiteral("file dialog: Export as PDF");
        row("result Enter on the offer")
            << result << QStringLiteral("lblFullBrand") << QKeyCombination(Qt::Key_Enter)
            << QStringLiteral("browser: http://help.test.example/fully-branded.html");

        row("exit Ctrl+Q") << exit << QStringLiteral("cmdSubmit") << ctrl(Qt::Key_Q)
                           << QStringLiteral("program ended");
        row("exit Alt+X") << exit << QStringLiteral("cmdSubmit") << alt(Qt::Key_X)
                          << QStringLiteral("program ended");
        row("exit Alt+N") << exit << QStringLiteral("cmdClose") << alt(Qt::Key_N)
                          << QStringLiteral("message: Please Enter Proper Email Address");
        row("exit Enter on the catalogue link")
            << exit << QStringLiteral("lblGoToHome") << QKeyCombination(Qt::Key_Return)
            << QStringLiteral("browser: http://main.test.example/catalogue.html");

        row("about Enter") << about << QStringLiteral("cmdOK") << QKeyCombination(Qt::Key_Return)
                           << QStringLiteral("result window");
        row("about Escape") << about << QStringLiteral("lblHomePage") << QKeyCombination(Qt::Key_Escape)
                            << QStringLiteral("result window");
        row("about Space on the home page link")
            << about << QStringLiteral("lblHomePage") << QKeyCombination(Qt::Key_Space)
            << QStringLiteral("browser: http://main.test.example/");
    }

    void keys_doWhatTheySay()
    {
        QFETCH(QString, window);
        QFETCH(QString, focus);
        QFETCH(QKeyCombination, key);
        QFETCH(QString, result);
        Harness h;
        QWidget &shown = *openWindow(h, window);
        control<QWidget>(shown, focus)->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        // A button's access key presses it visibly and clicks it when it
        // comes up again, from the event loop.
        QTRY_COMPARE(outcome(h), result);
    }

    // The arrow keys on the tabs bring each page to the front, as clicks do.
    void arrowKeysOnTheTabs_turnThePages()
    {
        Harness h;
        QWidget &result = *openWindow(h, QStringLiteral("frmFengShuiEightHouseResult"));
        auto *tabs = control<QTabBar>(result, QStringLiteral("TS"));
        QCOMPARE(QApplication::focusWidget(), tabs);
        for (int page = 1; page < tabs->count(); ++page) {
            QTest::keyClick(tabs, Qt::Key_Right);
            QCOMPARE(h.result().frontPage(), page);
        }
        for (int page = tabs->count() - 2; page >= 0; --page) {
            QTest::keyClick(tabs, Qt::Key_Left);
            QCOMPARE(h.result().frontPage(), page);
        }
    }

    // Ctrl+Tab and Ctrl+Page Down turn to the next page, Ctrl+Shift+Tab and
    // Ctrl+Page Up to the one before, round at the ends, wherever the focus
    // is in the window; the focus stays where it was.
    void ctrlKeys_turnThePagesWhereverTheFocusIs_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<int>("step");
        const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        for (const char *focus : {"TS", "cmdBack"}) {
            const auto row = [focus](const char *key) -> QTestData & {
                return QTest::addRow("%s on %s", key, focus) << QString::fromLatin1(focus);
            };
            row("Ctrl+Tab") << QKeyCombination(Qt::ControlModifier, Qt::Key_Tab) << 1;
            row("Ctrl+PageDown") << QKeyCombination(Qt::ControlModifier, Qt::Key_PageDown) << 1;
            // X11 sends Shift+Tab as Backtab; other systems as Tab.
            row("Ctrl+Shift+Backtab") << QKeyCombination(ctrlShift, Qt::Key_Backtab) << -1;
            row("Ctrl+Shift+Tab") << QKeyCombination(ctrlShift, Qt::Key_Tab) << -1;
            row("Ctrl+PageUp") << QKeyCombination(Qt::ControlModifier, Qt::Key_PageUp) << -1;
        }
    }

    void ctrlKeys_turnThePagesWhereverTheFocusIs()
    {
        QFETCH(QString, focus);
        QFETCH(QKeyCombination, key);
        QFETCH(int, step);
        Harness h;
        QWidget &result = *openWindow(h, QStringLiteral("frmFengShuiEightHouseResult"));
        auto *tabs = control<QTabBar>(result, QStringLiteral("TS"));
        control<QWidget>(result, focus)->setFocus(Qt::TabFocusReason);
        const int count = tabs->count();
        QVERIFY(count >= 4);
        int page = tabs->currentIndex();
        // Once round and one page more.
        for (int i = 0; i <= count; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
            page = (page + step + count) % count;
            QCOMPARE(tabs->currentIndex(), page);
            QCOMPARE(h.result().frontPage(), page);
            QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        }
    }

    // The sex's access key goes to the button that is chosen.
    void sexAccessKey_goesToTheChosenSex()
    {
        Harness h;
        QWidget &input = *openWindow(h, QStringLiteral("frmMain"));
        QTest::mouseClick(control<QRadioButton>(input, QStringLiteral("optSex_1")), Qt::LeftButton);
        QTest::keyClick(control<QWidget>(input, QStringLiteral("txtName")), Qt::Key_X, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("optSex_1"));
    }

    // The keys each window has, and none bound twice in a window or in one
    // of its menus.
    void noTwoKeysOfAWindowClash_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("keys");
        QTest::newRow("input") << QStringLiteral("frmMain")
                               << QStringLiteral(
                                      "Alt+B Alt+C Alt+G Alt+M Alt+N Alt+O Alt+R Alt+S Alt+X Ctrl+O Ctrl+Q");
        QTest::newRow("settings") << QStringLiteral("dlgSchools") << QString();
        QTest::newRow("result") << QStringLiteral("frmFengShuiEightHouseResult")
                                << QStringLiteral("Alt+B Alt+D Alt+F Alt+H Alt+S Alt+X Ctrl+P Ctrl+PgDown "
                                                  "Ctrl+PgUp Ctrl+Q Ctrl+S Ctrl+Shift+Backtab Ctrl+Shift+E "
                                                  "Ctrl+Shift+Tab Ctrl+Tab F1");
        QTest::newRow("about") << QStringLiteral("frmAbout") << QString();
        QTest::newRow("exit") << QStringLiteral("frmExit") << QStringLiteral("Alt+N Alt+X Ctrl+Q");
    }

    void noTwoKeysOfAWindowClash()
    {
        QFETCH(QString, window);
        QFETCH(QString, keys);
        Harness h;
        QWidget &shown = *openWindow(h, window);
        QCOMPARE(windowKeys(shown).uniqueKeys().join(QLatin1Char(' ')), keys);
        const QStringList found = clashes(shown);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
    }

    // A translation brings its own access keys: none may clash either.
    void noTwoKeysClashInAnyLanguage_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("language");
        for (const char *language : {"de", "zh_CN", "zh_TW"}) {
            for (const char *window :
                 {"frmMain", "dlgSchools", "frmFengShuiEightHouseResult", "frmAbout", "frmExit"})
                QTest::addRow("%s %s", window, language)
                    << QString::fromLatin1(window) << QString::fromLatin1(language);
        }
    }

    void noTwoKeysClashInAnyLanguage()
    {
        QFETCH(QString, window);
        QFETCH(QString, language);
        QCOMPARE(loadLanguage(QLocale(language)), language);
        const auto english = qScopeGuard([] { loadLanguage(QLocale(QLocale::English)); });
        Harness h;
        QWidget &shown = *openWindow(h, window);
        const QStringList found = clashes(shown);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
    }

    // Every item of the result window's menus, triggered once, does its
    // work: a disabled or unconnected item fails here.
    void everyMenuItemDoesItsWork()
    {
        const QMap<QString, QString> expected{
            {QStringLiteral("mnuPrint"), QStringLiteral("file dialog: Feng Shui Eight House")},
            {QStringLiteral("mnuPrintReading"), QStringLiteral("print dialog")},
            {QStringLiteral("mnuPrintPreview"), QStringLiteral("print preview")},
            {QStringLiteral("mnuExportPdf"), QStringLiteral("file dialog: Export as PDF")},
            {QStringLiteral("mnuBack"), QStringLiteral("focus: txtName")},
            {QStringLiteral("mnuSettings"), QStringLiteral("settings dialog")},
            {QStringLiteral("mnuExit"), QStringLiteral("exit window")},
            {QStringLiteral("mnuOnline"),
             QStringLiteral(
                 "browser: http://program.test.example/zephyr-free-eight-house-feng-shui-help.html")},
            {QStringLiteral("mnuVisit"), QStringLiteral("browser: http://main.test.example/")},
            {QStringLiteral("mnuUpdate"),
             QStringLiteral(
                 "browser: http://program.test.example/download-zephyr-free-eight-house-feng-shui.html")},
            {QStringLiteral("mnuAbout"), QStringLiteral("about box")},
            {QStringLiteral("mnuDonate"), QStringLiteral("browser: http://help.test.example/donate.html")},
        };
        QStringList names;
        {
            Harness h;
            for (const QAction *item :
                 menuItems(*openWindow(h, QStringLiteral("frmFengShuiEightHouseResult"))))
                names << item->objectName();
        }
        QStringList sorted = names;
        sorted.sort();
        QCOMPARE(sorted, QStringList(expected.keys()));
        for (const QString &name : names) {
            Harness h;
            QWidget &result = *openWindow(h, QStringLiteral("frmFengShuiEightHouseResult"));
            QAction *item = control<QAction>(result, name);
            QVERIFY2(item->isEnabled() && item->isVisible(), qPrintable(name));
            item->trigger();
            Harness::settle();
            QCOMPARE(name + QStringLiteral(": ") + outcome(h),
                     name + QStringLiteral(": ") + expected.value(name));
        }
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
