#include <QTest>
#include <QUrlQuery>

#include "tell_a_friend.h"

using eh::checkReferral;
using eh::ReferralForm;

namespace {

const QString kPage = QStringLiteral("http://www.main.test/zephyr-refer-a-friend.php");
const QString kSite = QStringLiteral("http://prog.main.test/");

ReferralForm complete()
{
    return {QStringLiteral("Ann Lee"), QStringLiteral("ann@mail.test"), QStringLiteral("Hello"),
            QStringLiteral("Bob"), QStringLiteral("bob@mail.test")};
}

QString decoded(const QUrl &url, const char *key)
{
    return QUrlQuery(url).queryItemValue(QLatin1StringView(key), QUrl::FullyDecoded);
}

}  // namespace

Q_DECLARE_METATYPE(ReferralForm)

class TellAFriendTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void checkReferral_reportsTheFirstProblem_data()
    {
        QTest::addColumn<ReferralForm>("form");
        QTest::addColumn<QString>("message");

        const QString distinct = QStringLiteral("Please Enter Distinct Email Addresses");
        const QString proper = QStringLiteral("Please Enter Proper Email Address");
        const auto with = [](auto change) {
            ReferralForm form = complete();
            change(form);
            return form;
        };

        QTest::newRow("untouched form: placeholders have no @")
            << ReferralForm{QStringLiteral("Your Name"), QStringLiteral("Your Email Address"),
                            QStringLiteral("Your Message\r\n"), QStringLiteral("Friend's Name"),
                            QStringLiteral("Friend's Email Address")}
            << proper;
        QTest::newRow("same address twice")
            << with([](ReferralForm &f) { f.friendEmail = f.referrerEmail; }) << distinct;
        QTest::newRow("both addresses empty are the same")
            << with([](ReferralForm &f) { f.referrerEmail = f.friendEmail = QString(); }) << distinct;
        QTest::newRow("distinct check comes before the @ check")
            << with([](ReferralForm &f) { f.referrerEmail = f.friendEmail = QStringLiteral("nobody"); })
            << distinct;
        QTest::newRow("referrer without @")
            << with([](ReferralForm &f) { f.referrerEmail = QStringLiteral("ann.mail.test"); }) << proper;
        QTest::newRow("friend without @")
            << with([](ReferralForm &f) { f.friendEmail = QStringLiteral("bob.mail.test"); }) << proper;
        QTest::newRow("referrer with @ but no dot")
            << with([](ReferralForm &f) { f.referrerEmail = QStringLiteral("ann@mailtest"); }) << proper;
        QTest::newRow("friend with @ but no dot")
            << with([](ReferralForm &f) { f.friendEmail = QStringLiteral("bob@mailtest"); }) << proper;
        QTest::newRow("address checks come before the name checks") << with([](ReferralForm &f) {
            f.referrerName = QString();
            f.friendEmail = QStringLiteral("bob");
        }) << proper;
        QTest::newRow("name placeholder")
            << with([](ReferralForm &f) { f.referrerName = QStringLiteral("Your Name"); })
            << QStringLiteral("Please Enter Your Name");
        QTest::newRow("name empty") << with([](ReferralForm &f) { f.referrerName = QString(); })
                                    << QStringLiteral("Please Enter Your Name");
        QTest::newRow("name before message") << with([](ReferralForm &f) {
            f.referrerName = QString();
            f.referralMessage = QString();
        }) << QStringLiteral("Please Enter Your Name");
        QTest::newRow("message placeholder without line break")
            << with([](ReferralForm &f) { f.referralMessage = QStringLiteral("Your Message"); })
            << QStringLiteral("Please Enter Your Message");
        QTest::newRow("message empty") << with([](ReferralForm &f) { f.referralMessage = QString(); })
                                       << QStringLiteral("Please Enter Your Message");
        QTest::newRow("message before friend's name") << with([](ReferralForm &f) {
            f.referralMessage = QString();
            f.friendName = QString();
        }) << QStringLiteral("Please Enter Your Message");
        QTest::newRow("friend's name placeholder")
            << with([](ReferralForm &f) { f.friendName = QStringLiteral("Friend's Name"); })
            << QStringLiteral("Please Enter Your Friend's Name");
        QTest::newRow("friend's name empty") << with([](ReferralForm &f) { f.friendName = QString(); })
                                             << QStringLiteral("Please Enter Your Friend's Name");
        QTest::newRow("placeholder compared exactly: other case is a name")
            << with([](ReferralForm &f) { f.referrerName = QStringLiteral("your name"); }) << QString();
        QTest::newRow("addresses differing only in case are distinct")
            << with([](ReferralForm &f) { f.friendEmail = QStringLiteral("ANN@mail.test"); }) << QString();
        QTest::newRow("untouched message with its line break is a message")
            << with([](ReferralForm &f) { f.referralMessage = QStringLiteral("Your Message\r\n"); })
            << QString();
    }
    void checkReferral_reportsTheFirstProblem()
    {
        QFETCH(ReferralForm, form);
        QFETCH(QString, message);

        const eh::ReferralOutcome outcome = checkReferral(form, kPage, kSite);
        QCOMPARE(outcome.message, message);
        QCOMPARE(outcome.accepted(), message.isEmpty());
        QCOMPARE(outcome.address.isValid(), message.isEmpty());
    }

    void checkReferral_acceptedForm_givesExactEncodedAddress()
    {
        const ReferralForm form{QStringLiteral("Ann Lee"), QStringLiteral("ann@mail.test"),
                                QStringLiteral("Your Message\r\n"), QStringLiteral("Bob & Co"),
                                QStringLiteral("bob+x@mail.test")};
        const eh::ReferralOutcome outcome = checkReferral(form, kPage, kSite);
        QVERIFY(outcome.accepted());
        QCOMPARE(
            outcome.address.toEncoded(),
            QByteArray("http://www.main.test/zephyr-refer-a-friend.php?taf1=Ann%20Lee&taf2=ann%40mail.test"
                       "&taf3=Your%20Message%0D%0A&taf4=Bob%20%26%20Co&taf5=bob%2Bx%40mail.test"
                       "&taf6=http://prog.main.test/"));
    }

    void referralAddress_roundTripsEveryValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("query delimiters") << QStringLiteral("Tom & Jerry=Friends+Co #1 / a?b;c");
        QTest::newRow("line breaks") << QStringLiteral("Hello\r\nthere\r\n");
        QTest::newRow("percent signs") << QStringLiteral("100% sure %41 %zz");
        QTest::newRow("letters outside ASCII") << QStringLiteral("Zo\u00eb \u5317\u4eac \U0001F600");
        QTest::newRow("unreserved only") << QStringLiteral("A-Z_a.z~09");
        QTest::newRow("quotes and brackets") << QStringLiteral("\"it's\" <b> [x] {y} `z` | \\ ^");
    }
    void referralAddress_roundTripsEveryValue()
    {
        QFETCH(QString, value);
        // The same value in every field: each must come back on its own key.
        const ReferralForm form{value, value, value, value, value};
        const QUrl url = eh::referralAddress(form, kPage, kSite);
        QVERIFY2(url.isValid(), qPrintable(url.errorString()));
        QCOMPARE(url.toString(QUrl::RemoveQuery), kPage);
        const QUrlQuery query(url);
        QCOMPARE(query.queryItems().size(), 6);
        for (const char *key : {"taf1", "taf2", "taf3", "taf4", "taf5"})
            QCOMPARE(decoded(url, key), value);
        QCOMPARE(decoded(url, "taf6"), kSite);
    }

    void encodeQueryValue_keepsOnlyUnreservedCharacters_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("encoded");
        QTest::newRow("unreserved") << QStringLiteral("Az09-._~") << QByteArray("Az09-._~");
        QTest::newRow("space") << QStringLiteral("a b") << QByteArray("a%20b");
        QTest::newRow("delimiters") << QStringLiteral("&=+#/?@:;,")
                                    << QByteArray("%26%3D%2B%23%2F%3F%40%3A%3B%2C");
        QTest::newRow("line break") << QStringLiteral("\r\n") << QByteArray("%0D%0A");
        QTest::newRow("percent") << QStringLiteral("%") << QByteArray("%25");
        QTest::newRow("UTF-8") << QStringLiteral("\u00eb\u20ac") << QByteArray("%C3%AB%E2%82%AC");
        QTest::newRow("empty") << QString() << QByteArray();
    }
    void encodeQueryValue_keepsOnlyUnreservedCharacters()
    {
        QFETCH(QString, value);
        QFETCH(QByteArray, encoded);
        QCOMPARE(eh::encodeQueryValue(value), encoded);
    }

    void trimSpaces_removesOnlySpaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trimmed");
        QTest::newRow("spaces both sides") << QStringLiteral("  Ann Lee  ") << QStringLiteral("Ann Lee");
        QTest::newRow("only spaces") << QStringLiteral("    ") << QString();
        QTest::newRow("line break kept")
            << QStringLiteral(" Your Message\r\n ") << QStringLiteral("Your Message\r\n");
        QTest::newRow("tab kept") << QStringLiteral("\tAnn ") << QStringLiteral("\tAnn");
        QTest::newRow("empty") << QString() << QString();
    }
    void trimSpaces_removesOnlySpaces()
    {
        QFETCH(QString, text);
        QFETCH(QString, trimmed);
        QCOMPARE(eh::trimSpaces(text), trimmed);
    }
};

QTEST_APPLESS_MAIN(TellAFriendTest)
#include "tell_a_friend_test.moc"
