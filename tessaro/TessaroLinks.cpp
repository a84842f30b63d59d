/*
 * Builds the program's web addresses from the linked sites, and opens an address through cardkit.
 */
#include "tessaro/TessaroLinks.h"

#include "cardkit/SiteLinks.h"

namespace tessaro {

using cardkit::linkedSite;
using cardkit::onSite;

QString casinoGamesAddress() { return onSite(linkedSite("maker"), "/texas-holdem-poker-online.html"); }

QString makerHomeAddress() { return onSite(linkedSite("maker"), "/"); }

QString exitOfferAddress(const QString& countryName) {
    // Other countries get the poker site with the referral as its sr query item.
    if (countryName == QLatin1String("United States")) return makerHomeAddress();
    return cardkit::withQueryItem(onSite(linkedSite("poker"), "/"), "sr", linkedSite("referral"));
}

QString systemCountryName() { return cardkit::systemCountryName(); }

bool RunShellExecute(const QString& sTopic, const QString& sFile) {
    // Any verb but "open" is refused without opening anything.
    if (sTopic != QLatin1String("open")) return false;
    return cardkit::openWebAddress(sFile);
}

}  // namespace tessaro
