#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <optional>

#include "about_box.h"
#include "harness.h"
#include "widgets.h"

using eh::AboutBox;
using eh::test::control;

class AboutBoxTest : public QObject {
    Q_OBJECT

    std::optional<eh::test::Harness> h;
    std::optional<QWidget> owner;
    QPointer<AboutBox> box;

    eh::test::FakeServices &services() { return h->services; }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The box opens over a window of its own, as over the result window.
    void init()
    {
        h.emplace();
        owner.emplace();
        owner->show();
        box = new AboutBox(h->program->links(), &*owner);
        box->open();
        QVERIFY(QTest::qWaitForWindowActive(box));
    }
    void cleanup()
    {
        owner.reset();
        h.reset();
    }

    void links_openTheirPageOncePerClick_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QUrl>("page");
        QTest::newRow("home page: forum")
            << QStringLiteral("lblHomePage") << QUrl(QStringLiteral("http://main.test.example/"));
        QTest::newRow("co-brand: full-brand page")
            << QStringLiteral("lblCoBrand")
            << QUrl(QStringLiteral("http://help.test.example/fully-branded.html"));
    }
    void links_openTheirPageOncePerClick()
    {
        QFETCH(QString, link);
        QFETCH(QUrl, page);
        auto *label = box->findChild<eh::LinkLabel *>(link);
        QVERIFY(label);

        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(services().openedUrls, QList<QUrl>{page});
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(services().openedUrls, QList<QUrl>(2, page));
        QVERIFY(box->isVisible());
    }

    void box_isCentredOnTheScreen() { QCOMPARE(eh::test::offCentre(*box), QString()); }

    void homePageLink_namesTheMainSite()
    {
        QCOMPARE(control<eh::LinkLabel>(*box, QStringLiteral("lblHomePage"))->text(),
                 QStringLiteral("Click here to visit main.test.example"));
    }

    void closingKeys_closeTheBox_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void closingKeys_closeTheBox()
    {
        QFETCH(int, key);
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(*box, QStringLiteral("cmdOK")));
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
        QVERIFY(!box->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(box.isNull());
        QVERIFY(services().openedUrls.isEmpty());
    }

    void okButton_closesTheBox()
    {
        QTest::mouseClick(control<QPushButton>(*box, QStringLiteral("cmdOK")), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(box.isNull());
    }
};

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
