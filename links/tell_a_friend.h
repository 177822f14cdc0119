#pragma once

#include <QCoreApplication>
#include <QString>
#include <QUrl>

class QWidget;

namespace eh {

class Services;
class WebLinks;

// The refer-a-friend form as it is submitted, each text without its leading
// and trailing spaces.
struct ReferralForm {
    QString referrerName;
    QString referrerEmail;
    QString referralMessage;
    QString friendName;
    QString friendEmail;
};

// What a submit leads to: either a message for the user or the address of
// the referral page to open.
struct ReferralOutcome {
    QString message;
    QUrl address;

    bool accepted() const { return message.isEmpty(); }
};

// The texts that the form's boxes show until the user types something.
namespace placeholder {
inline QString name()
{
    return QCoreApplication::translate("eh::TellAFriend", "Your Name");
}
inline QString email()
{
    return QCoreApplication::translate("eh::TellAFriend", "Your Email Address");
}
inline QString message()
{
    return QCoreApplication::translate("eh::TellAFriend", "Your Message");
}
inline QString friendName()
{
    return QCoreApplication::translate("eh::TellAFriend", "Friend's Name");
}
inline QString friendEmail()
{
    return QCoreApplication::translate("eh::TellAFriend", "Friend's Email Address");
}
}  // namespace placeholder

// Removes leading and trailing spaces only: line breaks and tabs stay.
QString trimSpaces(const QString &text);

// One query value, percent-encoded as UTF-8 with only the unreserved
// characters left as they are.
QByteArray encodeQueryValue(const QString &value);

// The referral page with the five fields and the program's own site as its
// query keys taf1 to taf6.
QUrl referralAddress(const ReferralForm &form, const QString &referralPage, const QString &programSite);

// Checks a submitted form in the order the user is told about problems: the
// two addresses first, then the first missing field.
ReferralOutcome checkReferral(const ReferralForm &form, const QString &referralPage,
                              const QString &programSite);

// modTellAFriend: keeps the fields of the last submit and hands an accepted
// referral to the browser.
class TellAFriend {
public:
    explicit TellAFriend(WebLinks &links);

    // Takes the form's fields, checks them, and either tells the user what
    // is wrong or opens the referral page.
    void submit(QWidget *parent, const ReferralForm &form);

    const ReferralForm &fields() const { return fields_; }
    const QUrl &referralAddress() const { return referralAddress_; }

private:
    void openReferralPage();

    WebLinks &links_;
    ReferralForm fields_;
    QUrl referralAddress_;
};

}  // namespace eh
