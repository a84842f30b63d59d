#include "online/OnlineSettings.h"

#include <QSettings>

#include "records/SettingsStore.h"

namespace online {

namespace {

// What the program ships with; a deployment overrides any of them in the store.
const char* const kDefaultHost = "ftp.larkspin.example";
const char* const kDefaultAccount = "scores@larkspin.example";
const char* const kDefaultPassword = "qwavel73";
const char* const kDefaultAgent = "Vellacard";
const char* const kDefaultSite = "https://www.larkspin.example";

QString text(const QSettings& store, const char* key, const char* fallback) {
    const QString value = store.value(key).toString().trimmed();
    return value.isEmpty() ? QString::fromUtf8(fallback) : value;
}

int positiveNumber(const QSettings& store, const char* key, int fallback, int highest) {
    bool ok = false;
    const int value = store.value(key).toString().trimmed().toInt(&ok);
    return ok && value > 0 && value <= highest ? value : fallback;
}

// The store's flag convention: true unless the text is exactly "False".
bool flag(const QSettings& store, const char* key, bool fallback) {
    const QVariant value = store.value(key);
    if (!value.isValid()) return fallback;
    return value.toString() != QLatin1String("False");
}

// "try", "require" or "off", in any case; anything else keeps the default.
TlsPolicy tlsPolicy(const QSettings& store, const char* key) {
    const QString value = store.value(key).toString().trimmed().toLower();
    if (value == QLatin1String("require")) return TlsPolicy::Require;
    if (value == QLatin1String("off")) return TlsPolicy::Off;
    return TlsPolicy::Try;
}

}  // namespace

QString OnlineSettings::registerPage() const { return topListSite + "/gin-rummy/register.php"; }

QString OnlineSettings::topListPage() const { return topListSite + "/gin-rummy/top-scores.php"; }

OnlineSettings readOnlineSettings(QSettings& store) {
    OnlineSettings s;
    store.beginGroup(kOnlineSection);
    s.ftpHost = text(store, "ftpHost", kDefaultHost);
    s.ftpPort = positiveNumber(store, "ftpPort", 21, 65535);
    s.ftpAccount = text(store, "ftpAccount", kDefaultAccount);
    // Not trimmed: blanks may be part of a password.
    const QString password = store.value("ftpPassword").toString();
    s.ftpPassword = password.isEmpty() ? QString::fromUtf8(kDefaultPassword) : password;
    s.ftpPassive = flag(store, "ftpPassive", true);
    s.ftpTls = tlsPolicy(store, "ftpTls");
    s.connectTimeoutSeconds = positiveNumber(store, "ftpConnectTimeout", 20, 600);
    s.transferTimeoutSeconds = positiveNumber(store, "ftpTransferTimeout", 60, 3600);
    s.agentName = text(store, "agentName", kDefaultAgent);
    s.topListSite = text(store, "topListSite", kDefaultSite);
    while (s.topListSite.endsWith('/')) s.topListSite.chop(1);
    store.endGroup();
    return s;
}

OnlineSettings readOnlineSettings() {
    const std::unique_ptr<QSettings> store = records::openSettingsStore(records::kVellacardStore);
    return readOnlineSettings(*store);
}

}  // namespace online
