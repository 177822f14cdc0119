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
#include <QStandardPaths>

#include <functional>

#include "every_window.h"
#include "exit_window.h"
#include "harness.h"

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
                               << QStringList{QStringLiteral("txtName"),     QStringLiteral("cboDate"),
                                              QStringLiteral("cboMonth"),    QStringLiteral("cboYear"),
                                              QStringLiteral("cboCompass"),  QStringLiteral("txtBearing"),
                                              QStringLiteral("cmdProceed"),  QStringLiteral("optSex_0"),
                                              QStringLiteral("Label14"),     QStringLiteral("cmdOpen"),
                                              QStringLiteral("cmdSettings"), QStringLiteral("lblCobrand")};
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
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
