#pragma once
// The web pages Tessaro opens in the desktop's browser. The sites are read
// from "links.ini" beside the program (section "Sites": "maker", "poker",
// "referral"), so no address is built into the code; a page whose site is
// not configured is not opened.
#include <QString>
#include <QUrl>
#include <functional>

namespace tutor {

// The maker's page of casino games (the "Casino Games" items and the status bar).
QString casinoGamesAddress();
// The maker's home page (the About dialog's link).
QString makerHomeAddress();
// The exit dialog's download offer: the maker's site in the United States,
// elsewhere the advertised poker site with its referral.
QString exitOfferAddress(const QString& countryName);

// The English name of the country of the system's locale ("United States").
QString systemCountryName();

// Opens an address through the desktop (verb "open"); a failed browser
// start is not noticed. Returns false for an empty address.
bool RunShellExecute(const QString& sTopic, const QString& sFile);

// Tests replace the desktop with a recorder; nullptr restores it.
void setUrlOpener(std::function<bool(const QUrl&)> opener);

}  // namespace tutor
