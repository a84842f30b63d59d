/*
 * Maps each WebPage to an address built from configured sites. Pages on the poker site get a
 * "source" referral query item. Addresses are opened through cardkit's opener.
 */
#include "shell/WebLinks.h"

#include "cardkit/ProgramFolder.h"
#include "cardkit/SiteLinks.h"
#include "diag/ErrorTail.h"

namespace shell {
namespace {

using cardkit::linkedSite;
using cardkit::onSite;

// Adds the query item source=<referral site value> to the address.
QString withReferral(const QString& address) {
    return cardkit::withQueryItem(address, "source", linkedSite("referral"));
}

}  // namespace

QString systemCountryName() {
    QString country;
    // The country starts empty and is set only inside the guarded call.
    diag::guarded("frmExit", "GetUserLocaleInfo", [&] { country = cardkit::systemCountryName(); });
    return country;
}

QString webAddress(WebPage page, const QString& country) {
    const QString maker = linkedSite("maker");
    const QString poker = linkedSite("poker");
    // This is an exact comparison with the English name. Any other name, an empty one included,
    // sends VisitWebsite to the poker site.
    const bool unitedStates = country == "United States";
    switch (page) {
        case WebPage::QuickStart: return onSite(maker, "/gin-rummy/gin-rummy-quickstart.html");
        case WebPage::Forum: return onSite(linkedSite("forum"), "/forums/index.php");
        case WebPage::AboutHome: return onSite(maker, "/gin-rummy/gin-rummy.html");
        case WebPage::MakerHome: return onSite(maker, "/");
        case WebPage::PokerSite: return withReferral(onSite(poker, "/"));
        case WebPage::LearnPoker: return onSite(maker, "/learn-texas-holdem-poker.html");
        case WebPage::VisitWebsite: return unitedStates ? onSite(maker, "/") : withReferral(onSite(poker, "/"));
        // The download page, never the installer itself: a Windows program is of no use here.
        case WebPage::DownloadGame: return withReferral(linkedSite("pokerSignup"));
    }
    // Reached only for a value outside the enumerators, and gives an empty address.
    return {};
}

WebPage moreGamesPage(int index) {
    // 1 "Backgammon" and 2 "Blackjack" are the maker's; the poker games are the advertised site's.
    return (index == 1 || index == 2) ? WebPage::MakerHome : WebPage::PokerSite;
}

QString quickStartGuideFile() { return cardkit::programFile("help/quickstart.html"); }

void RunShellExecute(const QString& sTopic, const QString& sFile) {
    if (sFile.isEmpty()) {
        // An empty address throws error 5 before anything is opened.
        throw diag::AppError(5, "No address is configured for this page (links.ini)", "RunShellExecute");
    }
    Q_UNUSED(sTopic);  // always "open": the desktop's default handler
    cardkit::openWebAddress(sFile);
}

}  // namespace shell
