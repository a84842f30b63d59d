/*
 * Reads the top-score connection settings in two layers. First the player's store is read through
 * the settings table; then each text value still empty is filled from the shipped ini file. The
 * TLS key is read as free text and converted to a TlsPolicy separately. Names are trimmed and
 * trailing slashes are stripped from the site. Only the shipped host and site are checked for
 * shape before use.
 */
#include "online/OnlineSettings.h"

#include <QUrl>
#include <memory>

#include "cardkit/ProgramFolder.h"
#include "records/VellacardSettings.h"
#include "store/RegularFile.h"
#include "store/SettingsStore.h"

namespace online {

namespace {

using S = OnlineSettings;
using store::Written;

constexpr qint64 kLargestPort = 65535;
constexpr qint64 kLongestConnectTimeout = 600;
constexpr qint64 kLongestTransferTimeout = 3600;

template <class Entry>
Entry inOnlineSection(Entry entry) {
    entry.rule.section = QString::fromLatin1(kOnlineSection);
    return entry;
}

// Function-local static, so the table and readEntries share one entry. It is built without a
// member, so readEntries converts its text into ftpTls itself.
const store::SettingEntry<S>& tlsEntry() {
    static const auto entry = inOnlineSection(store::looseTextSetting<S>("ftpTls", "try", Written::Never));
    return entry;
}

// "try", "require" or "off", in any case; anything else keeps the default.
TlsPolicy tlsPolicy(const QString& stored) {
    // Example: " Require " becomes Require, while "yes" or an empty value gives Try.
    const QString value = stored.trimmed().toLower();
    if (value == QLatin1String("require")) return TlsPolicy::Require;
    if (value == QLatin1String("off")) return TlsPolicy::Off;
    return TlsPolicy::Try;
}

// A host name, not an address with a scheme, path or blanks.
bool isPlainHost(const QString& host) {
    if (host.isEmpty()) return false;
    const QUrl url(QStringLiteral("ftp://") + host);
    return url.isValid() && url.host() == host.toLower() && url.path().isEmpty() && url.userInfo().isEmpty();
}

bool isWebSite(const QString& site) {
    const QUrl url(site);
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
           !url.host().isEmpty();
}

OnlineSettings readEntries(const QSettings& store) {
    OnlineSettings s;
    store::loadSettings(onlineSettingsTable(), store, s);
    s.ftpTls = tlsPolicy(store::readSetting(store, tlsEntry().rule).toString());
    // Blanks around a name are not part of it; a password keeps them.
    for (QString* text : {&s.ftpHost, &s.ftpAccount, &s.agentName, &s.topListSite}) *text = text->trimmed();
    while (s.topListSite.endsWith('/')) s.topListSite.chop(1);
    return s;
}

OnlineSettings shippedSettings(const QString& shippedFile) {
    // Returns a default OnlineSettings whose text fields are all empty, so nothing gets filled in
    // from it.
    if (!store::isReadableRegularFile(shippedFile)) return {};
    OnlineSettings shipped = readEntries(QSettings(shippedFile, QSettings::IniFormat));
    if (!isPlainHost(shipped.ftpHost)) shipped.ftpHost.clear();
    if (!isWebSite(shipped.topListSite)) shipped.topListSite.clear();
    return shipped;
}

void fillEmpty(QString& value, const QString& shipped) {
    if (value.isEmpty()) value = shipped;
}

}  // namespace

const store::SettingsTable<OnlineSettings>& onlineSettingsTable() {
    using store::flagSetting;
    using store::numberSetting;
    using store::textSetting;
    static const store::SettingsTable<S> table = {
        inOnlineSection(textSetting("ftpHost", &S::ftpHost, "", Written::Never)),
        inOnlineSection(numberSetting("ftpPort", &S::ftpPort, 21, 1, kLargestPort, Written::Never)),
        inOnlineSection(textSetting("ftpAccount", &S::ftpAccount, "", Written::Never)),
        inOnlineSection(textSetting("ftpPassword", &S::ftpPassword, "", Written::Never)),
        inOnlineSection(flagSetting("ftpPassive", &S::ftpPassive, true, Written::Never)),
        tlsEntry(),
        inOnlineSection(numberSetting("ftpConnectTimeout", &S::connectTimeoutSeconds, 20, 1, kLongestConnectTimeout,
                                      Written::Never)),
        inOnlineSection(numberSetting("ftpTransferTimeout", &S::transferTimeoutSeconds, 60, 1, kLongestTransferTimeout,
                                      Written::Never)),
        inOnlineSection(textSetting("agentName", &S::agentName, "", Written::Never)),
        inOnlineSection(textSetting("topListSite", &S::topListSite, "", Written::Never)),
    };
    return table;
}

// With an empty site the result is the bare path "/gin-rummy/register.php".
QString OnlineSettings::registerPage() const { return topListSite + "/gin-rummy/register.php"; }

QString OnlineSettings::topListPage() const { return topListSite + "/gin-rummy/top-scores.php"; }

OnlineSettings readOnlineSettings(const QSettings& store, const QString& shippedFile) {
    // Only the five text values fall back to the shipped file. Port, passive mode, TLS and
    // timeouts come from the store or from the table's defaults.
    OnlineSettings s = readEntries(store);
    const OnlineSettings shipped = shippedSettings(shippedFile);
    fillEmpty(s.ftpHost, shipped.ftpHost);
    fillEmpty(s.ftpAccount, shipped.ftpAccount);
    fillEmpty(s.ftpPassword, shipped.ftpPassword);
    fillEmpty(s.agentName, shipped.agentName);
    fillEmpty(s.topListSite, shipped.topListSite);
    return s;
}

OnlineSettings readOnlineSettings() {
    const std::unique_ptr<QSettings> settingsStore = store::openSettingsStore(records::kVellacardStore);
    return readOnlineSettings(*settingsStore, cardkit::programFile(QString::fromLatin1(kShippedOnlineFile)));
}

}  // namespace online
