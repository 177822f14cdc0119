#include "web_links.h"

#include "services.h"

namespace eh {

namespace {
QUrl page(const QString &host, QLatin1StringView path)
{
    return QUrl(QStringLiteral("http://") + host + path, QUrl::StrictMode);
}
}  // namespace

SiteConfig SiteConfig::fromBuild()
{
    return {QStringLiteral(EH_MAIN_SITE_HOST), QStringLiteral(EH_HELP_SITE_HOST),
            QStringLiteral(EH_PROGRAM_SITE_HOST), QStringLiteral(EH_CATALOGUE_URL)};
}

WebLinks::WebLinks(Services &services, SiteConfig sites)
    : services_(services)
    , sites_(std::move(sites))
{ }

QUrl WebLinks::forumHomeUrl() const
{
    return page(sites_.mainHost, QLatin1StringView("/"));
}
QUrl WebLinks::onlineHelpUrl() const
{
    return page(sites_.programHost, QLatin1StringView("/zephyr-free-eight-house-feng-shui-help.html"));
}
QUrl WebLinks::updatePageUrl() const
{
    return page(sites_.programHost, QLatin1StringView("/download-zephyr-free-eight-house-feng-shui.html"));
}
QUrl WebLinks::donatePageUrl() const
{
    return page(sites_.helpHost, QLatin1StringView("/donate.html"));
}
QUrl WebLinks::coBrandPageUrl() const
{
    return page(sites_.helpHost, QLatin1StringView("/co-brand.html"));
}
QUrl WebLinks::fullBrandPageUrl() const
{
    return page(sites_.helpHost, QLatin1StringView("/fully-branded.html"));
}
QUrl WebLinks::softwareCatalogueUrl() const
{
    return QUrl(sites_.catalogueUrl, QUrl::StrictMode);
}
QString WebLinks::programSiteAddress() const
{
    return QStringLiteral("http://") + sites_.programHost + QLatin1Char('/');
}
QString WebLinks::referralPageAddress() const
{
    return QStringLiteral("http://") + sites_.mainHost + QStringLiteral("/zephyr-refer-a-friend.php");
}

void WebLinks::openForumHome()
{
    open(forumHomeUrl());
}
void WebLinks::openOnlineHelp()
{
    open(onlineHelpUrl());
}
void WebLinks::openUpdatePage()
{
    open(updatePageUrl());
}
void WebLinks::openDonatePage()
{
    open(donatePageUrl());
}
void WebLinks::openCoBrandPage()
{
    open(coBrandPageUrl());
}
void WebLinks::openFullBrandPage()
{
    open(fullBrandPageUrl());
}
void WebLinks::openSoftwareCatalogue()
{
    open(softwareCatalogueUrl());
}

void WebLinks::open(const QUrl &url)
{
    // The browser's answer is deliberately not looked at: a link that cannot
    // be opened changes nothing and shows nothing.
    if (url.isValid())
        (void)services_.openUrl(url);
}

}  // namespace eh
