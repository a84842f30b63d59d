#pragma once
// The web pages Tessaro opens in the desktop's browser, built from the sites
// of links.ini ("maker", "poker", "referral"; cardkit/SiteLinks.h).
#include <QString>

namespace tessaro {

// The maker's page of casino games (the "Casino Games" items and the status bar).
QString casinoGamesAddress();
// The maker's home page (the About dialog's link).
QString makerHomeAddress();
// The exit dialog's download offer: the maker's site in the United States,
// elsewhere the advertised poker site with its referral.
QString exitOfferAddress(const QString& countryName);

// The English name of the country of the system's locale ("United States").
QString systemCountryName();

// Opens a web address through the shared link opener (verb "open"); a failed
// browser start is not noticed. False for an empty or refused address.
bool RunShellExecute(const QString& sTopic, const QString& sFile);

}  // namespace tessaro
