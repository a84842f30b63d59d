#pragma once
// The web links of both programs. Host names and the referral value live in
// "links.ini" beside the program (section "Sites"), so no address is built
// into the code; a page whose site is not configured is not opened. Only web
// and mail addresses (http, https, mailto) reach the desktop's opener:
// anything else, such as a file address in links.ini, is refused and logged.
#include <QString>
#include <QUrl>
#include <functional>

namespace cardkit {

// The trimmed value of a key of links.ini ("maker", "poker", "referral", ...);
// empty when absent or when links.ini is not a regular file.
QString linkedSite(const QString& key);

// `site` without its trailing separators + `path`, or empty when the site is
// not configured.
QString onSite(const QString& site, const QString& path);

// The address with one more query item; an empty address stays empty.
QString withQueryItem(const QString& address, const QString& key, const QString& value);

// http, https and mailto: the only addresses handed to the desktop.
bool isWebAddress(const QUrl& url);

// A Windows installer is of no use on this system: for an address of one
// (".exe", ".msi") the page of the folder it is in, otherwise the address.
QUrl pageInsteadOfInstaller(const QUrl& url);

// Opens a web or mail address with the desktop (verb "open"), a Windows
// installer's page instead of the installer. Returns false
// for an empty address and for a refused one, which is logged and told
// through the refusal notice, and when the desktop has nothing to open it
// with; a browser that starts and then fails is not noticed.
bool openWebAddress(const QString& address);

// What the player is told when an address is refused.
QString refusedAddressMessage(const QString& address);

// The window layer shows the refusal message through this (a message box);
// until one is set, or after nullptr, a refusal is only logged.
void setRefusalNotice(std::function<void(const QString& message)> notice);

// Opens one of the program's own documents (a local help page) with the
// desktop; false when nothing on the desktop could take it.
bool openLocalDocument(const QString& path);

// The English name of the country of the system's locale ("United States"),
// or an empty text when the locale names none.
QString systemCountryName();

// Tests replace the desktop with a recorder; nullptr restores it.
void setUrlOpener(std::function<bool(const QUrl&)> opener);

}  // namespace cardkit
