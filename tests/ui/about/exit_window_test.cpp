#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QUrlQuery>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "exit_window.h"
#include "harness.h"
#include "input_window.h"
#include "widgets.h"

using eh::ExitWindow;
using eh::MessageButtons;
using eh::MessageIcon;
using eh::test::control;
using eh::test::FakeServices;

namespace {

const QString kTitle = QStringLiteral("Zephyr Eight House Feng Shui");

// Where a user clicks to tick a check box: on its square.
QPoint indicatorOf(const QCheckBox *box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
}

}  // namespace

class ExitWindowTest : public QObject {
    Q_OBJECT

    std::optional<eh::test::Harness> h;

    FakeServices &services() { return h->services; }
    eh::Program &program() { return *h->program; }
    ExitWindow &window() { return *program().exitWindow(); }

    // Loads and shows the exit window as closing the last window does.
    void showExitWindow(double random = 0.0)
    {
        h.emplace();
        services().randomValues.enqueue(random);
        program().showExitWindow();
        QVERIFY(program().exitWindow());
    }

    // The user clicks into the window, which makes it the active one.
    void activate()
    {
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
    }

    // One of the form's one-line boxes.
    QLineEdit *lineBox(const char *name) { return control<QLineEdit>(window(), QLatin1StringView(name)); }

    void pressTab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }

    // Tabs from the Exit button until the box has the focus, as the user
    // must for the message box that lies outside the frame's visible area.
    void tabInto(QWidget *box)
    {
        control<QPushButton>(window(), QStringLiteral("cmdClose"))->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 8 && QApplication::focusWidget() != box; ++i)
            pressTab();
        QCOMPARE(QApplication::focusWidget(), box);
    }

    // Clicks into a box, replaces its text by typing, and leaves it.
    void typeInto(QLineEdit *box, const QString &text)
    {
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        typeText(box, text);
    }

    // Types each character; QTest spells out ASCII only, so other letters
    // come as the key events a keyboard layout would send for them.
    static void typeText(QWidget *box, const QString &text)
    {
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(box, static_cast<char>(c.unicode()));
            } else {
                QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, QString(c), {});
                QTest::sendKeyEvent(QTest::Release, box, Qt::Key_unknown, QString(c), {});
            }
        }
    }

    void submit()
    {
        QTest::mouseClick(control<QPushButton>(window(), QStringLiteral("cmdSubmit")), Qt::LeftButton);
    }

    QUrl forumUrl() const { return QUrl(QStringLiteral("http://main.test.example/")); }

    void verifyOneCriticalMessage(const QString &text)
    {
        QCOMPARE(services().messages.size(), 1);
        const eh::MessageRequest &request = services().messages.first().request;
        QCOMPARE(request.text, text);
        QCOMPARE(request.title, kTitle);
        QCOMPARE(request.icon, MessageIcon::Critical);
        QCOMPARE(request.buttons, MessageButtons::Ok);
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { h.reset(); }

    void load_choosesAppealFromSeededRandomDraw_data()
    {
        QTest::addColumn<double>("random");
        QTest::addColumn<int>("appeal");
        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("just below a quarter") << 0.2499 << 0;
        QTest::newRow("a quarter") << 0.25 << 1;
        QTest::newRow("a half") << 0.5 << 2;
        QTest::newRow("just below three quarters") << 0.7499 << 2;
        QTest::newRow("three quarters") << 0.75 << 3;
        QTest::newRow("just below 1") << 0.9999 << 3;
    }
    void load_choosesAppealFromSeededRandomDraw()
    {
        QFETCH(double, random);
        QFETCH(int, appeal);
        showExitWindow(random);

        QCOMPARE(services().seedCount, 1);
        QVERIFY(services().randomValues.isEmpty());
        QCOMPARE(window().appealIndex(), appeal);
        QCOMPARE(control<QLabel>(window(), QStringLiteral("Label2"))->text(), ExitWindow::appeal(appeal));
    }

    void appeals_areFourDifferentForumInvitations()
    {
        QStringList appeals;
        for (int i = 0; i < 4; ++i) {
            appeals.append(ExitWindow::appeal(i));
            QVERIFY2(appeals.last().contains(QStringLiteral("forum")), qPrintable(appeals.last()));
        }
        appeals.removeDuplicates();
        QCOMPARE(appeals.size(), 4);
    }

    void show_isTopmostWithoutActivationAndCentred()
    {
        showExitWindow();
        QVERIFY(window().isVisible());
        QVERIFY(window().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window().testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(!window().windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!window().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(window().minimumSize(), window().maximumSize());
        // Placed before the frame is known: centred up to the frame's width.
        const QRect client = window().geometry();
        const QRect frame = window().frameGeometry();
        const QPoint offset = client.center() - window().screen()->availableGeometry().center();
        const int slackX = std::max(client.left() - frame.left(), frame.right() - client.right()) + 1;
        const int slackY = std::max(client.top() - frame.top(), frame.bottom() - client.bottom()) + 1;
        QVERIFY2(std::abs(offset.x()) <= slackX && std::abs(offset.y()) <= slackY,
                 qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
    }

    void showAgain_keepsPositionAndSize()
    {
        showExitWindow();
        const QRect before = window().geometry();
        window().hide();
        program().showExitWindow();
        QCOMPARE(window().geometry(), before);
        QCOMPARE(services().seedCount, 1);
    }

    void tabKey_runsFromExitThroughTheForm()
    {
        showExitWindow();
        activate();
        ExitWindow &w = window();
        const QList<QWidget *> order{control<QPushButton>(w, QStringLiteral("cmdClose")),
                                     control<QCheckBox>(w, QStringLiteral("Check1")),
                                     control<QLineEdit>(w, QStringLiteral("txtName")),
                                     control<QPushButton>(w, QStringLiteral("cmdSubmit")),
                                     control<QLineEdit>(w, QStringLiteral("txtEmail")),
                                     control<QLineEdit>(w, QStringLiteral("txtFriendEmail")),
                                     control<QLineEdit>(w, QStringLiteral("txtFriendName")),
                                     control<QPlainTextEdit>(w, QStringLiteral("txtMessage")),
                                     // The catalogue link, last, so the keyboard reaches it too.
                                     control<QLabel>(w, QStringLiteral("lblGoToHome")),
                                     control<QPushButton>(w, QStringLiteral("cmdClose"))};
        control<QPushButton>(w, QStringLiteral("cmdClose"))->setFocus(Qt::TabFocusReason);
        for (qsizetype i = 1; i < order.size(); ++i) {
            pressTab();
            QCOMPARE(QApplication::focusWidget(), order.at(i));
        }
    }

    void messageBox_liesOutsideTheFrameButStartsWithItsText()
    {
        showExitWindow();
        QVERIFY(
            !control<QGroupBox>(window(), QStringLiteral("Frame2"))
                 ->rect()
                 .intersects(control<QPlainTextEdit>(window(), QStringLiteral("txtMessage"))->geometry()));
        QCOMPARE(window().messageText(), QStringLiteral("Your Message\r\n"));
    }

    void placeholder_focusInClearsAndFocusOutRestores_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("afterFocusIn");
        QTest::addColumn<QString>("afterFocusOut");

        const auto row = [](const char *name, const char *box, const QString &text, const QString &in,
                            const QString &out) {
            QTest::newRow(name) << QString(QLatin1StringView(box)) << text << in << out;
        };
        row("name placeholder", "txtName", QStringLiteral("Your Name"), QString(),
            QStringLiteral("Your Name"));
        row("email placeholder", "txtEmail", QStringLiteral("Your Email Address"), QString(),
            QStringLiteral("Your Email Address"));
        row("friend's email placeholder", "txtFriendEmail", QStringLiteral("Friend's Email Address"),
            QString(), QStringLiteral("Friend's Email Address"));
        row("friend's name placeholder", "txtFriendName", QStringLiteral("Friend's Name"), QString(),
            QStringLiteral("Friend's Name"));
        row("placeholder between spaces", "txtName", QStringLiteral("  Your Name "), QString(),
            QStringLiteral("Your Name"));
        row("other letter case is not the placeholder", "txtName", QStringLiteral("your name"),
            QStringLiteral("your name"), QStringLiteral("your name"));
        row("only spaces: kept, then placeholder", "txtFriendName", QStringLiteral("   "),
            QStringLiteral("   "), QStringLiteral("Friend's Name"));
        row("typed text stays", "txtEmail", QStringLiteral("ann@mail.test"), QStringLiteral("ann@mail.test"),
            QStringLiteral("ann@mail.test"));
        row("message with its line break is not cleared", "txtMessage", QStringLiteral("Your Message\r\n"),
            QStringLiteral("Your Message\r\n"), QStringLiteral("Your Message\r\n"));
        row("message placeholder", "txtMessage", QStringLiteral("Your Message"), QString(),
            QStringLiteral("Your Message"));
        row("message of one line break stays", "txtMessage", QStringLiteral("\r\n"), QStringLiteral("\r\n"),
            QStringLiteral("\r\n"));
    }
    void placeholder_focusInClearsAndFocusOutRestores()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, afterFocusIn);
        QFETCH(QString, afterFocusOut);

        showExitWindow();
        activate();
        auto *widget = window().findChild<QWidget *>(box);
        QVERIFY(widget);
        auto *line = qobject_cast<QLineEdit *>(widget);
        const auto current = [&] { return line ? line->text() : window().messageText(); };
        if (line)
            line->setText(text);
        else
            window().setMessageText(text);

        tabInto(widget);
        QCOMPARE(current(), afterFocusIn);
        pressTab();
        QVERIFY(QApplication::focusWidget() != widget);
        QCOMPARE(current(), afterFocusOut);
    }

    void firstClick_intoTheInactiveWindow_clearsThePlaceholder_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("your name") << QStringLiteral("txtName");
        QTest::newRow("your email") << QStringLiteral("txtEmail");
        QTest::newRow("friend's email") << QStringLiteral("txtFriendEmail");
        QTest::newRow("friend's name") << QStringLiteral("txtFriendName");
    }
    void firstClick_intoTheInactiveWindow_clearsThePlaceholder()
    {
        QFETCH(QString, box);
        showExitWindow();
        QVERIFY(!window().isActiveWindow());
        auto *line = window().findChild<QLineEdit *>(box);
        QVERIFY(line);
        QVERIFY(!line->text().isEmpty());

        // The click goes to the box; the window manager then activates the
        // window, and the box gets the focus for that reason.
        QTest::mouseClick(line, Qt::LeftButton);
        activate();
        QCOMPARE(QApplication::focusWidget(), line);
        QTest::keyClicks(line, QStringLiteral("me"));
        QCOMPARE(line->text(), QStringLiteral("me"));
    }

    void messageClearedAndLeft_showsPlaceholderWithoutLineBreak_andSubmitAsksForMessage()
    {
        showExitWindow();
        activate();
        typeInto(lineBox("txtName"), QStringLiteral("Ann"));
        typeInto(lineBox("txtEmail"), QStringLiteral("ann@mail.test"));
        typeInto(lineBox("txtFriendEmail"), QStringLiteral("bob@mail.test"));
        typeInto(lineBox("txtFriendName"), QStringLiteral("Bob"));

        pressTab();
        QCOMPARE(QApplication::focusWidget(),
                 control<QPlainTextEdit>(window(), QStringLiteral("txtMessage")));
        QCOMPARE(window().messageText(), QStringLiteral("Your Message\r\n"));
        QTest::keyClick(control<QPlainTextEdit>(window(), QStringLiteral("txtMessage")), Qt::Key_A,
                        Qt::ControlModifier);
        QTest::keyClick(control<QPlainTextEdit>(window(), QStringLiteral("txtMessage")), Qt::Key_Delete);
        pressTab();
        QCOMPARE(control<QPlainTextEdit>(window(), QStringLiteral("txtMessage"))->toPlainText(),
                 QStringLiteral("Your Message"));
        QCOMPARE(window().messageText(), QStringLiteral("Your Message"));

        submit();
        verifyOneCriticalMessage(QStringLiteral("Please Enter Your Message"));
        QVERIFY(services().openedUrls.isEmpty());
    }

    void typedKey_inTextBox_spaceRefusedOnlyInAddressBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("refused");
        QTest::newRow("your email") << QStringLiteral("txtEmail") << true;
        QTest::newRow("friend's email") << QStringLiteral("txtFriendEmail") << true;
        QTest::newRow("your name") << QStringLiteral("txtName") << false;
        QTest::newRow("friend's name") << QStringLiteral("txtFriendName") << false;
    }
    void typedKey_inTextBox_spaceRefusedOnlyInAddressBoxes()
    {
        QFETCH(QString, box);
        QFETCH(bool, refused);
        showExitWindow();
        activate();
        auto *line = window().findChild<QLineEdit *>(box);
        QVERIFY(line);

        typeInto(line, QStringLiteral("ann"));
        QTest::keyClick(line, Qt::Key_Space);
        QTest::keyClicks(line, QStringLiteral("x"));

        if (refused) {
            verifyOneCriticalMessage(QStringLiteral("Email Address Cannot Contain Space"));
            QCOMPARE(line->text(), QStringLiteral("annx"));
        } else {
            QVERIFY(services().messages.isEmpty());
            QCOMPARE(line->text(), QStringLiteral("ann x"));
        }
        QCOMPARE(QApplication::focusWidget(), line);
    }

    void pastedSpaces_inAddressBox_areKept()
    {
        showExitWindow();
        activate();
        QGuiApplication::clipboard()->setText(QStringLiteral("ann lee@mail.test"));
        QTest::mouseClick(lineBox("txtEmail"), Qt::LeftButton);
        QTest::keyClick(lineBox("txtEmail"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(lineBox("txtEmail")->text(), QStringLiteral("ann lee@mail.test"));
        QVERIFY(services().messages.isEmpty());
    }

    void forumBox_opensForumOnceAndNeverStaysTicked_data()
    {
        QTest::addColumn<bool>("withKeyboard");
        QTest::newRow("mouse click") << false;
        QTest::newRow("space key") << true;
    }
    void forumBox_opensForumOnceAndNeverStaysTicked()
    {
        QFETCH(bool, withKeyboard);
        showExitWindow();
        activate();
        QCheckBox *box = control<QCheckBox>(window(), QStringLiteral("Check1"));
        QVERIFY(box->text().contains(QStringLiteral("main.test.example")));

        for (int click = 1; click <= 2; ++click) {
            if (withKeyboard) {
                box->setFocus(Qt::TabFocusReason);
                QTest::keyClick(box, Qt::Key_Space);
            } else {
                QTest::mouseClick(box, Qt::LeftButton, {}, indicatorOf(box));
            }
            QVERIFY(!box->isChecked());
            QCOMPARE(services().openedUrls, QList<QUrl>(click, forumUrl()));
        }
    }

    void catalogueLink_opensCatalogueOncePerClick()
    {
        showExitWindow();
        const QUrl catalogue(QStringLiteral("http://main.test.example/catalogue.html"));
        QTest::mouseClick(control<eh::LinkLabel>(window(), QStringLiteral("lblGoToHome")), Qt::LeftButton);
        QCOMPARE(services().openedUrls, QList<QUrl>{catalogue});
        QTest::mouseClick(control<eh::LinkLabel>(window(), QStringLiteral("lblGoToHome")), Qt::LeftButton);
        QCOMPARE(services().openedUrls, QList<QUrl>(2, catalogue));
    }

    void submitForm_showsFirstProblemAndKeepsForm_data()
    {
        // A null text leaves the box untouched.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("friendEmail");
        QTest::addColumn<QString>("friendName");
        QTest::addColumn<QString>("message");

        const QString proper = QStringLiteral("Please Enter Proper Email Address");
        const QString ann = QStringLiteral("ann@mail.test");
        const QString bob = QStringLiteral("bob@mail.test");
        QTest::newRow("untouched form") << QString() << QString() << QString() << QString() << proper;
        QTest::newRow("same address twice") << QStringLiteral("Ann") << ann << ann << QStringLiteral("Bob")
                                            << QStringLiteral("Please Enter Distinct Email Addresses");
        QTest::newRow("address with @ but no dot")
            << QStringLiteral("Ann") << ann << QStringLiteral("bob@mailtest") << QStringLiteral("Bob")
            << proper;
        QTest::newRow("address without @") << QStringLiteral("Ann") << QStringLiteral("ann.mail.test") << bob
                                           << QStringLiteral("Bob") << proper;
        QTest::newRow("name untouched")
            << QString() << ann << bob << QStringLiteral("Bob") << QStringLiteral("Please Enter Your Name");
        QTest::newRow("name only spaces") << QStringLiteral("   ") << ann << bob << QStringLiteral("Bob")
                                          << QStringLiteral("Please Enter Your Name");
        QTest::newRow("friend's name untouched") << QStringLiteral("Ann") << ann << bob << QString()
                                                 << QStringLiteral("Please Enter Your Friend's Name");
    }
    void submitForm_showsFirstProblemAndKeepsForm()
    {
        QFETCH(QString, name);
        QFETCH(QString, email);
        QFETCH(QString, friendEmail);
        QFETCH(QString, friendName);
        QFETCH(QString, message);

        showExitWindow();
        activate();
        ExitWindow &w = window();
        const QList<std::pair<QLineEdit *, QString>> typed{
            {control<QLineEdit>(w, QStringLiteral("txtName")), name},
            {control<QLineEdit>(w, QStringLiteral("txtEmail")), email},
            {control<QLineEdit>(w, QStringLiteral("txtFriendEmail")), friendEmail},
            {control<QLineEdit>(w, QStringLiteral("txtFriendName")), friendName}};
        for (const auto &[box, text] : typed)
            if (!text.isNull())
                typeInto(box, text);
        QStringList before;
        for (const auto &entry : typed)
            before.append(entry.first->text());

        submit();
        verifyOneCriticalMessage(message);
        QVERIFY(services().openedUrls.isEmpty());
        QStringList after;
        for (const auto &entry : typed)
            after.append(entry.first->text());
        QCOMPARE(after, before);
        QCOMPARE(w.messageText(), QStringLiteral("Your Message\r\n"));
    }

    void submitCompleteForm_opensExactEncodedAddressEachTime()
    {
        showExitWindow();
        activate();
        typeInto(lineBox("txtName"), QStringLiteral("Ann Lee "));
        typeInto(lineBox("txtEmail"), QStringLiteral("Ann@Mail.test"));
        typeInto(lineBox("txtFriendEmail"), QStringLiteral("ann@mail.test"));
        typeInto(lineBox("txtFriendName"), QStringLiteral("Bob"));

        const QByteArray expected("http://main.test.example/zephyr-refer-a-friend.php?taf1=Ann%20Lee"
                                  "&taf2=Ann%40Mail.test&taf3=Your%20Message%0D%0A&taf4=Bob"
                                  "&taf5=ann%40mail.test&taf6=http://program.test.example/");
        submit();
        QVERIFY(services().messages.isEmpty());
        QCOMPARE(services().openedUrls.size(), 1);
        QCOMPARE(services().openedUrls.first().toEncoded(), expected);

        // The form stays as it was, so the same referral can go again.
        QVERIFY(window().isVisible());
        QCOMPARE(lineBox("txtName")->text(), QStringLiteral("Ann Lee "));
        submit();
        QCOMPARE(services().openedUrls.size(), 2);
        QCOMPARE(services().openedUrls.last().toEncoded(), expected);
    }

    void submitNameWithAmpersandAndMessageWithLineBreak_roundTripsThroughQuery()
    {
        showExitWindow();
        activate();
        typeInto(lineBox("txtName"), QStringLiteral("Tom & Jerry=Friends"));
        typeInto(lineBox("txtEmail"), QStringLiteral("tom@mail.test"));
        typeInto(lineBox("txtFriendEmail"), QStringLiteral("zoe+news@mail.test"));
        typeInto(lineBox("txtFriendName"), QStringLiteral("Zo\u00eb #1"));
        pressTab();
        QCOMPARE(QApplication::focusWidget(),
                 control<QPlainTextEdit>(window(), QStringLiteral("txtMessage")));
        QTest::keyClick(control<QPlainTextEdit>(window(), QStringLiteral("txtMessage")), Qt::Key_A,
                        Qt::ControlModifier);
        QTest::keyClicks(control<QPlainTextEdit>(window(), QStringLiteral("txtMessage")),
                         QStringLiteral("Try this?"));
        QTest::keyClick(control<QPlainTextEdit>(window(), QStringLiteral("txtMessage")), Qt::Key_Return);
        QTest::keyClicks(control<QPlainTextEdit>(window(), QStringLiteral("txtMessage")),
                         QStringLiteral("50% off"));

        submit();
        QVERIFY(services().messages.isEmpty());
        QCOMPARE(services().openedUrls.size(), 1);
        const QUrlQuery query(services().openedUrls.first());
        const auto value = [&](const char *key) {
            return query.queryItemValue(QLatin1StringView(key), QUrl::FullyDecoded);
        };
        QCOMPARE(query.queryItems().size(), 6);
        QCOMPARE(value("taf1"), QStringLiteral("Tom & Jerry=Friends"));
        QCOMPARE(value("taf2"), QStringLiteral("tom@mail.test"));
        QCOMPARE(value("taf3"), QStringLiteral("Try this?\r\n50% off"));
        QCOMPARE(value("taf4"), QStringLiteral("Zo\u00eb #1"));
        QCOMPARE(value("taf5"), QStringLiteral("zoe+news@mail.test"));
        QCOMPARE(value("taf6"), QStringLiteral("http://program.test.example/"));
    }

    void closingExitWindow_endsProgramOnce_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<bool>("inputWindowLoaded");
        QTest::newRow("Exit button") << false << false;
        QTest::newRow("close box") << true << false;
        QTest::newRow("Exit button, input window still loaded") << false << true;
        QTest::newRow("close box, input window still loaded") << true << true;
    }
    void closingExitWindow_endsProgramOnce()
    {
        QFETCH(bool, closeBox);
        QFETCH(bool, inputWindowLoaded);
        showExitWindow();
        if (inputWindowLoaded) {
            program().showInputWindow();
            program().inputWindow()->hide();
        }
        QSignalSpy ended(&program(), &eh::Program::ended);
        QPointer<ExitWindow> exitWindow = &window();

        if (closeBox) {
            QVERIFY(exitWindow->windowHandle());
            exitWindow->windowHandle()->close();
        } else {
            QTest::mouseClick(control<QPushButton>(*exitWindow, QStringLiteral("cmdClose")), Qt::LeftButton);
        }

        QCOMPARE(ended.count(), 1);
        QVERIFY(program().hasEnded());
        QVERIFY(program().exitWindow() == nullptr);
        QVERIFY(program().inputWindow() == nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(exitWindow.isNull());
        QCOMPARE(ended.count(), 1);
        QVERIFY(services().messages.isEmpty());
    }
};

QTEST_MAIN(ExitWindowTest)
#include "exit_window_test.moc"
