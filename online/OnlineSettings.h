#pragma once
// Where the scores go: the FTP account of the top list and the site that
// shows it. They are entries of the settings table in the player's store
// (section "TopScores" of "Mondrel30.ini"); a key that is absent or empty
// takes the value of "online.ini", the data file installed beside the
// program. The password is handed only to the FTP connection: it is never
// written back, logged or shown.
#include <QSettings>
#include <QString>

#include "online/FtpClient.h"
#include "store/SettingsTable.h"

namespace online {

struct OnlineSettings {
    QString ftpHost;
    int32_t ftpPort = 21;
    QString ftpAccount;
    QString ftpPassword;
    bool ftpPassive = true;               // passive data connections pass home routers and firewalls
    TlsPolicy ftpTls = TlsPolicy::Try;    // "try", "require" or "off"
    int32_t connectTimeoutSeconds = 20;   // connecting, logging in and every server answer
    int32_t transferTimeoutSeconds = 60;  // one whole file transfer
    QString agentName;
    QString topListSite;  // scheme and host of the registration and top-list pages

    QString registerPage() const;  // topListSite + "/gin-rummy/register.php"
    QString topListPage() const;   // topListSite + "/gin-rummy/top-scores.php"
};

inline constexpr const char* kOnlineSection = "TopScores";
// The values the program ships with, beside the program.
inline constexpr const char* kShippedOnlineFile = "online.ini";

// Every key of section "TopScores"; the program reads them and never writes them.
const store::SettingsTable<OnlineSettings>& onlineSettingsTable();

// Reads the keys of the store; what it leaves empty comes from `shippedFile`.
// The shipped host and site are taken only when they are a plain host name
// and a web address; a shipped file that is missing or not a regular file
// gives nothing, and the upload then cannot connect.
OnlineSettings readOnlineSettings(const QSettings& store, const QString& shippedFile);

// The same with the program's own store and "online.ini" beside the program.
OnlineSettings readOnlineSettings();

}  // namespace online
