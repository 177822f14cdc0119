// Every link and menu of the input and result windows opens its page in
// the browser, once per click; the about box is modal over the result window.
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QStandardPaths>

#include "about_box.h"
#include "harness.h"
#include "widgets.h"

using namespace eh;
using namespace eh::test;

namespace {
QUrl page(const char *address)
{
    return QUrl(QLatin1StringView(address));
}
}  // namespace

class ResultCommandsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void everyLink_opensItsPageOncePerClick_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QUrl>("url");
        const QUrl forum = page("http://main.test.example/");
        const QUrl coBrand = page("http://help.test.example/co-brand.html");
        const QUrl fullBrand = page("http://help.test.example/fully-branded.html");
        QTest::newRow("input Label14") << QStringLiteral("input:Label14") << forum;
        QTest::newRow("input lblCobrand") << QStringLiteral("input:lblCobrand") << coBrand;
        QTest::newRow("input lblFullBrand") << QStringLiteral("input:lblFullBrand") << fullBrand;
        QTest::newRow("result Label14") << QStringLiteral("result:Label14") << forum;
        QTest::newRow("result lblCobrand") << QStringLiteral("result:lblCobrand") << coBrand;
        QTest::newRow("result lblFullBrand") << QStringLiteral("result:lblFullBrand") << fullBrand;
        QTest::newRow("Help > Visit Us Online") << QStringLiteral("result:mnuVisit") << forum;
        QTest::newRow("Help > Online Help")
            << QStringLiteral("result:mnuOnline")
            << page("http://program.test.example/zephyr-free-eight-house-feng-shui-help.html");
        QTest::newRow("Help > Check for Software Update")
            << QStringLiteral("result:mnuUpdate")
            << page("http://program.test.example/download-zephyr-free-eight-house-feng-shui.html");
        QTest::newRow("Donate") << QStringLiteral("result:mnuDonate")
                                << page("http://help.test.example/donate.html");
    }

    void everyLink_opensItsPageOncePerClick()
    {
        QFETCH(QString, trigger);
        QFETCH(QUrl, url);
        Harness h;
        h.start();
        const QString window = trigger.section(QLatin1Char(':'), 0, 0);
        const QString name = trigger.section(QLatin1Char(':'), 1);
        if (window == QStringLiteral("result"))
            h.requestReading(QStringLiteral("Ann"), 1, QStringLiteral("May"), 1980, true, 0);
        QWidget &target = window == QStringLiteral("input") ? static_cast<QWidget &>(h.input()) : h.result();
        const QStringList before = {h.program->inputWindow() ? QStringLiteral("input") : QString(),
                                    h.program->resultWindow() ? QStringLiteral("result") : QString()};

        for (int click = 1; click <= 2; ++click) {
            if (auto *link = target.findChild<LinkLabel *>(name))
                QTest::mouseClick(link, Qt::LeftButton);
            else
                target.findChild<QAction *>(name)->trigger();
            QCOMPARE(h.services.openedUrls.size(), click);
            QCOMPARE(h.services.openedUrls.constLast(), url);
        }
        // Nothing else changes.
        QVERIFY(h.services.messages.isEmpty());
        QCOMPARE(QStringList({h.program->inputWindow() ? QStringLiteral("input") : QString(),
                              h.program->resultWindow() ? QStringLiteral("result") : QString()}),
                 before);
    }

    void linkWithoutBrowser_changesNothing()
    {
        Harness h;
        h.services.urlsOpen = false;
        h.start();
        h.requestReading(QStringLiteral("Ann"), 1, QStringLiteral("May"), 1980, true, 0);
        control<QAction>(h.result(), QStringLiteral("mnuDonate"))->trigger();
        QVERIFY(h.services.messages.isEmpty());
        QVERIFY(h.result().isVisible());
    }

    void menus_haveTheirItemsInOrder()
    {
        Harness h;
        h.start();
        h.requestReading(QStringLiteral("Ann"), 1, QStringLiteral("May"), 1980, true, 0);
        QStringList top;
        for (QAction *action : h.result().menuBar()->actions())
            top << action->text();
        QCOMPARE(top,
                 QStringList({QStringLiteral("&File"), QStringLiteral("&Help"), QStringLiteral("&Donate")}));
        const auto items = [](QMenu *menu) {
            QStringList texts;
            for (QAction *action : menu->actions())
                texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
            return texts;
        };
        QCOMPARE(
            items(control<QMenu>(h.result(), QStringLiteral("mnuFile"))),
            QStringList({QStringLiteral("&Save"), QStringLiteral("&Print\u2026"),
                         QStringLiteral("Print Pre&view\u2026"), QStringLiteral("&Export as PDF\u2026"),
                         QStringLiteral("Open &Recent"), QStringLiteral("&Back"),
                         QStringLiteral("Se&ttings\u2026"), QStringLiteral("-"), QStringLiteral("E&xit")}));
        QCOMPARE(items(control<QMenu>(h.result(), QStringLiteral("mnuHelp"))),
                 QStringList({QStringLiteral("&Online Help"), QStringLiteral("&Visit Us Online"),
                              QStringLiteral("-"), QStringLiteral("Check for Software &Update"),
                              QStringLiteral("-"), QStringLiteral("&About Software")}));
    }

    void aboutBox_isModalOverTheResultWindowUntilClosed()
    {
        Harness h;
        h.start();
        h.requestReading(QStringLiteral("Ann"), 1, QStringLiteral("May"), 1980, true, 0);
        control<QAction>(h.result(), QStringLiteral("mnuAbout"))->trigger();
        h.settle();
        AboutBox *about = h.program->aboutBox();
        QVERIFY(about && about->isVisible());
        QVERIFY(about->isModal() || about->windowModality() != Qt::NonModal);
        QCOMPARE(QApplication::activeModalWidget(), about);
        QCOMPARE(about->parentWidget(), &h.result());

        QTest::mouseClick(control<QPushButton>(*about, QStringLiteral("cmdOK")), Qt::LeftButton);
        h.settle();
        QVERIFY(h.program->aboutBox() == nullptr);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(h.result().isVisible());
    }
};

QTEST_MAIN(ResultCommandsTest)
#include "result_commands_test.moc"
