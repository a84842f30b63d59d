#include "tessaro/TessaroLinks.h"

#include "cardkit/SiteLinks.h"

namespace tutor {

using table::linkedSite;
using table::onSite;

QString casinoGamesAddress() { return onSite(linkedSite("maker"), "/texas-holdem-poker-online.html"); }

QString makerHomeAddress() { return onSite(linkedSite("maker"), "/"); }

QString exitOfferAddress(const QString& countryName) {
    if (countryName == QLatin1String("United States")) return makerHomeAddress();
    return table::withQueryItem(onSite(linkedSite("poker"), "/"), "sr", linkedSite("referral"));
}

QString systemCountryName() { return table::systemCountryName(); }

bool RunShellExecute(const QString& sTopic, const QString& sFile) {
    if (sTopic != QLatin1String("open")) return false;
    return table::openWebAddress(sFile);
}

}  // namespace tutor
