#pragma once
// Where the scores go: the FTP account of the top list and the site that
// shows it. All of it is configuration in the settings store (application
// "Mondrel30", section "TopScores"); an absent key gives the value the
// program ships with. The password is read from there and handed only to
// the FTP connection: it is never written back, logged or shown.
#include <QString>

#include "online/FtpClient.h"

class QSettings;

namespace online {

struct OnlineSettings {
    QString ftpHost;
    int ftpPort = 21;
    QString ftpAccount;
    QString ftpPassword;
    bool ftpPassive = true;             // passive data connections pass home routers and firewalls
    TlsPolicy ftpTls = TlsPolicy::Try;  // "try", "require" or "off"
    int connectTimeoutSeconds = 20;     // connecting, logging in and every server answer
    int transferTimeoutSeconds = 60;    // one whole file transfer
    QString agentName;
    QString topListSite;  // scheme and host of the registration and top-list pages

    QString registerPage() const;  // topListSite + "/gin-rummy/register.php"
    QString topListPage() const;   // topListSite + "/gin-rummy/top-scores.php"
};

inline constexpr const char* kOnlineSection = "TopScores";

// Reads the keys of section "TopScores" of the given store.
OnlineSettings readOnlineSettings(QSettings& store);

// The same from the program's own settings store.
OnlineSettings readOnlineSettings();

}  // namespace online
