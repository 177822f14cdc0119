#pragma once

#include <QString>
#include <QUrl>

namespace eh {

class Services;

// Host names of the maker's sites; fixed when the program is built.
struct SiteConfig {
    QString mainHost;
    QString helpHost;
    QString programHost;
    QString catalogueUrl;

    static SiteConfig fromBuild();
};

// The pages the program points its user at. Each routine hands one address
// to the browser and never waits for it; a page that cannot be opened is
// ignored, so the calling window stays as it was.
class WebLinks {
public:
    WebLinks(Services &services, SiteConfig sites);

    void openForumHome();
    void openOnlineHelp();
    void openUpdatePage();
    void openDonatePage();
    void openCoBrandPage();
    void openFullBrandPage();
    void openSoftwareCatalogue();

    QUrl forumHomeUrl() const;
    QUrl onlineHelpUrl() const;
    QUrl updatePageUrl() const;
    QUrl donatePageUrl() const;
    QUrl coBrandPageUrl() const;
    QUrl fullBrandPageUrl() const;
    QUrl softwareCatalogueUrl() const;
    // The program's own site root, ending in "/".
    QString programSiteAddress() const;
    // The referral page on the main site, without a query.
    QString referralPageAddress() const;

    const SiteConfig &sites() const { return sites_; }
    Services &services() const { return services_; }

private:
    void open(const QUrl &url);

    Services &services_;
    SiteConfig sites_;
};

}  // namespace eh
