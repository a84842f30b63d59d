#include "shell/WebLinks.h"

#include <QDesktopServices>
#include <QLocale>
#include <QSettings>
#include <QUrlQuery>

#include "diag/ErrorTail.h"
#include "cardkit/ProgramFolder.h"

namespace shell {
namespace {

std::function<bool(const QUrl&)>& urlOpener() {
    static std::function<bool(const QUrl&)> opener;
    return opener;
}

struct Sites {
    QString maker, forum, poker, pokerSignup, pokerInstaller, referral;
};

Sites readSites() {
    QSettings links(table::programFile("links.ini"), QSettings::IniFormat);
    links.beginGroup("Sites");
    Sites sites;
    sites.maker = links.value("maker").toString();
    sites.forum = links.value("forum").toString();
    sites.poker = links.value("poker").toString();
    sites.pokerSignup = links.value("pokerSignup").toString();
    sites.pokerInstaller = links.value("pokerInstaller").toString();
    sites.referral = links.value("referral").toString();
    return sites;
}

// `site` + `path`, or empty when the site is not configured.
QString join(const QString& site, const QString& path) {
    if (site.isEmpty()) return {};
    QString base = site;
    while (base.endsWith('/')) base.chop(1);
    return base + path;
}

QString withReferral(const QString& address, const QString& referral) {
    if (address.isEmpty()) return {};
    QUrl url(address);
    QUrlQuery query(url);
    query.addQueryItem("source", referral);
    url.setQuery(query);
    return url.toString();
}

}  // namespace

QString systemCountryName() {
    QString country;
    diag::guarded("frmExit", "GetUserLocaleInfo", [&] {
        const QLocale::Territory territory = QLocale::system().territory();
        if (territory != QLocale::AnyTerritory) country = QLocale::territoryToString(territory);
    });
    return country;
}

QString webAddress(WebPage page, const QString& country) {
    const Sites s = readSites();
    const bool unitedStates = country == "United States";
    switch (page) {
    case WebPage::QuickStart: return join(s.maker, "/gin-rummy/gin-rummy-quickstart.html");
    case WebPage::Forum: return join(s.forum, "/forums/index.php");
    case WebPage::AboutHome: return join(s.maker, "/gin-rummy/gin-rummy.html");
    case WebPage::MakerHome: return join(s.maker, "/");
    case WebPage::PokerSite: return withReferral(join(s.poker, "/"), s.referral);
    case WebPage::LearnPoker: return join(s.maker, "/learn-texas-holdem-poker.html");
    case WebPage::VisitWebsite:
        return unitedStates ? join(s.maker, "/") : withReferral(join(s.poker, "/"), s.referral);
    case WebPage::DownloadGame:
        return unitedStates ? withReferral(s.pokerSignup, s.referral) : s.pokerInstaller;
    }
    return {};
}

WebPage moreGamesPage(int index) {
    // 1 "Backgammon" and 2 "Blackjack" are the maker's; the poker games are the advertised site's.
    return (index == 1 || index == 2) ? WebPage::MakerHome : WebPage::PokerSite;
}

QString quickStartGuideFile() { return table::programFile("help/quickstart.html"); }

void RunShellExecute(const QString& sTopic, const QString& sFile) {
    if (sFile.isEmpty()) {
        throw diag::AppError(5, "No address is configured for this page (links.ini)",
                             "RunShellExecute");
    }
    Q_UNUSED(sTopic);  // always "open": the desktop's default handler
    const QUrl url = QUrl::fromUserInput(sFile);
    if (urlOpener()) {
        urlOpener()(url);
    } else {
        QDesktopServices::openUrl(url);
    }
}

void setUrlOpener(std::function<bool(const QUrl&)> opener) { urlOpener() = std::move(opener); }

}  // namespace shell
