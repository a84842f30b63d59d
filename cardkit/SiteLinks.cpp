/*
 * Reads site addresses from links.ini, builds page addresses from them, and opens addresses
 * through one gate. openWebAddress rewrites installer links, refuses any scheme but http, https
 * and mailto, and logs and reports each refusal before anything reaches openUrl. Two
 * function-local hooks, the test opener and the refusal notice, stay empty until they are set;
 * once set, they change where openUrl and refusals go.
 */
#include "cardkit/SiteLinks.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QUrlQuery>

#include "cardkit/ProgramFolder.h"
#include "diag/ErrorLog.h"
#include "diag/RegularFile.h"

namespace cardkit {
namespace {

std::function<bool(const QUrl&)>& urlOpener() {
    static std::function<bool(const QUrl&)> opener;
    return opener;
}

std::function<void(const QString&)>& refusalNotice() {
    static std::function<void(const QString&)> notice;
    return notice;
}

bool openUrl(const QUrl& url) {
    // A test opener, once set, takes every address in place of the desktop.
    if (urlOpener()) return urlOpener()(url);
    // False when the desktop has nothing to open it with.
    return QDesktopServices::openUrl(url);
}

}  // namespace

QString linkedSite(const QString& key) {
    const QString file = programFile(QStringLiteral("links.ini"));
    // A FIFO under the name would block the read for good.
    if (!diag::isReadableRegularFile(QFile::encodeName(file).toStdString())) return {};
    const QSettings links(file, QSettings::IniFormat);
    // Keys live under the Sites group, and a missing key gives an empty text.
    return links.value(QStringLiteral("Sites/") + key).toString().trimmed();
}

QString onSite(const QString& site, const QString& path) {
    if (site.isEmpty()) return {};
    QString base = site;
    while (base.endsWith('/')) base.chop(1);
    return base + path;
}

QString withQueryItem(const QString& address, const QString& key, const QString& value) {
    if (address.isEmpty()) return {};
    QUrl url(address);
    QUrlQuery query(url);
    // addQueryItem appends, so a key already in the query ends up there twice.
    query.addQueryItem(key, value);
    url.setQuery(query);
    return url.toString();
}

bool isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"));
}

QUrl pageInsteadOfInstaller(const QUrl& url) {
    const QString path = url.path();
    const bool installer = path.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) ||
                           path.endsWith(QLatin1String(".msi"), Qt::CaseInsensitive);
    if (!installer || url.scheme().toLower() == QLatin1String("mailto")) return url;
    QUrl page = url;
    // Keeps the path up to its last slash, so "/dl/setup.exe" becomes "/dl/"; a path with no slash
    // becomes empty.
    page.setPath(path.left(path.lastIndexOf('/') + 1));
    return page;
}

bool openWebAddress(const QString& address) {
    if (address.isEmpty()) return false;
    // fromUserInput gives a bare host name a scheme, and the installer rewrite happens before the
    // scheme check.
    const QUrl url = pageInsteadOfInstaller(QUrl::fromUserInput(address));
    if (!isWebAddress(url)) {
        diag::SaveError("modLinks", "openWebAddress", 5,
                        "Invalid procedure call: not a web address, not opened: " + address.toStdString(), "Larkspin");
        if (refusalNotice()) refusalNotice()(refusedAddressMessage(address));
        return false;
    }
    return openUrl(url);
}

QString refusedAddressMessage(const QString& address) {
    return QCoreApplication::translate("cardkit::SiteLinks",
                                       "The link was not opened:\n%1\nOnly web and mail addresses are opened.")
        .arg(address);
}

void setRefusalNotice(std::function<void(const QString& message)> notice) { refusalNotice() = std::move(notice); }

bool openLocalDocument(const QString& path) {
    if (path.isEmpty()) return false;
    // Local files go straight to openUrl, skipping the web-address check.
    return openUrl(QUrl::fromLocalFile(path));
}

QString systemCountryName() {
    const QLocale::Territory territory = QLocale::system().territory();
    return territory == QLocale::AnyTerritory ? QString() : QLocale::territoryToString(territory);
}

void setUrlOpener(std::function<bool(const QUrl&)> opener) { urlOpener() = std::move(opener); }

}  // namespace cardkit
