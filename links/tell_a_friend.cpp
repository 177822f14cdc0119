#include "tell_a_friend.h"

#include "program_info.h"
#include "services.h"
#include "web_links.h"

namespace eh {

namespace {

bool missing(const QString &field, const QString &placeholderText)
{
    return field.isEmpty() || field == placeholderText;
}

bool properAddress(const QString &address)
{
    return address.contains(QLatin1Char('@')) && address.contains(QLatin1Char('.'));
}

QString addressProblem(const ReferralForm &form)
{
    if (form.referrerEmail == form.friendEmail)
        return QCoreApplication::translate("eh::TellAFriend", "Please Enter Distinct Email Addresses");
    if (!properAddress(form.referrerEmail) || !properAddress(form.friendEmail))
        return QCoreApplication::translate("eh::TellAFriend", "Please Enter Proper Email Address");
    return {};
}

QString missingField(const ReferralForm &form)
{
    if (missing(form.referrerName, placeholder::name()))
        return QCoreApplication::translate("eh::TellAFriend", "Please Enter Your Name");
    if (missing(form.referrerEmail, placeholder::email()))
        return QCoreApplication::translate("eh::TellAFriend", "Please Enter Your Email");
    if (missing(form.referralMessage, placeholder::message()))
        return QCoreApplication::translate("eh::TellAFriend", "Please Enter Your Message");
    if (missing(form.friendName, placeholder::friendName()))
        return QCoreApplication::translate("eh::TellAFriend", "Please Enter Your Friend's Name");
    if (missing(form.friendEmail, placeholder::friendEmail()))
        return QCoreApplication::translate("eh::TellAFriend", "Please Enter Your Friend's Email");
    return {};
}

}  // namespace

QString trimSpaces(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

QByteArray encodeQueryValue(const QString &value)
{
    // Qt keeps exactly the unreserved characters by default.
    return QUrl::toPercentEncoding(value);
}

QUrl referralAddress(const ReferralForm &form, const QString &referralPage, const QString &programSite)
{
    // The site address goes in as it is: the page reads it back as a plain
    // address, and ":" and "/" are allowed in a query.
    const QByteArray query = "taf1=" + encodeQueryValue(form.referrerName)
        + "&taf2=" + encodeQueryValue(form.referrerEmail) + "&taf3=" + encodeQueryValue(form.referralMessage)
        + "&taf4=" + encodeQueryValue(form.friendName) + "&taf5=" + encodeQueryValue(form.friendEmail)
        + "&taf6=" + programSite.toUtf8();
    // Already encoded: Qt must take the bytes as they are.
    return QUrl::fromEncoded(referralPage.toUtf8() + '?' + query, QUrl::StrictMode);
}

ReferralOutcome checkReferral(const ReferralForm &form, const QString &referralPage,
                              const QString &programSite)
{
    if (QString problem = addressProblem(form); !problem.isEmpty())
        return {problem, {}};
    if (QString problem = missingField(form); !problem.isEmpty())
        return {problem, {}};
    return {{}, referralAddress(form, referralPage, programSite)};
}

TellAFriend::TellAFriend(WebLinks &links)
    : links_(links)
{ }

void TellAFriend::submit(QWidget *parent, const ReferralForm &form)
{
    fields_ = form;
    const ReferralOutcome outcome
        = checkReferral(fields_, links_.referralPageAddress(), links_.programSiteAddress());
    if (!outcome.accepted()) {
        links_.services().showMessage(
            parent,
            {QLatin1StringView(kProgramTitle.data(), static_cast<qsizetype>(kProgramTitle.size())),
             outcome.message, MessageIcon::Critical, MessageButtons::Ok});
        return;
    }
    referralAddress_ = outcome.address;
    openReferralPage();
}

void TellAFriend::openReferralPage()
{
    // Whether the browser could be started is not looked at, as for every
    // other link.
    if (referralAddress_.isValid())
        (void)links_.services().openUrl(referralAddress_);
}

}  // namespace eh
