#include "tessaro/TessaroLinks.h"

#include <QDesktopServices>
#include <QLocale>
#include <QSettings>
#include <QUrlQuery>

#include "cardkit/ProgramFolder.h"

namespace tutor {
namespace {

std::function<bool(const QUrl&)>& opener() {
    static std::function<bool(const QUrl&)> o;
    return o;
}

QString site(const char* key) {
    QSettings links(table::programFile("links.ini"), QSettings::IniFormat);
    QString value = links.value(QStringLiteral("Sites/") + key).toString().trimmed();
    while (value.endsWith('/')) value.chop(1);
    return value;
}

QString onSite(const QString& base, const QString& path) {
    return base.isEmpty() ? QString() : base + path;
}

}  // namespace

QString casinoGamesAddress() { return onSite(site("maker"), "/texas-holdem-poker-online.html"); }

QString makerHomeAddress() { return onSite(site("maker"), "/"); }

QString exitOfferAddress(const QString& countryName) {
    if (countryName == QLatin1String("United States")) return makerHomeAddress();
    const QString poker = onSite(site("poker"), "/");
    if (poker.isEmpty()) return {};
    QUrl url(poker);
    QUrlQuery query;
    query.addQueryItem("sr", site("referral"));
    url.setQuery(query);
    return url.toString();
}

QString systemCountryName() {
    const QLocale::Territory territory = QLocale::system().territory();
    return territory == QLocale::AnyTerritory ? QString() : QLocale::territoryToString(territory);
}

bool RunShellExecute(const QString& sTopic, const QString& sFile) {
    if (sTopic != QLatin1String("open") || sFile.isEmpty()) return false;
    const QUrl url = QUrl::fromUserInput(sFile);
    if (opener()) return opener()(url);
    QDesktopServices::openUrl(url);
    return true;
}

void setUrlOpener(std::function<bool(const QUrl&)> o) { opener() = std::move(o); }

}  // namespace tutor
