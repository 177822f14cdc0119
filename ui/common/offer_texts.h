#pragma once

#include <QCoreApplication>
#include <QString>

namespace eh {

// The two offers that the input and result windows show in the same place,
// one above the other.
inline QString coBrandOfferText()
{
    return QCoreApplication::translate(
        "eh::Offers",
        "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put "
        "your site's name &  link here. See \"Help\" for details. Click Here for more info on "
        "co-branding.");
}

inline QString fullBrandOfferText()
{
    return QCoreApplication::translate(
        "eh::Offers",
        "Home Business Opportunity. Start your own Internet business and make money online. Get "
        "this software fully branded for your website. Click here for more details.");
}

}  // namespace eh
